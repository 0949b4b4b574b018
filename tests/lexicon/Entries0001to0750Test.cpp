// Entries 1 to 750 (abaisser to brocher): quoted definitions, code and definition counts
// per chunk, the entries that stand alone in their model or class, the chunk boundaries,
// stored order, and the characters the infinitives and definitions may hold.
#include "support/LexiconTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace lexicon;
using lexicontest::DictionaryCompare;
using lexicontest::EnsureLexiconLoaded;
using lexicontest::Utf8;

namespace
{

// An inclusive span of entry indexes: the loops run to last with <=, so {1, 250} covers 250
// entries.
struct Range
{
    int first, last;
};

// The three chunks join without gap or overlap and hold 250 entries each, so the counts expected
// for a chunk must add up to 250 for each kind of code.
constexpr Range Chunk1{1, 250};
constexpr Range Chunk2{251, 500};
constexpr Range Chunk3{501, 750};
// Covers entries 1 to 750, not the whole table; the test that does scan the table builds its own
// range up to VerbCount.
constexpr Range WholeRange{1, 750};

// Tallies how often each code occurs in the range. Row 1 selects the models and row 2 the usage
// classes. In Definitions the same row numbers mean something else: 1 is the plain definition, 2
// the pronominal one.
std::map<int, int> CountCodes(Range range, int row)
{
    // A code met for the first time starts at 0 and is then incremented, while a code that does
    // not occur gets no key at all. Comparing with an expected map therefore catches an unexpected
    // code as well as a wrong count.
    std::map<int, int> counts;
    for (int i = range.first; i <= range.last; ++i)
        ++counts[lexicontest::ListedCode(row, i)];
    return counts;
}

// The counterpart of CountCodes for one code: it returns which entries hold it, not how many. The
// set is empty when no entry of the range has the code.
std::set<int> IndexesWithCode(Range range, int row, int code)
{
    std::set<int> found;
    for (int i = range.first; i <= range.last; ++i)
        if (lexicontest::ListedCode(row, i) == code)
            found.insert(i);
    return found;
}

} // namespace

TEST(Entries0001to0750Test, QuotedDefinitionsAreStoredExactly)
{
    // Every test makes this call before it reads a table, so none depends on another test having
    // run first; that matters when a single test is filtered out or the order is shuffled.
    EnsureLexiconLoaded();
    // One definition to be matched in full. The infinitive is quoted too, so a shift of the table
    // shows up as a wrong verb and not just as a wrong text.
    struct Quoted
    {
        int index;
        int row;
        std::u16string infinitive;
        std::u16string text;
    };
    // The texts keep their irregular punctuation, such as "(flight ,road)" in entry 22 and the
    // closing comma of entry 104. The comparison is exact, so tidying either side alone breaks the
    // test.
    const Quoted quoted[] = {
        {1, 1, u"abaisser", u"to lower, to pull down, to humble, (math) to drop or carry"},
        {1, 2, u"abaisser", u"to be lowered,(sail or curtain) to fall, (eyelids) to droop, (s'abaisser à) to stoop to"},
        {22, 1, u"aboutir", u"to succeed, (flight ,road) to end at or in or to lead to, (aboutir à) to lead to or result in"},
        {34, 2, u"abstenir", u"to abstain, (s'abstenir de) to refrain or abstain from"},
        {36, 1, u"abuser", u"to deceive, to mislead; (abuser de) to overuse, to abuse, to misuse, to exploit"},
        {79, 2, u"acharner", u"(s'acharner sur ou contre) to persecute, to hound, to work away at"},
        {81, 2, u"acheter", u"(s'acheter quelque chose) to buy oneself something"},
        {104, 1, u"admettre", u"to admit, to allow or let in, to tolerate or stand for,"},
        {160, 2, u"agenouiller", u"to kneel down, to bow down"},
        {219, 2, u"aller", u"(s'en aller) to go, to be going, to leave, to go away"},
        {312, 1, u"appartenir", u"(appartenir à) to belong to, to pertain to, to be part of"},
        {328, 1, u"apprendre", u"to learn, (apprendre quelque chose à quelqu'un) to tell or teach someone something"},
        {420, 2, u"attacher", u"to tie oneself, to fasten, to do up,(s'attacher à) to become fond or attached to"},
        {444, 2, u"augmenter", u"(s'augmenter de quelque chose) for something to join or be added"},
        {461, 1, u"avaler", u"to swallow, to drink, to make light work of, to devour, (story or lie) to believe or buy"},
        {463, 2, u"avancer", u"to move forward or closer, to (make) progress, to advance, (make a stand) to commit oneself, to stick out"},
        {473, 2, u"aviser", u"(s'aviser de) to become aware or to dare to"},
        {505, 2, u"balancer", u"to rock, to sway, to swing, to balance, (s'en balancer) to not give a damn"},
        {507, 1, u"balbutier", u"to stammer, to stutter, to mumble to slur (one's words), to babble, to be just starting"},
        {539, 1, u"barrer", u"to bar, to block, to cross or score out, (nautical) to steer or be at the helm"},
        {579, 2, u"bercer", u"(se bercer de) to delude or entertain oneself with"},
        {632, 2, u"blesser", u"to hurt oneself, to injure oneself"},
        {647, 1, u"boire", u"to drink, to absorb, to soak up, (boire à) to toast"},
        {686, 1, u"bouleverser", u"(emotions) to move deeply, (house, etc.) to turn upside down or disrupt"},
        {747, 1, u"briser", u"to break, to smash, to shatter, to snap, to wreck, to ruin, (briser avec) to break with"},
    };
    for (const Quoted& q : quoted)
    {
        // Both sides are converted to UTF-8, so a failure prints the two texts themselves.
        EXPECT_EQ(Utf8(Infinitives[q.index]), Utf8(q.infinitive)) << q.index;
        EXPECT_EQ(Utf8(Definitions[q.row][q.index]), Utf8(q.text)) << q.index << " row " << q.row;
    }
}

