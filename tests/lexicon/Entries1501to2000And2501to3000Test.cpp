// Entries 1501 to 2000 (débusquer to désembuer) and 2501 to 3000 (embrever to évaluer):
// quoted definitions, code and definition counts, the entries the engine singles out,
// stored order, prefix rows, character sets and uniqueness.
#include "support/LexiconTestSupport.h"
#include "lexicon/PrefixIndex.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <unordered_map>

using namespace lexicon;
using lexicontest::BaseLetter;
using lexicontest::DictionaryCompare;
using lexicontest::EnsureLexiconLoaded;
using lexicontest::Utf8;

namespace
{

// Both ends are inclusive, so the loops run up to and including last. Those that read a neighbour
// at i + 1 must stop one earlier.
struct Range
{
    int first, last;
};

// Each range spans 500 entries. Entries 2001 to 2500 lie between the two and belong to neither.
constexpr Range LowRange{1501, 2000};
constexpr Range HighRange{2501, 3000};

} // namespace

// Checks infinitive and definition under the same index, so a shift in the table shows up as a
// wrong verb and not merely as a wrong text.
TEST(Entries1501to2000And2501to3000Test, QuotedDefinitionsAreStoredExactly)
{
    EnsureLexiconLoaded();
    struct Quoted
    {
        int index;
        // First index into Definitions: 1 for the plain definition, 2 for the pronominal one.
        // Verbs quoted for both, such as dérober at 1948, take two lines.
        int row;
        std::u16string infinitive;
        std::u16string text;
    };
    // The text of entrer ends in a blank that is part of the stored definition, so it must survive
    // editing. The order of the lines does not matter.
    const Quoted quoted[] = {
        {1948, 2, u"dérober", u"to shy away from or to avoid a difficulty, to refuse, to collapse, to give way, (se dérober à) to avoid or to evade"},
        {1948, 1, u"dérober", u"to steal"},
        {1535, 1, u"décevoir", u"to disappoint, to deceive"},
        {1746, 1, u"déjeuner", u"to (have) lunch"},
        {1870, 1, u"dépasser", u"(driving) to pass or to overtake, to outdistance, to stand or be taller than, to surpass"},
        {1541, 2, u"décharger", u"(battery) to run down, to lose its charge, (responsibility) to clear oneself or hand over"},
        {1880, 1, u"dépendre", u"to take down, (dépendre de) to be answerable to or to be a dependency of or to depend on"},
        {1601, 2, u"découper", u"(se découper sur) to be outlined against"},
        {1554, 2, u"décider", u"to be decided (on), to make up one's mind"},
        {1781, 1, u"demander", u"to ask for, to request, to claim, to demand, to want, to require, to need, (demander à) to ask to"},
        {2985, 1, u"être", u"to be"},
        {2751, 1, u"enregistrer", u"to enter, to record, to register, to file, to note, (audio) to tape"},
        {2666, 1, u"enfermer", u"to shut up or in, to lock up or away, to put or to shut away, to confine, to coop up"},
        {2597, 1, u"encadrer", u"to (put into a) frame, to flank, to lead, to organize, to supervise, (to tolerate) to stand"},
        {2826, 1, u"entrer", u"to enter, to come in, to go in, (entrer dans) to join, (entrer dans) to crash into "},
        {2583, 1, u"empoter", u"to take, to carry (off or away), to remove, to take away, to carry (along)"},
        {2583, 2, u"empoter", u"to lose one's temper, to flare up, (horse) to bolt"},
        {2553, 2, u"emparer", u"(s'emparer de) to grab (hold of) or to grasp or to seize"},
        {2739, 2, u"ennuyer", u"to be bored, (s'ennuyer de quelqu'un) to miss somebody"},
        {2587, 2, u"empresser", u"(s'empresser autour de quelqu'un) to attend to somebody's needs or to surround somebody with attention, to hasten"},
    };
    for (const Quoted& q : quoted)
    {
        EXPECT_EQ(Utf8(Infinitives[q.index]), Utf8(q.infinitive)) << q.index;
        // Utf8 on both sides makes a failure print the two texts legibly, with index and row to
        // find the cell.
        EXPECT_EQ(Utf8(Definitions[q.row][q.index]), Utf8(q.text)) << q.index << " row " << q.row;
    }
    // The extremes of each range: dérober's two rows, the 113 characters of empresser.
    EXPECT_EQ(Definitions[2][1948].size(), 115u);
    // Counted in UTF-16 units. The same figure is the upper limit for the high range in the test
    // of characters and lengths, so a longer text there means changing both places.
    EXPECT_EQ(Definitions[2][2587].size(), 113u);
}

