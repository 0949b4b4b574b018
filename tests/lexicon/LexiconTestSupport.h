// Helpers shared by the lexicon tests: a loaded table, printable text and dictionary order.
#pragma once

#include "lexicon/VerbLexicon.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace lexicontest
{

// Loads the lexicon once for the whole test program.
inline void EnsureLexiconLoaded()
{
    if (lexicon::VerbCount == 0)
        lexicon::LoadVerbLexicon();
}

// UTF-8 for failure messages.
inline std::string Utf8(const std::u16string& text)
{
    std::string out;
    for (char16_t c : text)
    {
        if (c < 0x80)
            out += static_cast<char>(c);
        else if (c < 0x800)
        {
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

// The letter without its accent, or 0 for a character that dictionary order ignores.
inline char16_t BaseLetter(char16_t c)
{
    switch (c)
    {
    case u'à': case u'â': return u'a';
    case u'ç': return u'c';
    case u'é': case u'è': case u'ê': case u'ë': return u'e';
    case u'î': case u'ï': return u'i';
    case u'ô': return u'o';
    case u'û': case u'ü': case u'ù': return u'u';
    case u'-': case u'\'': case u' ': return 0;
    default: return c;
    }
}

inline bool IsAccented(char16_t c)
{
    return c != 0 && BaseLetter(c) != c && BaseLetter(c) != 0;
}

// French dictionary order: letters without accents, hyphens, apostrophes and blanks ignored;
// then fewer accented letters first, é before ê (by the accented letters themselves, in code
// order), and the spelling without a hyphen before the one with it. Returns <0, 0 or >0.
inline int DictionaryCompare(std::u16string_view a, std::u16string_view b)
{
    // The letters without accents, and at each letter's place its accented form or 0.
    const auto split = [](std::u16string_view text, std::u16string& letters, std::u16string& accents) {
        for (char16_t c : text)
            if (char16_t base = BaseLetter(c))
                letters += base, accents += IsAccented(c) ? c : u'\0';
    };
    std::u16string baseA, baseB, accentsA, accentsB;
    split(a, baseA, accentsA);
    split(b, baseB, accentsB);
    if (int c = baseA.compare(baseB))
        return c;
    const auto countAccents = [](const std::u16string& s) { return std::count_if(s.begin(), s.end(), [](char16_t c) { return c != 0; }); };
    if (auto diff = countAccents(accentsA) - countAccents(accentsB))
        return diff < 0 ? -1 : 1;
    if (int c = accentsA.compare(accentsB))
        return c;
    const bool hyphenA = a.find(u'-') != a.npos, hyphenB = b.find(u'-') != b.npos;
    return hyphenA == hyphenB ? 0 : hyphenA ? 1 : -1;
}

} // namespace lexicontest

namespace lexicontest
{

// Entries stored with another model or usage class than the one they are listed with, because
// the listed code would not conjugate them as right French. Tests of the listed counts read
// the listed codes through ListedModel and ListedClass; the stored codes are checked on their own.
struct CorrectedCode
{
    int index;
    const char16_t* infinitive;
    int listedModel, storedModel;
    int listedClass, storedClass;
};

inline constexpr CorrectedCode CorrectedCodes[] = {
    {365, u"arriérer", 2, 11, 3, 3},        // j'arrière
    {447, u"aurifier", 15, 2, 0, 0},        // an -ier verb
    {449, u"authentifier", 15, 2, 0, 0},
    {621, u"blackbouler", 20, 2, 0, 0},     // regular -er verbs
    {622, u"blaguer", 20, 2, 0, 0},
    {760, u"broyer", 9, 5, 0, 0},           // je broie
    {814, u"caleter", 33, 23, 3, 3},        // je calette
    {823, u"calorifuger", 23, 9, 0, 0},     // nous calorifugeons
    {984, u"chérer", 2, 11, 0, 0},          // je chère
    {1399, u"croître", 13, 13, 2, 0},       // j'ai crû
    {2567, u"empiéger", 9, 6, 0, 0},        // j'empiège
    {3097, u"faillir", 47, 3, 1, 1},        // je faillis, not je failois
    {3508, u"guillementer", 23, 2, 0, 0},   // je guillemente
    {4302, u"obtenir", 8, 8, 2, 0},         // j'ai obtenu
    {4662, u"policier", 19, 2, 0, 0},       // an -ier verb
    {4682, u"pontiller", 20, 2, 0, 0},      // a regular -er verb
    {4918, u"ralléger", 9, 6, 0, 0},        // je rallège
    {4919, u"rallier", 3, 2, 3, 3},         // an -ier verb
    {4962, u"raser", 11, 2, 3, 3},          // no é in its stem
    {4984, u"raveler", 2, 23, 3, 3},        // je ravelle
    {5037, u"recacheter", 2, 23, 0, 0},     // je recachette
    {5459, u"ressemer", 2, 17, 0, 0},       // je ressème
    {5749, u"sevrer", 2, 17, 0, 0},         // je sèvre
};

inline const CorrectedCode* FindCorrection(int index)
{
    for (const CorrectedCode& c : CorrectedCodes)
        if (c.index == index)
            return &c;
    return nullptr;
}

inline int ListedModel(int index)
{
    const CorrectedCode* c = FindCorrection(index);
    return c != nullptr ? c->listedModel : lexicon::VerbCodes[1][index];
}

inline int ListedClass(int index)
{
    const CorrectedCode* c = FindCorrection(index);
    return c != nullptr ? c->listedClass : lexicon::VerbCodes[2][index];
}

inline int ListedCode(int row, int index)
{
    return row == 1 ? ListedModel(index) : row == 2 ? ListedClass(index) : lexicon::VerbCodes[row][index];
}

} // namespace lexicontest