// The longest definition of each chunk is the one named, and only the named ones reach
// its length.
TEST(Entries0001to0750Test, LongestDefinitionOfEachChunk)
{
    EnsureLexiconLoaded();
    struct Longest
    {
        Range range;
        std::size_t length;
        // A set, because several definitions may share the greatest length. The pairs must be
        // written index first, then row, the same order in which the loop below inserts them.
        std::set<std::pair<int, int>> holders; // index, row
    };
    const Longest chunks[] = {
        {Chunk1, 93, {{22, 1}}},
        {Chunk2, 105, {{463, 2}}},
        {Chunk3, 87, {{507, 1}, {747, 1}}},
    };
    for (const Longest& chunk : chunks)
    {
        // Starting from 0 lets empty definitions count as holders at first; the first non-empty
        // one is longer and clears them out.
        std::size_t longest = 0;
        std::set<std::pair<int, int>> holders;
        for (int i = chunk.range.first; i <= chunk.range.last; ++i)
            for (int row = 1; row <= 2; ++row)
            {
                const std::size_t length = Definitions[row][i].size();
                if (length > longest)
                {
                    longest = length;
                    // Earlier holders belong to a shorter length, so they must go before the new
                    // maximum is recorded.
                    holders.clear();
                }
                // Not an else branch: after a new maximum, longest equals length, and the same
                // definition has to enter the set just cleared. Ties join it in the same way. In
                // chunk 3, entry 507 row 1 reaches 87, and entry 747 row 1 equals it later, so
                // both are kept.
                if (length == longest)
                    holders.insert({i, row});
            }
        EXPECT_EQ(longest, chunk.length) << "chunk from " << chunk.range.first;
        EXPECT_EQ(holders, chunk.holders) << "chunk from " << chunk.range.first;
    }
}

TEST(Entries0001to0750Test, ModelCountsPerChunk)
{
    EnsureLexiconLoaded();
    // The maps list every model that occurs in the chunk, so moving one entry to another model
    // changes two counts, or adds or removes a key.
    const std::map<int, int> chunk1 = {{1, 1}, {2, 172}, {3, 30}, {4, 1}, {5, 1}, {6, 3}, {7, 1}, {8, 2},
                                       {9, 8}, {10, 1}, {11, 15}, {12, 1}, {13, 1}, {14, 1}, {16, 1},
                                       {17, 2}, {18, 1}, {19, 3}, {20, 1}, {21, 1}, {22, 1}, {23, 2}};
    const std::map<int, int> chunk2 = {{2, 177}, {3, 33}, {5, 3}, {6, 2}, {8, 1}, {9, 7}, {11, 5},
                                       {15, 2}, {17, 1}, {19, 5}, {20, 2}, {23, 4}, {24, 1}, {25, 1},
                                       {26, 2}, {27, 1}, {28, 1}, {29, 1}, {31, 1}};
    const std::map<int, int> chunk3 = {{2, 202}, {3, 13}, {4, 1}, {5, 2}, {9, 4}, {10, 1}, {11, 6},
                                       {19, 2}, {20, 2}, {22, 1}, {23, 11}, {30, 1}, {32, 3}, {33, 1}};
    EXPECT_EQ(CountCodes(Chunk1, 1), chunk1);
    EXPECT_EQ(CountCodes(Chunk2, 1), chunk2);
    EXPECT_EQ(CountCodes(Chunk3, 1), chunk3);
}

