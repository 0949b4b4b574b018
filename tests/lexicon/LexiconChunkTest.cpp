// Checks every entry chunk against the chunk table: its range, first and last verb, how
// many definitions it holds, valid codes, and that it writes nothing outside its range.
#include "support/LexiconTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace lexicon;
using lexicontest::Utf8;

namespace
{

// Each row of the chunk table is handed as a parameter to two tests. One fills the shared global
// tables with sentinels, runs a single chunk loader and looks at which cells changed; the other
// loads the whole lexicon and compares a chunk's range with its row. Since both work on the same
// global Infinitives, Definitions and VerbCodes, the first one finishes by reloading the full
// lexicon.
struct ChunkFacts
{
    int number;
    void (*load)();
    // Both ends are inclusive, so 1 to 250 is 250 verbs and the last chunk, 6251 to 6468, is 218.
    int first, last;
    std::u16string firstVerb, lastVerb;
    // A verb with both kinds of definition counts once in each number.
    int plainCount, pronominalCount;
};

// The ranges join without gap or overlap: each first is the previous last plus one. The two count
// columns add up to 860 and 569, the totals that the whole-lexicon test expects, so a changed
// definition has to be counted in both places.
const ChunkFacts Chunks[] = {
    {1, LoadLexiconChunk01, 1, 250, u"abaisser", u"ameuter", 49, 37},
    {2, LoadLexiconChunk02, 251, 500, u"amidonner", u"baiser", 49, 34},
    {3, LoadLexiconChunk03, 501, 750, u"baisoter", u"brocher", 23, 11},
    {4, LoadLexiconChunk04, 751, 1000, u"broder", u"chiffrer", 24, 11},
    {5, LoadLexiconChunk05, 1001, 1250, u"chiner", u"contractualiser", 44, 28},
    {6, LoadLexiconChunk06, 1251, 1500, u"contractuer", u"débureaucratiser", 36, 20},
    {7, LoadLexiconChunk07, 1501, 1750, u"débusquer", u"délabrer", 18, 12},
    {8, LoadLexiconChunk08, 1751, 2000, u"délacer", u"désembuer", 18, 12},
    {9, LoadLexiconChunk09, 2001, 2250, u"désemmancher", u"diviser", 34, 22},
    {10, LoadLexiconChunk10, 2251, 2500, u"divorcer", u"embreler", 33, 32},
    {11, LoadLexiconChunk11, 2501, 2750, u"embrever", u"enrégimenter", 17, 16},
    {12, LoadLexiconChunk12, 2751, 3000, u"enregistrer", u"évaluer", 33, 22},
    {13, LoadLexiconChunk13, 3001, 3250, u"évangéliser", u"fouiner", 41, 28},
    {14, LoadLexiconChunk14, 3251, 3500, u"fouir", u"guerroyer", 35, 19},
    {15, LoadLexiconChunk15, 3501, 3750, u"guêtrer", u"interpoler", 34, 22},
    {16, LoadLexiconChunk16, 3751, 4000, u"interposer", u"maquer", 38, 26},
    {17, LoadLexiconChunk17, 4001, 4250, u"maquignonner", u"neutraliser", 36, 22},
    {18, LoadLexiconChunk18, 4251, 4500, u"niaiser", u"peinturer", 43, 26},
    {19, LoadLexiconChunk19, 4501, 4750, u"peinturlurer", u"présager", 41, 28},
    {20, LoadLexiconChunk20, 4751, 5000, u"prescrire", u"réadapter", 48, 32},
    {21, LoadLexiconChunk21, 5001, 5250, u"réadmettre", u"rélargir", 32, 21},
    {22, LoadLexiconChunk22, 5251, 5500, u"relater", u"retoucher", 34, 27},
    {23, LoadLexiconChunk23, 5501, 5750, u"retourner", u"sextupler", 26, 17},
    {24, LoadLexiconChunk24, 5751, 6000, u"sexualiser", u"survenir", 19, 12},
    {25, LoadLexiconChunk25, 6001, 6250, u"survivre", u"trépider", 23, 15},
    {26, LoadLexiconChunk26, 6251, 6468, u"trépigner", u"zozoter", 32, 17},
};

class LexiconChunkTest : public ::testing::TestWithParam<ChunkFacts>
{
};

// Fills every cell with a sentinel, runs one chunk alone, and checks which cells it wrote.
TEST_P(LexiconChunkTest, WritesEveryCellOfItsRangeAndNothingElse)
{
    const ChunkFacts& chunk = GetParam();
    // A character rather than an empty string, because a chunk writes empty strings for missing
    // definitions and those must count as written.
    const std::u16string sentinel = u"\x01";
    // Verbs are numbered from 1, so the tables need one more element than there are verbs.
    const int size = LexiconSize + 1;
    Infinitives.assign(size, sentinel);
    for (auto& row : Definitions)
        row.assign(size, sentinel);
    // Zero is a valid usage class, so only a negative number can mark an unwritten code.
    for (auto& row : VerbCodes)
        row.assign(size, -1);

    chunk.load();

    for (int i = 0; i < size; ++i)
    {
        const bool inside = i >= chunk.first && i <= chunk.last;
        // Written and untouched are not opposites. An entry with an infinitive but no usage class
        // is neither, so it fails both inside and outside the range.
        const bool written = Infinitives[i] != sentinel && Definitions[1][i] != sentinel &&
                             Definitions[2][i] != sentinel && VerbCodes[1][i] != -1 && VerbCodes[2][i] != -1;
        const bool untouched = Infinitives[i] == sentinel && Definitions[1][i] == sentinel &&
                               Definitions[2][i] == sentinel && VerbCodes[1][i] == -1 && VerbCodes[2][i] == -1;
        ASSERT_TRUE(inside ? written : untouched) << "chunk " << chunk.number << " index " << i;
        // Row 0 must stay untouched even inside the chunk's range, since definitions and codes use
        // rows 1 and 2 only.
        ASSERT_EQ(Definitions[0][i], sentinel) << "row 0 written at " << i;
        ASSERT_EQ(VerbCodes[0][i], -1) << "row 0 written at " << i;
    }
    // Leave a properly loaded table for the tests that follow.
    LoadVerbLexicon();
}

TEST_P(LexiconChunkTest, MatchesTheChunkTable)
{
    const ChunkFacts& chunk = GetParam();
    LoadVerbLexicon();
    EXPECT_EQ(Utf8(Infinitives[chunk.first]), Utf8(chunk.firstVerb));
    EXPECT_EQ(Utf8(Infinitives[chunk.last]), Utf8(chunk.lastVerb));
    int plain = 0, pronominal = 0;
    for (int i = chunk.first; i <= chunk.last; ++i)
    {
        plain += !Definitions[1][i].empty();
        pronominal += !Definitions[2][i].empty();
        const int model = ConjugationModel(i);
        // Models run from 1 to 78 with 63 and 64 left out of the numbering.
        EXPECT_TRUE(model >= 1 && model <= 78 && model != 63 && model != 64) << i << " model " << model;
        EXPECT_TRUE(UsageClass(i) >= 0 && UsageClass(i) <= 16) << i << " class " << UsageClass(i);
        EXPECT_FALSE(Infinitives[i].empty()) << i;
    }
    EXPECT_EQ(plain, chunk.plainCount);
    EXPECT_EQ(pronominal, chunk.pronominalCount);
}

// The names end in the chunk number, as in Chunk7, so a failure or a test filter points straight
// at one loader.
INSTANTIATE_TEST_SUITE_P(Chunks, LexiconChunkTest, ::testing::ValuesIn(Chunks),
                         [](const ::testing::TestParamInfo<ChunkFacts>& info)
                         { return "Chunk" + std::to_string(info.param.number); });

} // namespace
