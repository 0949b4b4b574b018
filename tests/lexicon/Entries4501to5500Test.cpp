// Checks the entries 4501 to 5500 (peinturlurer to retoucher): exact definition texts, how
// many entries of each chunk have each model, class and definition, dictionary order, and the
// entries whose spelling or codes do not follow from their neighbours or their ending.
#include "support/LexiconTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace lexicon;
using lexicontest::DictionaryCompare;
using lexicontest::Utf8;

namespace
{

// Both ends are inclusive, so the range holds 1000 entries, which the count table below splits
// into four chunks of 250. Loops over the range therefore run with <=, and the order test starts
// one entry earlier to cover the join with the preceding entries.
constexpr int RangeFirst = 4501;
constexpr int RangeLast = 5500;

// Definitions whose wording is fixed, character for character (trailing commas, missing
// blanks and French usages included).
struct ExactDefinition
{
    // The position in Infinitives; the same number is the second subscript of Definitions.
    int index;
    std::u16string infinitive;
    // Row 1 holds the plain definition and row 2 the pronominal one. réfugier (5189) is listed
    // with row 2 because its row 1 is empty.
    int row;
    std::u16string text;
};

// An entry may appear once for each row, as rapporter (4956) does. The texts of 4712, 4956, 5123
// and 5413 also determine the longest lengths in the count table, so a change of their wording
// must be carried over there; pousser, for example, counts 136 characters.
const ExactDefinition ExactDefinitions[] = {
    {4508, u"pencher", 2, u"to lean, to bend, (se pencher sur un problème) to look into a problem"},
    {4712, u"pousser", 1, u"to push, to grow, to press on, to shove aside, (pousser quelqu'un à boire) to drive somebody to drink, (pousser un cri) to let out a cry"},
    {4713, u"pouvoir", 2, u"(ça se peut) it may or could be, (il se peut) it is possible"},
    {4816, u"prouver", 1, u"to prove, to show, to demonstrate"},
    {4926, u"ramasser", 1, u"to pick up, to gather, to collect, to get, to catch(se faire ramasser) to get nabbed or to fail"},
    {4956, u"rapporter", 1, u"to bring or put back, to bring, to return, (math) to add, to tell or to say, (administration or law) to cancel or revoke, to yield a profit"},
    {4956, u"rapporter", 2, u"to refer to or to relate to, (s'en rapporter à) to rely on"},
    {4957, u"rapprendre", 1, u"(rapprendre = réapprendre) to learn again"},
    {5007, u"réaliser", 1, u"to carry out, to fulfill, to realize, to complete, to achieve, to perform"},
    {5123, u"reculer", 1, u"to push or to move back, to delay, to postpone, to defer, to step back, to recede, to shrink (back), to draw back, (strength, etc.) to fall or to weaken"},
    {5189, u"réfugier", 2, u"to take refuge or shelter"},
    {5242, u"rejeter", 2, u"(se rejeter en arrière) to jump backwards"},
    {5316, u"remuer", 1, u"to move, to shift, to toss, to stir, to brood over, to twitch, (tooth, etc) to be loose,"},
    {5350, u"renouveler", 1, u"to renew, to repeat, to change, to reelect"},
    {5367, u"renvoyer", 2, u"(se renvoyer la balle) to blame each other"},
    {5413, u"répondre", 1, u"to respond, to reply, to answer, (répondre de quelque chose/ quelqu'un) to answer for or vouch for something/ someone, (répondre à quelque chose) to match something"},
    {5417, u"reprendre", 1, u"to take again, to take back, to recover, to resume,"},
};

TEST(Entries4501to5500Test, DefinitionsWithFixedWordingAreStoredExactly)
{
    // Every test makes this call before it reads a table, because gtest can run a single test
    // alone or in shuffled order and no test may rely on another having loaded the data.
    lexicontest::EnsureLexiconLoaded();
    for (const ExactDefinition& expected : ExactDefinitions)
    {
        // The infinitive is checked first and with ASSERT: if an entry has been inserted or
        // dropped, all later indexes shift and comparing definitions would only produce noise, so
        // the test ends at the first wrong word. A wrong definition uses EXPECT instead and lets
        // the loop go on.
        ASSERT_EQ(Utf8(Infinitives[expected.index]), Utf8(expected.infinitive)) << expected.index;
        EXPECT_EQ(Utf8(Definitions[expected.row][expected.index]), Utf8(expected.text))
            << expected.index << " row " << expected.row;
    }
}

// Expected tallies for one chunk. The definition counts overlap: an entry with both texts is
// counted in plain, in pronominal and in both. The chunk size is therefore plain + pronominal -
// both + neither, for the first chunk 41 + 28 - 28 + 209 = 250.
struct ChunkCounts
{
    int first, last;
    std::map<int, int> models;  // model -> number of entries
    std::map<int, int> classes; // usage class -> number of entries
    int plain, pronominal, both, neither;
    // The length is counted in UTF-16 units, so an accented letter such as é counts as one, and it
    // is the maximum over both rows.
    int longestDefinitionIndex, longestDefinitionLength;
    // Just the length of this word is compared. The spelling shows the reader which verb reaches
    // it, but a different word of the same length would pass.
    std::u16string longestInfinitive;
};

// In each chunk the model counts and the class counts both add up to 250, since every entry has
// one of each. Changing the code of one entry therefore moves two numbers: one count goes down and
// another goes up. A count that falls to zero must be removed from the list, because the tally has
// no key for it.
const ChunkCounts Counts[] = {
    {4501, 4750,
     {{2, 195}, {3, 7}, {5, 2}, {6, 1}, {9, 4}, {11, 11}, {15, 1}, {16, 1}, {17, 2}, {19, 7}, {20, 3},
      {21, 1}, {22, 1}, {23, 3}, {24, 1}, {26, 4}, {27, 1}, {41, 1}, {47, 1}, {68, 1}, {69, 1}, {70, 1}},
     {{0, 190}, {3, 52}, {4, 1}, {8, 1}, {9, 5}, {14, 1}},
     41, 28, 28, 209, 4712, 136, u"postsynchroniser"},
    {4751, 5000,
     {{2, 185}, {3, 20}, {4, 1}, {6, 1}, {8, 2}, {9, 11}, {10, 1}, {11, 6}, {17, 2}, {19, 2}, {21, 1},
      {22, 2}, {23, 4}, {26, 1}, {27, 1}, {29, 1}, {32, 1}, {35, 2}, {38, 1}, {48, 1}, {49, 1}, {55, 1},
      {58, 1}, {60, 1}},
     {{0, 163}, {2, 1}, {3, 85}, {8, 1}},
     48, 32, 32, 202, 4956, 139, u"radiotélégraphier"},
    {5001, 5250,
     {{2, 156}, {3, 20}, {4, 1}, {5, 2}, {8, 1}, {9, 8}, {11, 19}, {12, 1}, {13, 1}, {14, 1}, {16, 3},
      {17, 1}, {18, 1}, {19, 5}, {20, 1}, {21, 1}, {23, 2}, {24, 1}, {25, 3}, {26, 4}, {27, 1}, {32, 1},
      {35, 3}, {38, 5}, {41, 1}, {42, 2}, {44, 1}, {45, 2}, {51, 1}, {53, 1}},
     {{0, 172}, {1, 2}, {2, 1}, {3, 74}, {9, 1}},
     32, 21, 20, 217, 5123, 152, u"réimperméabiliser"},
    {5251, 5500,
     {{2, 164}, {3, 13}, {5, 3}, {7, 1}, {8, 2}, {9, 8}, {10, 1}, {11, 8}, {17, 3}, {18, 1}, {19, 10},
      {20, 3}, {21, 1}, {23, 3}, {25, 1}, {26, 9}, {27, 1}, {32, 4}, {38, 2}, {40, 1}, {45, 1}, {48, 4},
      {52, 1}, {53, 1}, {54, 1}, {59, 1}, {67, 1}, {68, 1}},
     {{0, 163}, {1, 1}, {2, 6}, {3, 76}, {4, 1}, {9, 2}, {12, 1}},
     34, 27, 27, 216, 5413, 164, u"républicaniser"},
};

TEST(Entries4501to5500Test, EachChunkHasItsCountsOfModelsClassesAndDefinitions)
{
    lexicontest::EnsureLexiconLoaded();
    for (const ChunkCounts& chunk : Counts)
    {
        // Adds the first index of the chunk to the message of any failure in this pass; the bare
        // counts below would not tell which chunk is wrong.
        SCOPED_TRACE(chunk.first);
        std::map<int, int> models, classes;
        int plain = 0, pronominal = 0, both = 0, neither = 0;
        int longestIndex = 0;
        std::size_t longestLength = 0, longestInfinitive = 0;
        for (int i = chunk.first; i <= chunk.last; ++i)
        {
            // operator[] creates a missing key with 0 before the increment, so the map ends up
            // holding exactly the models that occur. The comparison of whole maps then also
            // catches a model that is not expected at all.
            ++models[lexicontest::ListedModel(i)];
            ++classes[lexicontest::ListedClass(i)];
            const bool hasPlain = !Definitions[1][i].empty();
            const bool hasPronominal = !Definitions[2][i].empty();
            // A bool adds 0 or 1, so these four lines count without branches.
            plain += hasPlain;
            pronominal += hasPronominal;
            both += hasPlain && hasPronominal;
            neither += !hasPlain && !hasPronominal;
            for (int row = 1; row <= 2; ++row)
                if (Definitions[row][i].size() > longestLength)
                {
                    // Just a strictly longer text replaces the current one, so of two equal
                    // lengths the lower index is reported. Which row held the text is not
                    // recorded.
                    longestLength = Definitions[row][i].size();
                    longestIndex = i;
                }
            longestInfinitive = std::max(longestInfinitive, Infinitives[i].size());
        }
        EXPECT_EQ(models, chunk.models);
        EXPECT_EQ(classes, chunk.classes);
        EXPECT_EQ(plain, chunk.plain);
        EXPECT_EQ(pronominal, chunk.pronominal);
        EXPECT_EQ(both, chunk.both);
        EXPECT_EQ(neither, chunk.neither);
        // The longest definition of the chunk is a fixed one; no other may reach its length.
        EXPECT_EQ(longestIndex, chunk.longestDefinitionIndex);
        // The table stores an int while size() is unsigned; the cast avoids a comparison of mixed
        // signedness.
        EXPECT_EQ(longestLength, static_cast<std::size_t>(chunk.longestDefinitionLength));
        EXPECT_EQ(longestInfinitive, chunk.longestInfinitive.size());
    }
}

TEST(Entries4501to5500Test, InfinitivesStandInDictionaryOrderButForTwoPairs)
{
    lexicontest::EnsureLexiconLoaded();
    // Each pair keeps its index although the second word sorts before the first.
    const std::set<int> departures = {4984, 5085};
    EXPECT_EQ(Utf8(Infinitives[4984] + u"/" + Infinitives[4985]), "raveler/ravauder");
    EXPECT_EQ(Utf8(Infinitives[5085] + u"/" + Infinitives[5086]), "reconduire/recondamner");
    // The neighbours just outside the range are included, so both ends are checked too.
    for (int i = RangeFirst - 1; i <= RangeLast; ++i)
    {
        if (Infinitives[i].empty() || Infinitives[i + 1].empty())
            continue; // a neighbouring chunk not loaded yet
        const bool ordered = DictionaryCompare(Infinitives[i], Infinitives[i + 1]) < 0;
        EXPECT_EQ(ordered, !departures.contains(i))
            << i << " " << Utf8(Infinitives[i]) << " / " << Utf8(Infinitives[i + 1]);
    }
}

// Entries a reader could get wrong: words that differ only in an accent, spellings checked
// letter for letter, and models that do not follow from the ending of the infinitive.
struct Entry
{
    int index;
    std::u16string infinitive;
    int model, usageClass;
};

const Entry TellingEntries[] = {
    // Pairs equal but for accents: separate entries, the unaccented one first.
    {5045, u"receler", 16, 3},
    {5046, u"recéler", 11, 3},
    {5048, u"receper", 17, 0},
    {5049, u"recéper", 11, 0},
    {5053, u"rechampir", 3, 0},
    {5054, u"réchampir", 3, 0},
    {5109, u"recréer", 2, 0},
    {5110, u"récréer", 2, 3},
    {5178, u"reformer", 2, 0},
    {5179, u"réformer", 2, 3},
    {5185, u"refréner", 11, 0},
    {5186, u"réfréner", 11, 0},
    {5343, u"rengrener", 17, 0},
    {5344, u"rengréner", 11, 0},
    {5382, u"repartir", 48, 2},
    {5383, u"répartir", 3, 3},
    {5425, u"reprouver", 2, 0},
    {5426, u"réprouver", 2, 0},
    // The one infinitive with a blank, right after the verb it extends.
    {5463, u"ressortir", 48, 2},
    {5464, u"ressortir à", 3, 0},
    // Spellings checked letter for letter.
    {4514, u"pensionner", 2, 0},
    {4565, u"photographier", 2, 0},
    {4597, u"pique-niquer", 2, 0},
    {4698, u"potasser", 2, 0},
    {4714, u"praliner", 2, 0},
    {5165, u"refaçonner", 2, 0},
    // Models that differ from what the ending or a neighbour suggests.
    {4517, u"percevoir", 24, 0},
    {4655, u"pointiller", 2, 0},
    {4662, u"policier", 19, 0},
    {4682, u"pontiller", 20, 0},
    {4711, u"pourvoir", 47, 3},
    {4713, u"pouvoir", 70, 14},
    {4814, u"protéger", 6, 3},
    {4918, u"ralléger", 9, 0},
    {4919, u"rallier", 3, 3},
    {4954, u"rappeler", 23, 3},
    {4962, u"raser", 11, 3},
    {4970, u"râteler", 23, 0},
    {4984, u"raveler", 2, 3},
    {5037, u"recacheter", 2, 0},
    {5042, u"recarreler", 23, 0},
    {5088, u"recongeler", 16, 0},
    {5197, u"regeler", 16, 9},
    {5242, u"rejeter", 23, 3},
    {5256, u"relever", 17, 3},
    {5393, u"repentir", 48, 3},
    {5459, u"ressemer", 2, 0},
    {5460, u"ressentir", 48, 3},
    {5491, u"retentir", 3, 0},
};

TEST(Entries4501to5500Test, TellingEntriesHaveTheirSpellingAndCodes)
{
    lexicontest::EnsureLexiconLoaded();
    for (const Entry& expected : TellingEntries)
    {
        EXPECT_EQ(Utf8(Infinitives[expected.index]), Utf8(expected.infinitive)) << expected.index;
        EXPECT_EQ(lexicontest::ListedModel(expected.index), expected.model) << Utf8(expected.infinitive);
        EXPECT_EQ(lexicontest::ListedClass(expected.index), expected.usageClass) << Utf8(expected.infinitive);
    }
    // Nine letters, the blank and à make 11. This holds only if à is stored as one precomposed
    // character; with a separate combining accent the size would be 12.
    EXPECT_EQ(Infinitives[5464].size(), 11u);
}

TEST(Entries4501to5500Test, InfinitivesAreUniqueAndHoldOnlyTheirLetters)
{
    lexicontest::EnsureLexiconLoaded();
    const std::u16string accented = u"àâçéêîôû";
    // Filled by the first loop and then read by the second, which looks for the same words in the
    // rest of the table.
    std::set<std::u16string> seen;
    for (int i = RangeFirst; i <= RangeLast; ++i)
    {
        const std::u16string& word = Infinitives[i];
        EXPECT_TRUE(seen.insert(word).second) << "twice: " << Utf8(word);
        for (char16_t c : word)
        {
            const bool letter = (c >= u'a' && c <= u'z') || accented.find(c) != std::u16string::npos;
            // The hyphen and the blank are each tied to one index, so pique-niquer and "ressortir
            // à" pass while the same character in another infinitive fails.
            const bool hyphen = c == u'-' && i == 4597;
            const bool blank = c == u' ' && i == 5464;
            EXPECT_TRUE(letter || hyphen || blank) << i << " " << Utf8(word);
        }
    }
    // No infinitive of the range stands anywhere else in the table.
    for (int i = 1; i <= VerbCount; ++i)
    {
        if (i < RangeFirst || i > RangeLast)
        {
            EXPECT_FALSE(seen.contains(Infinitives[i])) << i << " " << Utf8(Infinitives[i]);
        }
    }
}

TEST(Entries4501to5500Test, DefinitionsUseTheDefinitionCharacters)
{
    lexicontest::EnsureLexiconLoaded();
    // Capitals and digits are absent on purpose of the check: a definition containing one fails. A
    // trailing comma is accepted, which remuer and reprendre need.
    const std::u16string allowed = u"abcdefghijklmnopqrstuvwxyz àâçèéêô'()[],;.-/+=";
    for (int i = RangeFirst; i <= RangeLast; ++i)
        for (int row = 1; row <= 2; ++row)
        {
            const std::u16string& text = Definitions[row][i];
            // Empty texts are normal here, and front() and back() must not be called on an empty
            // string.
            if (text.empty())
                continue;
            EXPECT_EQ(text.find_first_not_of(allowed), std::u16string::npos) << i << " " << Utf8(text);
            EXPECT_NE(text.front(), u' ') << i;
            EXPECT_NE(text.back(), u' ') << i;
            EXPECT_EQ(text.find(u"  "), std::u16string::npos) << i;
        }
}

TEST(Entries4501to5500Test, OnlyRefugierHasAPronominalDefinitionAlone)
{
    lexicontest::EnsureLexiconLoaded();
    for (int i = RangeFirst; i <= RangeLast; ++i)
    {
        // Agrees with the third chunk of the count table, where 21 pronominal definitions but 20
        // entries with both leave exactly one pronominal definition standing alone.
        if (Definitions[1][i].empty() && !Definitions[2][i].empty())
        {
            EXPECT_EQ(Utf8(Infinitives[i]), "réfugier") << i;
        }
    }
    // The loop would also pass if no such entry existed; this line makes sure that réfugier really
    // lacks the plain text, while its row 2 is pinned by the first test.
    EXPECT_TRUE(Definitions[1][5189].empty());
    // reculer has class 3 but no pronominal definition: the class does not imply one.
    EXPECT_EQ(lexicontest::ListedClass(5123), 3);
    EXPECT_TRUE(Definitions[2][5123].empty());
}

} // namespace