// Counts definitions in blocks of 250 and collects the verbs that have a pronominal definition but
// no plain one.
TEST(Entries1501to2000And2501to3000Test, DefinitionCountsPerChunk)
{
    EnsureLexiconLoaded();
    struct Counts
    {
        Range range;
        // A verb with both definitions is counted in all three numbers. Pronominal minus both
        // gives the verbs with only a pronominal one: 16 - 13 = 3 for 2501 to 2750 and 22 - 21 = 1
        // for 2751 to 3000, the four indices expected below.
        int plain, pronominal, both;
    };
    const Counts expected[] = {
        {{1501, 1750}, 18, 12, 12},
        {{1751, 2000}, 18, 12, 12},
        {{2501, 2750}, 17, 16, 13},
        {{2751, 3000}, 33, 22, 21},
    };
    // Lives outside the loop because it gathers across all four blocks, whereas the three counters
    // start again for each block.
    std::set<int> pronominalOnly;
    for (const Counts& c : expected)
    {
        int plain = 0, pronominal = 0, both = 0;
        for (int i = c.range.first; i <= c.range.last; ++i)
        {
            const bool hasPlain = !Definitions[1][i].empty();
            const bool hasPronominal = !Definitions[2][i].empty();
            // A bool adds as 0 or 1, so each entry raises a counter by at most one.
            plain += hasPlain;
            pronominal += hasPronominal;
            both += hasPlain && hasPronominal;
            if (hasPronominal && !hasPlain)
                pronominalOnly.insert(i);
        }
        EXPECT_EQ(plain, c.plain) << c.range.first;
        EXPECT_EQ(pronominal, c.pronominal) << c.range.first;
        EXPECT_EQ(both, c.both) << c.range.first;
    }
    // emparer, empresser, enfuir, envoler; none below 2001.
    EXPECT_EQ(pronominalOnly, (std::set<int>{2553, 2587, 2681, 2848}));
    // emporter has neither definition, its neighbour empoter both.
    EXPECT_TRUE(Definitions[1][2582].empty() && Definitions[2][2582].empty());
}

// Counts codes over a whole range of 500 entries, not over the blocks of 250 used for the
// definitions.
TEST(Entries1501to2000And2501to3000Test, ModelAndClassCountsPerRange)
{
    EnsureLexiconLoaded();
    struct Counts
    {
        Range range;
        std::map<int, int> models;
        std::map<int, int> classes;
    };
    // Each map has to add up to 500. For the low range the classes give 362 + 8 + 1 + 126 + 1 + 1
    // + 1 = 500. Recoding one entry therefore means lowering one count and raising another.
    const Counts expected[] = {
        {LowRange,
         {{2, 382}, {3, 18}, {5, 3},  {6, 1},  {9, 18}, {11, 14}, {13, 1}, {15, 1}, {16, 4}, {17, 2},
          {19, 11}, {20, 1}, {21, 2}, {23, 17}, {24, 1}, {26, 4},  {27, 2}, {28, 1}, {32, 4}, {35, 1},
          {36, 1},  {37, 1}, {38, 2}, {41, 1},  {42, 1}, {44, 1},  {45, 1}, {47, 1}, {48, 2}, {49, 1}},
         {{0, 362}, {1, 8}, {2, 1}, {3, 126}, {4, 1}, {7, 1}, {11, 1}}},
        {HighRange,
         {{2, 368}, {3, 27}, {4, 1},  {5, 4},  {8, 1},  {9, 22}, {11, 10}, {12, 1}, {16, 2}, {17, 6}, {18, 1},
          {19, 13}, {20, 6}, {21, 2}, {22, 1}, {23, 10}, {24, 1}, {26, 4}, {27, 2},  {32, 4}, {37, 1}, {38, 3},
          {45, 1},  {52, 1}, {54, 1}, {55, 1}, {56, 1},  {57, 1}, {58, 1}, {59, 1},  {60, 1}, {61, 1}},
         {{0, 307}, {1, 1}, {2, 1}, {3, 189}, {4, 1}, {6, 1}}},
    };
    for (const Counts& c : expected)
    {
        // Fresh maps for each range; otherwise the high range would be compared with the sum of
        // both.
        std::map<int, int> models, classes;
        for (int i = c.range.first; i <= c.range.last; ++i)
        {
            ++models[lexicontest::ListedModel(i)];
            ++classes[lexicontest::ListedClass(i)];
        }
        EXPECT_EQ(models, c.models) << c.range.first;
        EXPECT_EQ(classes, c.classes) << c.range.first;
    }
}

