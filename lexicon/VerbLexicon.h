// The verb table shared by both programs: infinitives, English definitions and the
// two codes of every verb, filled once at start-up from the entry chunks compiled in.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lexicon
{

// Number of verbs once the table is loaded; 0 before.
inline constexpr std::int16_t LexiconSize = 6468;
extern std::int16_t VerbCount;

// 1-based tables; element 0 and row 0 hold nothing ("" and 0).
extern std::vector<std::u16string> Infinitives;           // Infinitives[i]
extern std::array<std::vector<std::u16string>, 3> Definitions; // Definitions[row][i], row 1 plain, 2 pronominal
extern std::array<std::vector<std::int16_t>, 3> VerbCodes;     // VerbCodes[1][i] model, VerbCodes[2][i] class

// Readable names for the rows of VerbCodes.
inline std::int16_t ConjugationModel(int verb) { return VerbCodes[1][verb]; }
inline std::int16_t UsageClass(int verb) { return VerbCodes[2][verb]; }

void LoadVerbLexicon();

// True for an index of a loaded verb, 1 to VerbCount; every entry point that takes a verb index
// from outside checks it here.
inline bool IsVerb(int verb) { return verb >= 1 && verb <= VerbCount; }
// The infinitive of a verb, "" for an index that is not a verb.
const std::u16string& InfinitiveOf(int verb);

// The index of the verb whose infinitive is exactly this text (case and accents count); 0 when
// there is none.
std::int16_t FindInfinitive(std::u16string_view infinitive);

// Gives one verb another usage class for the life of the object and then puts its own back: the
// Pronominal Override command shows a verb once as a pronominal verb this way.
class ScopedUsageClass
{
public:
    ScopedUsageClass(std::int16_t verb, std::int16_t usageClass) : verb_(verb), saved_(VerbCodes[2][verb])
    {
        VerbCodes[2][verb] = usageClass;
    }
    ~ScopedUsageClass() { VerbCodes[2][verb_] = saved_; }
    ScopedUsageClass(const ScopedUsageClass&) = delete;
    ScopedUsageClass& operator=(const ScopedUsageClass&) = delete;

private:
    std::int16_t verb_;
    std::int16_t saved_;
};

// One row of an entry chunk, exactly as the listing gives it.
struct LexiconRow
{
    const char16_t* infinitive;
    const char16_t* plainDefinition;
    const char16_t* pronominalDefinition;
    std::int16_t model;
    std::int16_t usageClass;
};

// Writes the rows into consecutive indexes starting at firstIndex, five cells a verb.
void StoreLexiconRows(int firstIndex, std::span<const LexiconRow> rows);

// The 26 entry chunks, run in order by LoadVerbLexicon.
void LoadLexiconChunk01();
void LoadLexiconChunk02();
void LoadLexiconChunk03();
void LoadLexiconChunk04();
void LoadLexiconChunk05();
void LoadLexiconChunk06();
void LoadLexiconChunk07();
void LoadLexiconChunk08();
void LoadLexiconChunk09();
void LoadLexiconChunk10();
void LoadLexiconChunk11();
void LoadLexiconChunk12();
void LoadLexiconChunk13();
void LoadLexiconChunk14();
void LoadLexiconChunk15();
void LoadLexiconChunk16();
void LoadLexiconChunk17();
void LoadLexiconChunk18();
void LoadLexiconChunk19();
void LoadLexiconChunk20();
void LoadLexiconChunk21();
void LoadLexiconChunk22();
void LoadLexiconChunk23();
void LoadLexiconChunk24();
void LoadLexiconChunk25();
void LoadLexiconChunk26();

} // namespace lexicon
