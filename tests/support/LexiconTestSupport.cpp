// Helpers shared by the tests that read the lexicon.
#include "support/LexiconTestSupport.h"

#include <algorithm>

namespace lexicontest
{

void EnsureLexiconLoaded()
{
    // A count of 0 stands for "not loaded yet", so calls after a successful load cost only this
    // test.
    if (lexicon::VerbCount == 0)
        lexicon::LoadVerbLexicon();
}

std::int16_t FindVerb(std::u16string_view infinitive)
{
    EnsureLexiconLoaded();
    // Entries are numbered from 1, which leaves 0 free to mean "not found".
    for (int i = 1; i <= lexicon::VerbCount; ++i)
        if (lexicon::Infinitives[i] == infinitive)
            return static_cast<std::int16_t>(i);
    return 0;
}

std::string Utf8(std::u16string_view text)
{
    std::string out;
    for (char16_t c : text)
    {
        if (c < 0x80)
            out += static_cast<char>(c);
        else if (c < 0x800)
        {
            // Two bytes: é (0xE9) gives 0xC3 0xA9, the top bits first and then the low six.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        else
        {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Only the lower-case letters listed here are folded; a capital or any other character comes back
// unchanged.
char16_t BaseLetter(char16_t c)
{
    switch (c)
    {
    case u'à':
    case u'â':
        return u'a';
    case u'ç':
        return u'c';
    case u'é':
    case u'è':
    case u'ê':
    case u'ë':
        return u'e';
    case u'î':
    case u'ï':
        return u'i';
    case u'ô':
        return u'o';
    case u'û':
    case u'ü':
    case u'ù':
        return u'u';
    case u'-':
    case u'\'':
    case u' ':
        return 0;
    default:
        return c;
    }
}

bool IsAccented(char16_t c)
{
    // A hyphen, apostrophe or blank also differs from its base, which is 0; the last test keeps
    // these from counting as accented.
    return c != 0 && BaseLetter(c) != c && BaseLetter(c) != 0;
}

int DictionaryCompare(std::u16string_view a, std::u16string_view b)
{
    // The letters without accents, and at each letter's place its accented form or 0.
    const auto split = [](std::u16string_view text, std::u16string& letters, std::u16string& accents) {
        // Both strings grow together, so a place in one is the same letter in the other.
        // Characters with base 0 enter neither.
        for (char16_t c : text)
            if (char16_t base = BaseLetter(c))
                letters += base, accents += IsAccented(c) ? c : u'\0';
    };
    std::u16string baseA, baseB, accentsA, accentsB;
    split(a, baseA, accentsA);
    split(b, baseB, accentsB);
    // Accents matter only once the bare letters are equal, and then both accent strings have the
    // same length.
    if (int c = baseA.compare(baseB))
        return c;
    const auto countAccents = [](const std::u16string& s) {
        return std::count_if(s.begin(), s.end(), [](char16_t c) { return c != 0; });
    };
    if (auto diff = countAccents(accentsA) - countAccents(accentsB))
        return diff < 0 ? -1 : 1;
    // With equal counts the first differing place decides: é (0xE9) comes before ê (0xEA), and an
    // unaccented letter, held as 0, comes before both.
    if (int c = accentsA.compare(accentsB))
        return c;
    const bool hyphenA = a.find(u'-') != a.npos, hyphenB = b.find(u'-') != b.npos;
    return hyphenA == hyphenB ? 0 : hyphenA ? 1 : -1;
}

// The pointer leads into the constant table and stays valid; null means that the listed and stored
// codes agree.
const CorrectedCode* FindCorrection(int index)
{
    for (const CorrectedCode& c : CorrectedCodes)
        if (c.index == index)
            return &c;
    return nullptr;
}

int ListedModel(int index)
{
    // Index 365 gives the listed 2 from the table, not the stored 11.
    const CorrectedCode* c = FindCorrection(index);
    return c != nullptr ? c->listedModel : lexicon::VerbCodes[1][index];
}

int ListedClass(int index)
{
    const CorrectedCode* c = FindCorrection(index);
    return c != nullptr ? c->listedClass : lexicon::VerbCodes[2][index];
}

int ListedCode(int row, int index)
{
    // Corrections cover only rows 1 and 2, so other rows are read directly.
    return row == 1 ? ListedModel(index) : row == 2 ? ListedClass(index) : lexicon::VerbCodes[row][index];
}

} // namespace lexicontest