// The entries whose class is neither 0 nor 3 are exactly these.
TEST(Entries1501to2000And2501to3000Test, SpecialClassesOccurOnlyAtTheirEntries)
{
    EnsureLexiconLoaded();
    // Maps index to class and must agree with the class counts per range: class 1 occurs at eight
    // low entries (1512, 1515, 1619, 1699, 1797, 1805, 1840, 1994) and at one high entry, 2572.
    const std::map<int, int> expected = {
        {1512, 1}, {1515, 1}, {1527, 2}, {1619, 1},  {1698, 11}, {1699, 1}, {1797, 1}, {1805, 1},
        {1840, 1}, {1880, 7}, {1895, 4}, {1994, 1},  {2572, 1},  {2729, 6}, {2823, 4}, {2826, 2},
    };
    std::map<int, int> found;
    for (const Range& r : {LowRange, HighRange})
        for (int i = r.first; i <= r.last; ++i)
            if (lexicontest::ListedClass(i) != 0 && lexicontest::ListedClass(i) != 3)
                found[i] = lexicontest::ListedClass(i);
    // Comparing the maps as wholes catches a special class that disappears, one that turns up at
    // another entry and one that changes its value.
    EXPECT_EQ(found, expected);
}

// First and last entries of each chunk, the verbs the conjugation engine names or
// treats specially, and the odd spellings, each with its exact codes.
TEST(Entries1501to2000And2501to3000Test, NamedEntriesHaveTheirCodes)
{
    EnsureLexiconLoaded();
    // Expected spelling and codes of one entry; the two flags say whether a definition exists, not
    // what it says.
    struct Named
    {
        int index;
        std::u16string infinitive;
        int model, usageClass;
        bool plain, pronominal;
    };
    // Spellings are compared exactly as stored, unusual ones included, such as déconcernter at
    // 1582. Enamourer and énamourer are two entries, 2594 and 2595, that differ in the accent
    // alone.
    const Named named[] = {
        {1501, u"débusquer", 2, 0, false, false},
        {1750, u"délabrer", 2, 3, false, false},
        {1751, u"délacer", 19, 0, false, false},
        {2000, u"désembuer", 2, 0, false, false},
        {2501, u"embrever", 17, 0, false, false},
        {2750, u"enrégimenter", 2, 0, false, false},
        {2751, u"enregistrer", 2, 0, true, false},
        {3000, u"évaluer", 2, 0, true, false},
        {1527, u"décéder", 11, 2, false, false},
        {1566, u"déclore", 37, 0, false, false},
        {1582, u"déconcernter", 2, 3, false, false},
        {1667, u"défaquer", 2, 0, false, false},
        {1678, u"défrayer", 32, 0, false, false},
        {1698, u"dégeler", 16, 11, false, false},
        {1759, u"délayer", 32, 0, false, false},
        {1880, u"dépendre", 26, 7, true, false},
        {1895, u"déplaire", 15, 4, true, true},
        {1919, u"dépourvoir", 47, 3, false, false},
        {1944, u"dérayer", 32, 0, false, false},
        {1999, u"désembrayer", 32, 0, false, false},
        {2553, u"emparer", 2, 3, false, true},
        {2572, u"empirer", 2, 1, false, false},
        {2582, u"emporter", 2, 3, false, false},
        {2594, u"enamourer", 2, 3, false, false},
        {2595, u"énamourer", 2, 3, false, false},
        {2681, u"enfuir", 56, 3, false, true},
        {2729, u"enlaidir", 3, 6, false, false},
        {2749, u"enrayer", 32, 3, false, false},
        {2806, u"entrebattre", 4, 3, false, false},
        {2813, u"entr'égorger", 9, 3, false, false},
        {2815, u"entre-haïr", 57, 3, false, false},
        {2823, u"entre-nuire", 38, 4, false, false},
        {2826, u"entrer", 2, 2, true, false},
        {2843, u"envier", 2, 0, false, false},
        {2844, u"envieillir", 3, 3, false, false},
        {2903, u"érayer", 32, 0, false, false},
        {2935, u"essayer", 32, 3, true, false},
        {2949, u"estourbir", 3, 0, false, false},
        {2965, u"étayer", 32, 3, false, false},
        {2985, u"être", 61, 0, true, false},
    };
    // All five checks are non-fatal and carry the index, so one run shows every field that
    // differs.
    for (const Named& n : named)
    {
        EXPECT_EQ(Utf8(Infinitives[n.index]), Utf8(n.infinitive)) << n.index;
        EXPECT_EQ(lexicontest::ListedModel(n.index), n.model) << n.index;
        EXPECT_EQ(lexicontest::ListedClass(n.index), n.usageClass) << n.index;
        EXPECT_EQ(!Definitions[1][n.index].empty(), n.plain) << n.index;
        EXPECT_EQ(!Definitions[2][n.index].empty(), n.pronominal) << n.index;
    }
}

