// Sizing and filling of the verb table.
#include "lexicon/VerbLexicon.h"

namespace lexicon
{

// Gives every shared table one cell more than the verb count, blanks them, then runs the chunk
// loaders in order. Until LoadVerbLexicon has run, VerbCount is 0, so IsVerb refuses every index
// and FindInfinitive finds nothing.
std::int16_t VerbCount = 0;
std::vector<std::u16string> Infinitives;
std::array<std::vector<std::u16string>, 3> Definitions;
std::array<std::vector<std::int16_t>, 3> VerbCodes;

const std::u16string& InfinitiveOf(int verb)
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::u16string none;
    return IsVerb(verb) ? Infinitives[verb] : none;
}

std::int16_t FindInfinitive(std::u16string_view infinitive)
{
    // Starts at 1 to pass over the blank cell 0, which an empty text would match; of two equal
    // infinitives the lower index wins.
    for (int verb = 1; verb <= VerbCount; ++verb)
        if (Infinitives[verb] == infinitive)
            return static_cast<std::int16_t>(verb);
    return 0;
}

void StoreLexiconRows(int firstIndex, std::span<const LexiconRow> rows)
{
    // The tables must already be sized: with firstIndex 11, three rows fill cells 11, 12 and 13.
    int i = firstIndex;
    for (const LexiconRow& row : rows)
    {
        Infinitives[i] = row.infinitive;
        Definitions[1][i] = row.plainDefinition;
        Definitions[2][i] = row.pronominalDefinition;
        VerbCodes[1][i] = row.model;
        VerbCodes[2][i] = row.usageClass;
        ++i;
    }
}

void LoadVerbLexicon()
{
    VerbCount = LexiconSize;
    for (auto& row : VerbCodes)
        row.assign(VerbCount + 1, 0);
    Infinitives.assign(VerbCount + 1, std::u16string());
    for (auto& row : Definitions)
        row.assign(VerbCount + 1, std::u16string());

    // The chunks come after the sizing, since StoreLexiconRows assigns to existing cells and never
    // grows a table.
    LoadLexiconChunk01();
    LoadLexiconChunk02();
    LoadLexiconChunk03();
    LoadLexiconChunk04();
    LoadLexiconChunk05();
    LoadLexiconChunk06();
    LoadLexiconChunk07();
    LoadLexiconChunk08();
    LoadLexiconChunk09();
    LoadLexiconChunk10();
    LoadLexiconChunk11();
    LoadLexiconChunk12();
    LoadLexiconChunk13();
    LoadLexiconChunk14();
    LoadLexiconChunk15();
    LoadLexiconChunk16();
    LoadLexiconChunk17();
    LoadLexiconChunk18();
    LoadLexiconChunk19();
    LoadLexiconChunk20();
    LoadLexiconChunk21();
    LoadLexiconChunk22();
    LoadLexiconChunk23();
    LoadLexiconChunk24();
    LoadLexiconChunk25();
    LoadLexiconChunk26();
}

} // namespace lexicon
