// Entries 751 to 1500 (chunks 4 to 6): the exact definitions, the spread of models and
// classes, which verbs carry definitions, and the entries of the range that readers single out.
#include "support/LexiconTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

using namespace lexicon;
using lexicontest::DictionaryCompare;
using lexicontest::Utf8;

namespace
{

// A definition to be matched in full, found by entry index and by row, 1 for the plain text and 2
// for the pronominal one.
struct ExactDefinition
{
    int verb;
    int row;
    std::u16string text;
};

// The order of the rows here has no meaning, as each is looked up by its own index. The blank that
// ends the text of entry 1455 belongs to it.
const ExactDefinition ExactDefinitions[] = {
    {763, 1, u"(leaves, wind, etc) to rustle or to whisper, (water, drapes, etc) to murmur, (insect) to hum, (sail) to flap"},
    {983, 1, u"to look for, to search, to seek, to hunt for, (aller chercher quelqu'un) to fetch someone"},
    {977, 1, u"(shoes, skis, etc.) to put on, to provide shoes for, to supply with shoes"},
    {915, 1, u"to yield, to cede, to give (up), to sell, (céder à) to succumb to"},
    {833, 2, u"(se camper devant quelqu'un) to plant oneself in front of somebody"},
    {948, 2, u"(dressing) to get changed, (se changer en) to change or turn into"},
    {963, 2, u"(se charger de) to take on or take care of"},
    {1171, 1, u"to end, to conclude, to bring to a close or conclusion, (pour conclure) in conclusion or to conclude"},
    {1220, 1, u"(consister à) to consist in, (consister dans, consister en) to consist of"},
    {1190, 1, u"to confirm, to reinforce, (religion)(se faire confirmer) to be confirmed"},
    {1135, 2, u"(information) to be passed on or to be handed down, (propaganda) to spread"},
    {1138, 2, u"(se comparer à) to compare oneself with"},
    {1186, 2, u"to confide, (se confier à) to trust to"},
    {1209, 2, u"to know oneself, to be self-aware, to be acquainted or to have met (before)"},
    {1278, 1, u"to contribute (money), to pay a share, (contribuer à quelque chose) to contribute or have a part in something"},
    {1455, 2, u"(se débarrasser de) to get rid of or (clothing) to take off or remove "},
    {1285, 1, u"(convenir à) to suit or to be suitable or to be appropriate, (convenir de) to agree or to admit"},
    {1397, 1, u"to believe, to think, (croire à) to believe in, (croire en quelqu'un) to believe in someone"},
    {1328, 1, u"(river, water) to run or flow, (tears) to run down or flow, to flow, (boat) to go under or sink"},
    {1382, 2, u"to grow gaunt or hollow, (se creuser la tête ou la cervelle) to rack one's brains"},
    {1459, 1, u"to discuss, (débattre de ou sur) to discuss or debate"},
};

TEST(Entries0751to1500Test, DefinitionsAreStoredCharacterForCharacter)
{
    lexicontest::EnsureLexiconLoaded();
    for (const ExactDefinition& exact : ExactDefinitions)
    {
        const std::u16string& stored = Definitions[exact.row][exact.verb];
        // The length is compared on its own first, so a lost or added blank shows up as two
        // different numbers, which is easier to spot than in two long texts.
        EXPECT_EQ(stored.size(), exact.text.size()) << exact.verb << " row " << exact.row;
        // EXPECT_TRUE does not print the two strings, so the message adds the stored one. The
        // square brackets make a leading or trailing blank visible.
        EXPECT_TRUE(stored == exact.text)
            << exact.verb << " row " << exact.row << ": [" << Utf8(stored) << "]";
    }
}

// What one chunk of 250 entries must hold. Two tests read it: one compares the two count maps, the
// other the two lists of verbs.
struct ChunkSpread
{
    int first, last;
    std::map<int, int> modelCounts; // model -> number of entries
    std::map<int, int> classCounts; // usage class -> number of entries
    // Infinitives in index order, not sets: the comparison is element by element, so a verb in the
    // wrong place fails just like a missing one.
    std::vector<std::u16string> withPlain, withPronominal;
};

// In each chunk both maps must add up to 250. For entries 751 to 1000 the classes give 204 + 1 +
// 39 + 2 + 4 = 250. Changing the code of one entry thus means lowering one count and raising
// another.
const ChunkSpread Spreads[] = {
    {751, 1000,
     {{2, 215}, {3, 7}, {5, 3}, {9, 5}, {11, 3}, {16, 1}, {17, 1}, {19, 2}, {20, 1}, {23, 10}, {33, 1}, {77, 1}},
     {{0, 204}, {1, 1}, {3, 39}, {8, 2}, {9, 4}},
     {
        u"broder", u"brosser", u"brouter", u"bruire", u"brûler", u"cacher", u"calculer", u"calmer", u"camper",
        u"caresser", u"casser", u"causer", u"céder", u"célébrer", u"cesser", u"changer", u"chanter",
        u"charger", u"charmer", u"chasser", u"chauffer", u"chausser", u"chercher", u"chérir",
     },
     {
        u"brosser", u"brûler", u"cacher", u"calmer", u"camper", u"casser", u"changer", u"charger",
        u"chauffer", u"chausser", u"chercher",
     }},
    {1001, 1250,
     {{2, 201}, {3, 4}, {4, 1}, {5, 1}, {8, 2}, {9, 1}, {11, 10}, {12, 1}, {15, 1}, {16, 2}, {18, 1}, {19, 4}, {20, 1}, {21, 2}, {23, 4}, {24, 1}, {25, 2}, {26, 2}, {27, 1}, {34, 1}, {35, 1}, {36, 2}, {37, 1}, {38, 2}, {39, 1}},
     {{0, 186}, {3, 63}, {4, 1}},
     {
        u"choisir", u"chuchoter", u"cirer", u"citer", u"claquer", u"clocher", u"clouer", u"coiffer",
        u"coller", u"combattre", u"combiner", u"combler", u"commander", u"commencer", u"commettre",
        u"communiquer", u"comparer", u"compléter", u"composer", u"comprendre", u"compter", u"concevoir",
        u"conclure", u"condamner", u"conduire", u"confesser", u"confier", u"confirmer", u"confondre",
        u"connaître", u"conquérir", u"consacrer", u"conseiller", u"consentir", u"conserver", u"considérer",
        u"consister", u"consoler", u"construire", u"consulter", u"contenir", u"contenter", u"conter",
        u"continuer",
     },
     {
        u"claquer", u"coiffer", u"coller", u"combiner", u"combler", u"commander", u"commettre",
        u"communiquer", u"comparer", u"compléter", u"composer", u"comprendre", u"compter", u"concevoir",
        u"conduire", u"confesser", u"confier", u"confirmer", u"confondre", u"connaître", u"consacrer",
        u"conserver", u"consoler", u"construire", u"consulter", u"contenir", u"contenter", u"continuer",
     }},
    {1251, 1500,
     {{2, 198}, {3, 6}, {4, 2}, {5, 4}, {8, 2}, {9, 2}, {11, 5}, {12, 1}, {13, 1}, {14, 1}, {17, 1}, {19, 2}, {20, 2}, {22, 2}, {23, 9}, {26, 2}, {32, 2}, {33, 1}, {38, 1}, {41, 1}, {42, 1}, {43, 1}, {44, 1}, {45, 1}, {46, 1}},
     {{0, 186}, {2, 3}, {3, 56}, {6, 1}, {8, 2}, {9, 1}, {10, 1}},
     {
        u"contraindre", u"contredire", u"contribuer", u"convaincre", u"convenir", u"corriger", u"corrompre",
        u"coucher", u"coudre", u"couler", u"couper", u"courber", u"courir", u"couronner", u"coûter",
        u"couvrir", u"cracher", u"craindre", u"craquer", u"créer", u"creuser", u"crever", u"crier", u"croire",
        u"croiser", u"croître", u"croquer", u"cueillir", u"cuire", u"cultiver", u"danser", u"débarquer",
        u"débarrasser", u"débattre", u"déborder", u"déboucher",
     },
     {
        u"contraindre", u"contredire", u"convaincre", u"convenir", u"corriger", u"coucher", u"couler",
        u"couper", u"courber", u"couronner", u"couvrir", u"créer", u"creuser", u"crever", u"croire",
        u"croiser", u"cultiver", u"débarrasser", u"débattre", u"déborder",
     }},
};

TEST(Entries0751to1500Test, ModelsAndClassesHaveTheirCounts)
{
    lexicontest::EnsureLexiconLoaded();
    for (const ChunkSpread& chunk : Spreads)
    {
        // Declared inside the loop so that each chunk starts from empty tallies.
        std::map<int, int> models, classes;
        for (int i = chunk.first; i <= chunk.last; ++i)
        {
            ++models[lexicontest::ListedModel(i)];
            ++classes[lexicontest::ListedClass(i)];
        }
        // Whole maps are compared, so a code that is absent from the expected map is an error even
        // if it occurs only once.
        EXPECT_EQ(models, chunk.modelCounts) << "entries " << chunk.first << " to " << chunk.last;
        EXPECT_EQ(classes, chunk.classCounts) << "entries " << chunk.first << " to " << chunk.last;
    }
}

// The verbs with a definition are exactly the named ones, in index order, and each
// pronominal definition belongs to a verb that also has a plain one.
TEST(Entries0751to1500Test, DefinitionsBelongToTheNamedVerbs)
{
    lexicontest::EnsureLexiconLoaded();
    for (const ChunkSpread& chunk : Spreads)
    {
        // Filled by walking the indexes upwards, which gives the same order as the expected lists.
        std::vector<std::u16string> plain, pronominal;
        for (int i = chunk.first; i <= chunk.last; ++i)
        {
            if (!Definitions[1][i].empty())
                plain.push_back(Infinitives[i]);
            if (!Definitions[2][i].empty())
            {
                pronominal.push_back(Infinitives[i]);
                // Holds for this range only; among entries 1 to 750, three verbs have a pronominal
                // definition and no plain one. Checking it here names the entry at fault, which
                // the list comparison below does not.
                EXPECT_FALSE(Definitions[1][i].empty()) << i << " " << Utf8(Infinitives[i]);
            }
        }
        EXPECT_TRUE(plain == chunk.withPlain) << "entries " << chunk.first << " to " << chunk.last;
        EXPECT_TRUE(pronominal == chunk.withPronominal) << "entries " << chunk.first << " to " << chunk.last;
    }
}

// Definitions are lower-case English with a few French accented letters and punctuation;
// no digit, capital letter, double quote or other accented letter.
TEST(Entries0751to1500Test, DefinitionsUseOnlyTheirCharacterSet)
{
    lexicontest::EnsureLexiconLoaded();
    // Holds everything allowed besides a to z, which the loop tests as a range. The blank is in
    // the list, so the trailing one of entry 1455 passes. On failure the character is cast to int
    // and printed in hexadecimal as a code point; the index and row are written before that switch
    // and stay decimal.
    const std::u16string extra = u"àâçèéêô '()[],;.-/+=";
    for (int i = 751; i <= 1500; ++i)
        for (int row = 1; row <= 2; ++row)
            for (char16_t c : Definitions[row][i])
                EXPECT_TRUE((c >= u'a' && c <= u'z') || extra.find(c) != std::u16string::npos)
                    << i << " row " << row << " holds U+" << std::hex << int(c);
}

// Names a single holder for the greatest length of a chunk, so a tie is not allowed here, unlike
// in the test for entries 1 to 750.
struct LongestDefinition
{
    int first, last;
    int verb, row;
    std::size_t length;
};

// Each chunk's longest definition, counted in characters (an accented letter is one).
TEST(Entries0751to1500Test, EachChunkHasOneLongestDefinition)
{
    lexicontest::EnsureLexiconLoaded();
    // When a longer definition is added, verb, row and length must change together. A text that
    // merely reaches the length fails as well.
    const LongestDefinition longest[] = {
        {751, 1000, 763, 1, 108},   // bruire
        {1001, 1250, 1171, 1, 100}, // conclure
        {1251, 1500, 1278, 1, 109}, // contribuer
    };
    for (const LongestDefinition& chunk : longest)
    {
        EXPECT_EQ(Definitions[chunk.row][chunk.verb].size(), chunk.length) << chunk.verb;
        for (int i = chunk.first; i <= chunk.last; ++i)
            for (int row = 1; row <= 2; ++row)
            {
                // The holder itself is left out, because its length equals the limit and would
                // fail the strict comparison below.
                if (i != chunk.verb || row != chunk.row)
                {
                    // With bruire at 108, every other definition of entries 751 to 1000, in either
                    // row, may have at most 107 characters.
                    EXPECT_LT(Definitions[row][i].size(), chunk.length) << i << " row " << row;
                }
            }
    }
    // The part in brackets with its blank makes 16 characters and the English text 23, together
    // 39. The à counts as one here, though it takes two bytes in UTF-8.
    EXPECT_EQ(Definitions[2][1138].size(), 39u); // se comparer à
    // The visible text has 69 characters; the blank at its end makes 70.
    EXPECT_EQ(Definitions[2][1455].size(), 70u);
    EXPECT_EQ(Definitions[2][1455].back(), u' ') << "the trailing blank of débarrasser is part of the text";
}

// The expected codes of one entry and whether it has each definition. The texts themselves are
// checked elsewhere.
struct EntryFacts
{
    int verb;
    std::u16string infinitive;
    int model, usageClass;
    bool plain, pronominal;
};

// Chunk edges, repeated infinitives, and the entries with a code found nowhere else in their chunk.
TEST(Entries0751to1500Test, SingledOutEntriesHoldTheirValues)
{
    lexicontest::EnsureLexiconLoaded();
    // Caner stands twice, at 838 and 839, and canner at 840 and 842, so an infinitive does not
    // identify an entry and the checks go by index. The rows for 833 and 948 are the two entries
    // of class 8 in their chunk, and 756, 761, 766 and 767 the four of class 9.
    const EntryFacts entries[] = {
        {751, u"broder", 2, 0, true, false},
        {1000, u"chiffrer", 2, 0, false, false},
        {1001, u"chiner", 2, 0, false, false},
        {1250, u"contractualiser", 2, 0, false, false},
        {1251, u"contractuer", 2, 0, false, false},
        {1500, u"débureaucratiser", 2, 0, false, false},
        {838, u"caner", 2, 0, false, false},
        {839, u"caner", 2, 0, false, false},
        {840, u"canner", 2, 0, false, false},
        {841, u"canneler", 23, 0, false, false},
        {842, u"canner", 2, 0, false, false},
        {763, u"bruire", 77, 0, true, false},
        {979, u"chavirer", 2, 1, false, false},
        {833, u"camper", 2, 8, true, true},
        {948, u"changer", 9, 8, true, true},
        {756, u"brouillasser", 2, 9, false, false},
        {761, u"bruiner", 2, 9, false, false},
        {766, u"brumasser", 2, 9, false, false},
        {767, u"brumer", 2, 9, false, false},
        {1171, u"conclure", 34, 0, true, false},
        {1145, u"complaire", 15, 4, false, false},
        {1204, u"cônir", 3, 0, false, false},
        {1232, u"constitutionnaliser", 2, 0, false, false},
        {1399, u"croître", 13, 2, true, false},
        {1285, u"convenir", 8, 10, true, true},
        {1479, u"débouder", 2, 6, false, false},
        {1259, u"contrebuter", 2, 0, false, false},
        {1260, u"contre-buter", 2, 0, false, false},
        {1361, u"crapaüter", 2, 3, false, false},
    };
    for (const EntryFacts& entry : entries)
    {
        EXPECT_EQ(Utf8(Infinitives[entry.verb]), Utf8(entry.infinitive)) << entry.verb;
        EXPECT_EQ(lexicontest::ListedModel(entry.verb), entry.model) << entry.verb;
        EXPECT_EQ(lexicontest::ListedClass(entry.verb), entry.usageClass) << entry.verb;
        EXPECT_EQ(!Definitions[1][entry.verb].empty(), entry.plain) << entry.verb;
        EXPECT_EQ(!Definitions[2][entry.verb].empty(), entry.pronominal) << entry.verb;
    }
    // The ô must be stored as one character: written as a plain o followed by a combining accent,
    // the word would have 6 units.
    EXPECT_EQ(Infinitives[1204].size(), 5u);
    EXPECT_EQ(Infinitives[1232].size(), 19u);

    // Codes that occur once in their chunk.
    auto holders = [](int first, int last, auto code, int value)
    {
        // Collects the indexes from first to last, both included, for which the given lookup
        // returns the value. The lookup is a parameter, so the same loop serves models and
        // classes.
        std::vector<int> found;
        for (int i = first; i <= last; ++i)
            if (code(i) == value)
                found.push_back(i);
        return found;
    };
    // The two lookups have the same shape, index in and int out, which makes them interchangeable
    // as the third argument of holders.
    const auto byClass = [](int i) { return int(lexicontest::ListedClass(i)); };
    const auto byModel = [](int i) { return int(lexicontest::ListedModel(i)); };
    // The braces matter: they make a vector with the one element 979, whereas parentheses would
    // make 979 zeros.
    EXPECT_EQ(holders(751, 1000, byClass, 1), std::vector<int>{979});
    EXPECT_EQ(holders(1001, 1250, byClass, 4), std::vector<int>{1145});
    EXPECT_EQ(holders(1251, 1500, byClass, 10), std::vector<int>{1285});
    EXPECT_EQ(holders(1251, 1500, byClass, 6), std::vector<int>{1479});
    for (int i = 751; i <= 1000; ++i)
        EXPECT_LE(byModel(i), 77) << i;
    // Together with the loop above, this shows that 77 is the highest model of the chunk and that
    // bruire alone reaches it.
    EXPECT_EQ(holders(751, 1000, byModel, 77), std::vector<int>{763});
}

TEST(Entries0751to1500Test, HyphensAndDiaeresisAreKept)
{
    lexicontest::EnsureLexiconLoaded();
    std::vector<int> hyphenated;
    for (int i = 751; i <= 1500; ++i)
        if (Infinitives[i].find(u'-') != std::u16string::npos)
            hyphenated.push_back(i);
    // The complete list for the range, so an infinitive that gains or loses its hyphen fails the
    // test wherever it stands.
    EXPECT_EQ(hyphenated, (std::vector<int>{1255, 1260, 1265, 1267, 1269, 1270, 1271, 1272, 1274, 1276, 1340}));
    EXPECT_EQ(Utf8(Infinitives[1340]), "court-circuiter");
    // Counting from 0, the letters c, r, a, p, a take positions 0 to 4, which puts the ü at 5. The
    // escape stands for the single precomposed character and does not depend on the encoding of
    // the source.
    EXPECT_EQ(Infinitives[1361][5], u'\u00FC');
}

TEST(Entries0751to1500Test, InfinitivesFollowDictionaryOrderButForTheKnownDepartures)
{
    lexicontest::EnsureLexiconLoaded();
    // Each number is the first index of a pair out of order: canner at 840 stands before canneler
    // at 841, although r comes after l.
    const std::set<int> departures = {840, 980}; // canner, chlinguer
    for (int i = 751; i < 1500; ++i)
    {
        // Only a result above zero counts as a departure, so the equal neighbours 838 and 839,
        // both caner, pass as ordered. A strict test for less than zero would report them. A
        // listed pair that gets sorted also fails, until its number is taken out.
        EXPECT_EQ(DictionaryCompare(Infinitives[i], Infinitives[i + 1]) > 0, departures.count(i) == 1)
            << i << " " << Utf8(Infinitives[i]) << " / " << Utf8(Infinitives[i + 1]);
    }
    // These pairs differ only in a hyphen or an accent. The plain spelling must come first, and
    // the result above zero for the swapped order shows that the two are not treated as equal.
    // Entries 1259 and 1260 are stored in just this order.
    EXPECT_LE(DictionaryCompare(u"contrebuter", u"contre-buter"), 0);
    EXPECT_GT(DictionaryCompare(u"contre-buter", u"contrebuter"), 0);
    EXPECT_LE(DictionaryCompare(u"craner", u"crâner"), 0);
    EXPECT_GT(DictionaryCompare(u"crâner", u"craner"), 0);
}

} // namespace