// Adjacent entries follow dictionary order except where an entry is stored out of it.
TEST(Entries1501to2000And2501to3000Test, StoredOrderDepartsOnlyAtKnownPlaces)
{
    EnsureLexiconLoaded();
    // déflagrer/défaquer, entr'égorger/entre-frapper, envier/envieillir: the first index.
    const std::set<int> departures = {1666, 2813, 2843};
    // Collects the departures first and compares the whole set afterwards, so a failure shows all
    // misplaced indices at once, and a listed departure that no longer exists fails too.
    std::set<int> found;
    // Stops before the last entry so that i + 1 stays within the range; the pairs 2000/2001 and
    // 3000/3001 are not compared. Two equal neighbours would count as a departure here, since the
    // condition includes zero.
    for (const Range& r : {LowRange, HighRange})
        for (int i = r.first; i < r.last; ++i)
            if (DictionaryCompare(Infinitives[i], Infinitives[i + 1]) >= 0)
                found.insert(i);
    EXPECT_EQ(found, departures);
    // Equal but for the accent: the unaccented one first.
    EXPECT_LT(DictionaryCompare(Infinitives[2594], Infinitives[2595]), 0);
}

// Every entry lies in the prefix row of its first letters (accents folded), the entries
// stored out of order included.
TEST(Entries1501to2000And2501to3000Test, EveryEntryLiesInThePrefixRowOfItsFirstLetters)
{
    EnsureLexiconLoaded();
    for (const Range& r : {LowRange, HighRange})
        for (int i = r.first; i <= r.last; ++i)
        {
            // A copy, so that folding the accents leaves the stored infinitive untouched.
            std::u16string typed = Infinitives[i];
            // Fatal, because the next lines index into the string and would read past the end of a
            // shorter one.
            ASSERT_GE(typed.size(), 3u) << i;
            // Only the first two letters are folded, so être is looked up as etre. The third and
            // later letters go in as they are stored.
            typed[0] = BaseLetter(typed[0]);
            typed[1] = BaseLetter(typed[1]);
            // The lookup reports through these two globals. Clearing them keeps the range found
            // for the previous entry from satisfying the check when a lookup sets nothing: 0 to 0
            // contains no index of these ranges.
            PrefixRangeFirst = 0;
            PrefixRangeLast = 0;
            FindPrefixRange(typed);
            // Requires that the row contains the entry, not that it is tight; a range that is too
            // wide still passes.
            EXPECT_TRUE(PrefixRangeFirst <= i && i <= PrefixRangeLast)
                << i << " " << Utf8(Infinitives[i]) << " in " << PrefixRangeFirst << "-" << PrefixRangeLast;
        }
}