TEST(Entries0001to0750Test, ClassCountsPerChunk)
{
    EnsureLexiconLoaded();
    // The parentheses around the map are needed: the preprocessor does not treat braces as
    // grouping, so the commas inside would split the macro's arguments.
    EXPECT_EQ(CountCodes(Chunk1, 2), (std::map<int, int>{{0, 128}, {1, 4}, {3, 114}, {4, 1}, {6, 1}, {15, 1}, {16, 1}}));
    EXPECT_EQ(CountCodes(Chunk2, 2), (std::map<int, int>{{0, 139}, {1, 2}, {2, 1}, {3, 107}, {8, 1}}));
    EXPECT_EQ(CountCodes(Chunk3, 2), (std::map<int, int>{{0, 209}, {1, 1}, {3, 39}, {7, 1}}));
    // Names the entries behind two of the counts above: the four of class 1 in chunk 1 and the two
    // in chunk 2.
    EXPECT_EQ(IndexesWithCode(Chunk1, 2, 1), (std::set<int>{57, 62, 232, 248}));
    EXPECT_EQ(IndexesWithCode(Chunk2, 2, 1), (std::set<int>{308, 430}));
}

// Entries that are alone in their model or class, within a chunk or in the whole table.
TEST(Entries0001to0750Test, EntriesAloneInTheirCode)
{
    EnsureLexiconLoaded();
    // Reaches beyond entry 750, so giving model 1 or 31, or class 15 or 16, to another verb
    // anywhere in the table makes this test fail.
    const Range whole{1, VerbCount};
    struct Alone
    {
        // The span in which the code must be unique. It matters: class 6 is alone at aller within
        // chunk 1, yet débouder, entry 1479, is expected to have it too.
        Range scope;
        int row;
        int code;
        int index;
        std::u16string infinitive;
    };
    const Alone alone[] = {
        {whole, 1, 1, 219, u"aller"},
        {whole, 1, 31, 476, u"avoir"},
        {whole, 2, 15, 119, u"advenir"},
        {whole, 2, 16, 165, u"agir"},
        {Chunk1, 2, 4, 81, u"acheter"},
        {Chunk1, 2, 6, 219, u"aller"},
        {Chunk2, 2, 2, 369, u"arriver"},
        {Chunk2, 2, 8, 444, u"augmenter"},
        {Chunk2, 1, 29, 392, u"asseoir"},
        {Chunk3, 2, 1, 656, u"bondir"},
        {Chunk3, 2, 7, 689, u"boumer"},
        {Chunk3, 1, 33, 681, u"bouillir"},
    };
    for (const Alone& a : alone)
    {
        EXPECT_EQ(Utf8(Infinitives[a.index]), Utf8(a.infinitive)) << a.index;
        // Equality with a one-element set checks two things at once: the named entry has the code,
        // and no other entry in the scope does.
        EXPECT_EQ(IndexesWithCode(a.scope, a.row, a.code), std::set<int>{a.index})
            << Utf8(a.infinitive) << " row " << a.row << " code " << a.code;
    }
    // The other codes of the named entries.
    EXPECT_EQ(lexicontest::ListedClass(219), 6);
    // The table above covers acheter only through its class 4; this adds its model.
    EXPECT_EQ(lexicontest::ListedModel(81), 22);
    EXPECT_EQ(lexicontest::ListedClass(476), 0);
    EXPECT_FALSE(Definitions[1][476].empty());
    EXPECT_TRUE(Definitions[2][476].empty());
    // Model 33 is the highest of chunk 3; bouillir has a plain definition only.
    for (int i = Chunk3.first; i <= Chunk3.last; ++i)
        EXPECT_LE(lexicontest::ListedModel(i), 33) << i;
    EXPECT_FALSE(Definitions[1][681].empty());
    EXPECT_TRUE(Definitions[2][681].empty());
}