// Checks spelling and length limits for both ranges, then counts the hyphenated and apostrophed
// infinitives of the high range.
TEST(Entries1501to2000And2501to3000Test, TextsKeepToTheirCharactersAndLengths)
{
    EnsureLexiconLoaded();
    const std::u16string definitionPunctuation = u" '()[],;.-/+=";
    const std::u16string definitionAccents = u"àâçèéêô";
    struct Limits
    {
        Range range;
        // Characters allowed besides a to z. The low range lists neither hyphen nor apostrophe, so
        // either one in an infinitive there is an error.
        std::u16string infinitiveExtras;
        size_t shortestInfinitive, longestInfinitive;
        size_t longestDefinition;
    };
    // Lengths are in characters: 4 is être. The definition limits 115 and 113 are the sizes of the
    // pronominal texts of dérober and empresser.
    const Limits limits[] = {
        {LowRange, u"âçéêîû", 6, 17, 115},
        {HighRange, u"âçéêîïôû-'", 4, 15, 113},
    };
    for (const Limits& l : limits)
        for (int i = l.range.first; i <= l.range.last; ++i)
        {
            const std::u16string& infinitive = Infinitives[i];
            EXPECT_GE(infinitive.size(), l.shortestInfinitive) << i;
            EXPECT_LE(infinitive.size(), l.longestInfinitive) << i;
            for (char16_t c : infinitive)
                EXPECT_TRUE((c >= u'a' && c <= u'z') || l.infinitiveExtras.find(c) != std::u16string::npos)
                    << i << " " << Utf8(infinitive);
            for (int row = 1; row <= 2; ++row)
            {
                const std::u16string& text = Definitions[row][i];
                // Must come before the checks below, since front() and back() are undefined on an
                // empty string.
                if (text.empty())
                    continue;
                EXPECT_LE(text.size(), l.longestDefinition) << i << " row " << row;
                EXPECT_NE(text.front(), u' ') << i;
                // Only entrer's plain definition ends in a blank here.
                EXPECT_EQ(text.back() == u' ', i == 2826 && row == 1) << i << " row " << row;
                for (char16_t c : text)
                    EXPECT_TRUE((c >= u'a' && c <= u'z') || definitionPunctuation.find(c) != std::u16string::npos ||
                                definitionAccents.find(c) != std::u16string::npos)
                        << i << " row " << row << ": " << Utf8(text);
            }
        }
    // The low range needs no such count, because its character set has already ruled out both
    // marks. The counters hold entries, not occurrences of the mark.
    int hyphens = 0, apostrophes = 0;
    for (int i = HighRange.first; i <= HighRange.last; ++i)
    {
        if (Infinitives[i].find(u'-') != std::u16string::npos)
        {
            ++hyphens;
            // Searching backwards from position 0 can match only at the start, so a result of 0
            // means that the infinitive begins with "entre-"; otherwise the result is npos.
            EXPECT_EQ(Infinitives[i].rfind(u"entre-", 0), 0u) << Utf8(Infinitives[i]);
        }
        if (Infinitives[i].find(u'\'') != std::u16string::npos)
        {
            ++apostrophes;
            EXPECT_EQ(Infinitives[i].rfind(u"entr'", 0), 0u) << Utf8(Infinitives[i]);
        }
    }
    // Without the totals, the prefix checks would also pass if these entries had lost their marks
    // and none were found.
    EXPECT_EQ(hyphens, 11);
    EXPECT_EQ(apostrophes, 3);
}

// No infinitive of these ranges occurs anywhere else in the lexicon.
TEST(Entries1501to2000And2501to3000Test, InfinitivesAreUniqueInTheLexicon)
{
    EnsureLexiconLoaded();
    // Keyed by the exact spelling, so enamourer and énamourer count as different infinitives.
    std::unordered_map<std::u16string, int> occurrences;
    // Entries are numbered from 1 and VerbCount is itself a valid index. The whole lexicon is
    // counted, so a copy outside the two ranges is noticed as well.
    for (int i = 1; i <= VerbCount; ++i)
        if (!Infinitives[i].empty())
            ++occurrences[Infinitives[i]];
    // An infinitive left empty in these ranges fails too: blanks were not counted above, so its
    // lookup yields 0 and not 1.
    for (const Range& r : {LowRange, HighRange})
        for (int i = r.first; i <= r.last; ++i)
            EXPECT_EQ(occurrences[Infinitives[i]], 1) << i << " " << Utf8(Infinitives[i]);
}