TEST(Entries0001to0750Test, ChunkBoundaryEntries)
{
    EnsureLexiconLoaded();
    // The expected state of one entry next to a chunk edge. The two flags say only whether a
    // definition exists in row 1 and row 2, not what it says.
    struct Boundary
    {
        int index;
        std::u16string infinitive;
        bool plain, pronominal;
        int model, usageClass;
    };
    const Boundary boundaries[] = {
        {1, u"abaisser", true, true, 2, 3},
        {250, u"ameuter", false, false, 2, 0},
        {251, u"amidonner", false, false, 2, 0},
        {500, u"baiser", true, false, 2, 0},
        {501, u"baisoter", false, false, 2, 0},
        {502, u"baisser", true, true, 2, 3},
        {505, u"balancer", true, true, 19, 3},
        {750, u"brocher", false, false, 2, 0},
    };
    for (const Boundary& b : boundaries)
    {
        EXPECT_EQ(Utf8(Infinitives[b.index]), Utf8(b.infinitive)) << b.index;
        EXPECT_EQ(!Definitions[1][b.index].empty(), b.plain) << b.index;
        EXPECT_EQ(!Definitions[2][b.index].empty(), b.pronominal) << b.index;
        EXPECT_EQ(lexicontest::ListedModel(b.index), b.model) << b.index;
        EXPECT_EQ(lexicontest::ListedClass(b.index), b.usageClass) << b.index;
    }
    // Verbs are numbered from 1. Slot 0 can still be read, and it must stay blank with both codes
    // 0, which is why the ranges start at 1.
    EXPECT_EQ(Utf8(Infinitives[0]), "");
    EXPECT_EQ(lexicontest::ListedModel(0), 0);
    EXPECT_EQ(lexicontest::ListedClass(0), 0);
}

// Only abstenir, acharner and agenouiller have a pronominal definition without a plain one.
TEST(Entries0001to0750Test, PronominalDefinitionWithoutPlainOne)
{
    EnsureLexiconLoaded();
    std::set<int> pronominalOnly;
    for (int i = WholeRange.first; i <= WholeRange.last; ++i)
        if (Definitions[1][i].empty() && !Definitions[2][i].empty())
            pronominalOnly.insert(i);
    // All three have their row 2 text quoted in the first test of this file.
    EXPECT_EQ(pronominalOnly, (std::set<int>{34, 79, 160}));
}

TEST(Entries0001to0750Test, AccentVariantsOfAssener)
{
    EnsureLexiconLoaded();
    // The accent alone separates two entries with different models. Model 17 is expected once in
    // chunk 2, so assener is its only holder there, and giving both spellings one model would also
    // break the chunk counts.
    EXPECT_EQ(Utf8(Infinitives[390]), "assener");
    EXPECT_EQ(Utf8(Infinitives[391]), "asséner");
    EXPECT_EQ(lexicontest::ListedModel(390), 17);
    EXPECT_EQ(lexicontest::ListedModel(391), 11);
    EXPECT_EQ(lexicontest::ListedClass(390), 0);
    EXPECT_EQ(lexicontest::ListedClass(391), 0);
}

// Adjacent infinitives stand in dictionary order except at the three known departures.
TEST(Entries0001to0750Test, StoredInDictionaryOrder)
{
    EnsureLexiconLoaded();
    // Each number is the first index of a pair: 145 stands for entries 145 and 146. The check
    // works both ways, so putting one of these pairs in order fails the test until its number is
    // removed.
    const std::set<int> departures = {145, 367, 616};
    for (int i = WholeRange.first; i < WholeRange.last; ++i)
    {
        // Strictly less than zero, so two equal neighbours would count as a departure. The loop
        // stops one short of the last entry because i + 1 is read as well.
        const bool ordered = DictionaryCompare(Infinitives[i], Infinitives[i + 1]) < 0;
        EXPECT_EQ(ordered, !departures.contains(i))
            << i << " " << Utf8(Infinitives[i]) << " / " << Utf8(Infinitives[i + 1]);
    }
}

TEST(Entries0001to0750Test, CharactersOfInfinitivesAndDefinitions)
{
    EnsureLexiconLoaded();
    // The two lists differ on purpose of content: è is allowed in definitions but not in
    // infinitives, while î, ï, û and ü are allowed in infinitives only. A new entry with another
    // letter needs its list extended.
    const std::u16string infinitiveChars = u"abcdefghijklmnopqrstuvwxyzàâçéêîïôûü-' ";
    const std::u16string definitionChars = u"abcdefghijklmnopqrstuvwxyzàâçèéêô '()[],;.-/+=";
    for (int i = WholeRange.first; i <= WholeRange.last; ++i)
    {
        EXPECT_EQ(Infinitives[i].find_first_not_of(infinitiveChars), std::u16string::npos)
            << i << " " << Utf8(Infinitives[i]);
        for (int row = 1; row <= 2; ++row)
        {
            const std::u16string& text = Definitions[row][i];
            // An empty definition passes, since there is no character to find.
            EXPECT_EQ(text.find_first_not_of(definitionChars), std::u16string::npos)
                << i << " row " << row << ": " << Utf8(text);
            // No definition of this range ends or starts with a blank.
            if (!text.empty())
            {
                // back() and front() need at least one character, hence the test for empty text
                // before them.
                EXPECT_NE(text.back(), u' ') << i << " row " << row;
                EXPECT_NE(text.front(), u' ') << i << " row " << row;
            }
        }
    }
}
