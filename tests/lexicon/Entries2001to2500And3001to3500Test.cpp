// Checks entries 2001 to 2500 and 3001 to 3500: definitions stored verbatim, how the
// models, classes and definitions are spread over each run of 250, the entries whose
// spelling or codes stand out, the form of the definition texts and the stored order.
#include "support/LexiconTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace lexicon;
using lexicontest::DictionaryCompare;
using lexicontest::Utf8;

namespace
{

// The row comes first here, as in Definitions, while the tables and cell sets of this file put the
// verb first. Both are ints, so swapped arguments would still compile. In these tests row 1 is the
// plain definition and row 2 the pronominal one.
const std::u16string& Definition(int row, int verb)
{
    return Definitions[row][verb];
}

// Definitions whose exact text, blanks and punctuation included, is fixed.
struct ExactDefinition
{
    int verb;
    int row;
    std::u16string text;
};

// Odd spacing is part of what is pinned: the devoir text ends in a blank, the disposer text has a
// blank before a comma, and the first glisser text ends in a comma. Tidying any of them, here or
// in the stored data, breaks the comparison.
const ExactDefinition ExactDefinitions[] = {
    {2203, 1, u"to say, to tell, to state, (name, price, etc.)to give, to claim, to admit"}, // dire
    {2175, 2, u"(se devoir de) to have it as one's duty to, (se devoir à) must be with or attend to "}, // devoir
    {2223, 1, u"to lay, to set, to arrange, (disposer quelqu'un à) to incline somebody to , (disposer de) to have or use"}, // disposer
    {2250, 2, u"(math) to be divisible, to divide, to split (up)"}, // diviser
    {2262, 2, u"to give oneself, (film, play, etc) to be on, (se donner pour) to pass oneself off as or to claim oneself to be"}, // donner
    {2415, 2, u"(s'efforcer de faire) to endeavor to do, to try to do, to force oneself"}, // efforcer
    {2467, 1, u"(plane, boat, etc.) to load, to embark, to take on board, (embarquer à) to lug or take off to"}, // embarquer
    {2374, 1, u"to listen (to)"}, // écouter
    {3097, 1, u"to fail, to miss, nearly"}, // faillir
    {3119, 1, u"to tire or to wear out, to grow tired, to annoy, to put a strain on, (salad, etc.) to mix"}, // fatiguer
    {3137, 2, u"(se féliciter de) to be glad or pleased about"}, // féliciter
    {3208, 1, u"to float, to hang, (rumor) to be going around, (loose clothing) to flap (around), to wander"}, // flotter
    {3385, 1, u"(used when referring to sick or dead person, or inanimate object) to lie, to be lying (down)"}, // gésir
    {3405, 1, u"to slip, to skid, to sideslip,"}, // glisser
    {3405, 2, u"to slip oneself or to slide oneself, to slip, (se glisser dans) to creep in or to slip in"}, // glisser
    {3314, 1, u"to run away, to flee, to vanish, to recede, to fly, to slip by, to slip away, to flee, to avoid, to elude"}, // fuir
};

TEST(Entries2001to2500And3001to3500Test, FixedDefinitionsAreStoredVerbatim)
{
    // Each test loads the lexicon itself, because a test may be run alone or in another order and
    // can't count on an earlier one.
    lexicontest::EnsureLexiconLoaded();
    for (const ExactDefinition& expected : ExactDefinitions)
    {
        const std::u16string& stored = Definition(expected.row, expected.verb);
        // The expectation doesn't stop the loop, so one run reports every text that differs. The
        // brackets in the message make a blank at either end of the stored text visible.
        EXPECT_EQ(stored, expected.text) << Utf8(Infinitives[expected.verb]) << " row " << expected.row << ": ["
                                         << Utf8(stored) << "]";
    }
}

// How the codes and definitions of one run of 250 entries are spread.
struct RangeCounts
{
    // Both ends belong to the run.
    int first, last;
    // The map has to name every model that occurs in the run. A model left out counts as a
    // difference, not as an unchecked value.
    std::map<int, int> models;  // model -> number of entries
    std::map<int, int> classes; // class -> number of entries
    // Entries with neither definition aren't listed; they are what remains of the 250. For 2001 to
    // 2250 that is 250 - (22 + 12 + 0) = 216.
    int both, plainOnly, pronominalOnly;
};

// In each row the model counts add up to 250, and so do the class counts. Moving an entry to
// another model therefore changes two numbers: one goes down and the other goes up.
const RangeCounts Ranges[] = {
    {2001, 2250,
     {{2, 194}, {3, 12}, {5, 2}, {7, 1}, {8, 3}, {9, 7}, {10, 1}, {11, 9}, {12, 1}, {17, 1}, {19, 3},
      {20, 2}, {23, 3}, {25, 1}, {26, 4}, {32, 1}, {38, 1}, {40, 1}, {41, 1}, {50, 1}, {51, 1}},
     {{0, 180}, {1, 2}, {2, 1}, {3, 66}, {8, 1}},
     22, 12, 0},
    {2251, 2500,
     {{2, 203}, {3, 14}, {4, 2}, {9, 6}, {11, 2}, {16, 2}, {17, 2}, {19, 5}, {23, 4}, {30, 1}, {32, 4},
      {35, 1}, {37, 1}, {38, 1}, {52, 1}, {53, 1}},
     {{0, 156}, {1, 2}, {3, 88}, {8, 4}},
     30, 3, 2},
    // Listed codes: faillir (3097) is listed with model 47 and stored with model 3.
    {3001, 3250,
     {{2, 203}, {3, 8}, {5, 4}, {9, 5}, {10, 1}, {11, 10}, {19, 8}, {20, 1}, {22, 1}, {23, 3}, {26, 2},
      {34, 1}, {42, 1}, {47, 1}, {62, 1}},
     {{0, 167}, {1, 2}, {3, 80}, {5, 1}},
     26, 15, 2},
    {3251, 3500,
     {{2, 191}, {3, 17}, {5, 3}, {9, 11}, {11, 5}, {16, 1}, {17, 3}, {19, 6}, {20, 1}, {22, 1}, {23, 6},
      {26, 1}, {32, 1}, {36, 1}, {56, 1}, {76, 1}},
     {{0, 188}, {1, 2}, {3, 55}, {5, 2}, {8, 2}, {9, 1}},
     19, 16, 0},
};

TEST(Entries2001to2500And3001to3500Test, ModelsClassesAndDefinitionsAreSpreadAsListed)
{
    lexicontest::EnsureLexiconLoaded();
    for (const RangeCounts& range : Ranges)
    {
        // Declared inside the loop so that each run starts from empty maps and zero counts.
        std::map<int, int> models, classes;
        int both = 0, plainOnly = 0, pronominalOnly = 0;
        for (int i = range.first; i <= range.last; ++i)
        {
            // The listed codes are counted, not the stored ones, so faillir adds to model 47 and
            // not to model 3. The subscript creates a missing key with 0 before adding, so the map
            // ends up holding just the models that were met.
            ++models[lexicontest::ListedModel(i)];
            ++classes[lexicontest::ListedClass(i)];
            const bool plain = !Definition(1, i).empty();
            const bool pronominal = !Definition(2, i).empty();
            // A true condition adds 1. The three conditions exclude one another, so an entry
            // raises at most one of the counts, and none if both definitions are empty.
            both += plain && pronominal;
            plainOnly += plain && !pronominal;
            pronominalOnly += !plain && pronominal;
        }
        // Map equality compares keys as well as counts, so a model that turns up without being
        // listed fails here too.
        EXPECT_EQ(models, range.models) << "models of " << range.first << " to " << range.last;
        EXPECT_EQ(classes, range.classes) << "classes of " << range.first << " to " << range.last;
        EXPECT_EQ(both, range.both) << range.first;
        EXPECT_EQ(plainOnly, range.plainOnly) << range.first;
        EXPECT_EQ(pronominalOnly, range.pronominalOnly) << range.first;
    }
}

// The rule runs from definition to class and not back. The run has 88 + 4 = 92 entries of class 3
// or 8 but only 30 + 2 = 32 pronominal definitions; embellir, for one, has class 8 and no
// definition.
TEST(Entries2001to2500And3001to3500Test, PronominalDefinitionsOf2251To2500GoWithPronominalClasses)
{
    lexicontest::EnsureLexiconLoaded();
    for (int i = 2251; i <= 2500; ++i)
    {
        // The pronominal row is looked at first, so an entry with both definitions, such as
        // échapper, is judged by that one. An entry with neither, such as divorcer with class 1,
        // passes through unchecked.
        if (!Definition(2, i).empty())
        {
            EXPECT_TRUE(lexicontest::ListedClass(i) == 3 || lexicontest::ListedClass(i) == 8) << i << " " << Utf8(Infinitives[i]);
        }
        else if (!Definition(1, i).empty())
        {
            EXPECT_EQ(lexicontest::ListedClass(i), 0) << i << " " << Utf8(Infinitives[i]);
        }
    }
}

// Entries whose spelling, place or codes are easy to get wrong.
struct ExpectedEntry
{
    // Index of the entry in the lexicon. The test looks up each row by this number, so the order
    // of the table has no effect; fuir (3314) stands before frire (3297).
    int verb;
    std::u16string infinitive;
    int model, usageClass;
    // Whether row 1 and row 2 hold any text; the wording itself isn't compared here.
    bool plain, pronominal;
};

// Near twins are listed side by side so that a swap shows up: dessouler and dessoûler differ by an
// accent alone, faseyer and faséyer also by model, 2 against 11.
const ExpectedEntry OddEntries[] = {
    {2001, u"désemmancher", 2, 0, false, false},
    {2048, u"déshonorer", 2, 3, false, false},
    {2049, u"déshumaniser", 2, 3, false, false},
    {2050, u"déshumidifier", 2, 0, false, false},
    {2051, u"déshydrater", 2, 0, false, false},
    {2052, u"déshydrogéner", 11, 0, false, false},
    {2053, u"désigner", 2, 3, true, true},
    {2089, u"dessaouler", 2, 0, false, false},
    {2094, u"desservir", 40, 0, false, false},
    {2099, u"dessouler", 2, 0, false, false},
    {2100, u"dessoûler", 2, 0, false, false},
    {2110, u"détaler", 2, 0, false, false},
    {2111, u"détaller", 2, 0, false, false},
    {2127, u"détoner", 2, 0, false, false},
    {2129, u"détonner", 2, 0, false, false},
    {2151, u"devancer", 19, 0, false, false},
    {2155, u"devenir", 8, 2, true, false},
    {2170, u"deviser", 2, 0, false, false},
    {2199, u"diminuer", 2, 8, true, false},
    {2208, u"disconvenir", 8, 1, false, false},
    {2220, u"disparaître", 25, 1, true, false},
    {2225, u"disputailler", 2, 0, false, false},
    {2250, u"diviser", 2, 3, true, true},
    {2251, u"divorcer", 19, 1, false, false},
    {2266, u"dormir", 52, 0, true, false},
    {2292, u"durer", 2, 0, true, false},
    {2313, u"ébouter", 2, 0, false, false},
    {2320, u"ébruiter", 2, 3, false, false},
    {2321, u"ébruter", 2, 0, false, false},
    {2337, u"échapper", 2, 8, true, true},
    {2350, u"échouer", 2, 8, true, true},
    {2355, u"éclater", 2, 8, true, true},
    {2359, u"éclore", 37, 1, false, false},
    {2362, u"écoeurer", 2, 0, false, false},
    {2380, u"écrier", 2, 3, false, true},
    {2415, u"efforcer", 19, 3, false, true},
    {2451, u"élire", 53, 0, true, false},
    {2476, u"embéguiner", 2, 0, false, false},
    {2477, u"embellir", 3, 8, false, false},
    {2500, u"embreler", 16, 0, false, false},
    {3001, u"évangéliser", 2, 0, false, false},
    {3002, u"évanouir", 3, 3, false, true},
    {3058, u"expirer", 2, 1, true, false},
    {3097, u"faillir", 47, 1, true, false},
    {3101, u"falloir", 62, 5, true, false},
    {3117, u"faseyer", 2, 0, false, false},
    {3118, u"faséyer", 11, 0, false, false},
    {3162, u"fieffer", 2, 0, false, false},
    {3163, u"fieffer", 2, 0, false, false},
    {3164, u"fienter", 2, 0, false, false},
    {3165, u"fier", 2, 3, false, true},
    {3180, u"fissionner", 2, 0, false, false},
    {3250, u"fouiner", 2, 0, false, false},
    {3251, u"fouir", 3, 0, false, false},
    {3264, u"foutre", 26, 3, false, false},
    {3270, u"fraîchir", 3, 0, false, false},
    {3314, u"fuir", 56, 0, true, false},
    {3297, u"frire", 36, 0, true, false},
    {3363, u"gazéifier", 2, 0, false, false},
    {3366, u"gazouiller", 2, 0, false, false},
    {3370, u"geler", 16, 5, true, true},
    {3373, u"gémir", 3, 1, true, false},
    {3385, u"gésir", 76, 0, true, false},
    {3395, u"glacer", 19, 5, true, true},
    {3403, u"glavioter", 2, 0, false, false},
    {3404, u"glaviotter", 2, 0, false, false},
    {3445, u"grandir", 3, 8, true, true},
    {3460, u"grêler", 2, 9, true, false},
    {3467, u"grésiller", 2, 8, false, false},
    {3485, u"grisoler", 2, 0, false, false},
    {3486, u"grisoller", 2, 0, false, false},
    {3493, u"grossir", 3, 1, true, false},
    {3500, u"guerroyer", 5, 0, false, false},
};

TEST(Entries2001to2500And3001to3500Test, EntriesThatStandOutHoldTheirPlaceAndCodes)
{
    lexicontest::EnsureLexiconLoaded();
    for (const ExpectedEntry& expected : OddEntries)
    {
        const int i = expected.verb;
        EXPECT_EQ(Utf8(Infinitives[i]), Utf8(expected.infinitive)) << i;
        EXPECT_EQ(lexicontest::ListedModel(i), expected.model) << i << " " << Utf8(expected.infinitive);
        EXPECT_EQ(lexicontest::ListedClass(i), expected.usageClass) << i << " " << Utf8(expected.infinitive);
        // The flag is compared both ways, so a definition that appears where none is listed fails
        // just like one that is missing.
        EXPECT_EQ(!Definition(1, i).empty(), expected.plain) << i << " " << Utf8(expected.infinitive);
        EXPECT_EQ(!Definition(2, i).empty(), expected.pronominal) << i << " " << Utf8(expected.infinitive);
    }
}

// Longest and shortest definition of each run, and the cells that reach them.
struct LengthBounds
{
    int first, last;
    // Lengths are sizes of UTF-16 strings, with blanks and punctuation counted: "to listen (to)"
    // has length 14.
    std::size_t shortest, longest;
    std::set<std::pair<int, int>> shortestCells, longestCells; // {verb, row}; empty: not checked
};

// The bounds are exact lengths, not round limits. The disposer text counts 104 and shares the
// maximum of its run with 2053; the fuir text counts 105. Rewording such a text means updating
// both the number and the cells.
const LengthBounds Lengths[] = {
    {2001, 2250, 9, 104, {{2155, 1}}, {{2053, 1}, {2223, 1}}},
    {2251, 2500, 8, 110, {{2381, 1}}, {{2262, 2}}},
    {3001, 3250, 15, 91, {}, {{3208, 1}}},
    {3251, 3500, 10, 105, {{3353, 2}}, {{3314, 1}}},
};

TEST(Entries2001to2500And3001to3500Test, DefinitionLengthsStayWithinTheirBounds)
{
    lexicontest::EnsureLexiconLoaded();
    for (const LengthBounds& bounds : Lengths)
    {
        // These collect the cells that meet a bound exactly. If no cell did, the set would stay
        // empty and differ from the listed one, so a bound that is too loose fails as well.
        std::set<std::pair<int, int>> shortestCells, longestCells;
        for (int i = bounds.first; i <= bounds.last; ++i)
            for (int row = 1; row <= 2; ++row)
            {
                // An absent definition has length 0 and is skipped; otherwise it would fall below
                // every minimum.
                const std::size_t length = Definition(row, i).size();
                if (length == 0)
                    continue;
                EXPECT_GE(length, bounds.shortest) << i << " row " << row << " " << Utf8(Definition(row, i));
                EXPECT_LE(length, bounds.longest) << i << " row " << row << " " << Utf8(Definition(row, i));
                if (length == bounds.shortest)
                    shortestCells.insert({i, row});
                if (length == bounds.longest)
                    longestCells.insert({i, row});
            }
        // For 3001 to 3250 no shortest cells are listed, so there 15 is checked as a lower limit
        // only.
        if (!bounds.shortestCells.empty())
        {
            EXPECT_EQ(shortestCells, bounds.shortestCells) << bounds.first;
        }
        // This comparison has no such exemption: the longest cells must be named for each run.
        EXPECT_EQ(longestCells, bounds.longestCells) << bounds.first;
    }
}

// Splits a definition into its glosses at the ", " that stand outside parentheses.
std::vector<std::u16string> Glosses(const std::u16string& text)
{
    // Starting with one empty gloss keeps back() valid from the first character on, and a text
    // without a separator comes out as a single gloss.
    std::vector<std::u16string> glosses(1);
    int depth = 0;
    for (std::size_t k = 0; k < text.size(); ++k)
    {
        const char16_t c = text[k];
        // Adds 1 for an opening parenthesis, subtracts 1 for a closing one and leaves other
        // characters at 0. Commas inside a label thus don't split: "(film, play, etc) to be on"
        // stays one gloss in the donner text.
        depth += (c == u'(') - (c == u')');
        // The size test keeps the look at the next character inside the text. A comma at the very
        // end, as in the first glisser text, is no separator and stays in its gloss: "to
        // sideslip,".
        if (depth == 0 && c == u',' && k + 1 < text.size() && text[k + 1] == u' ')
        {
            glosses.emplace_back();
            // Steps over the blank; the loop's own increment then reaches the first character of
            // the next gloss.
            ++k;
            continue;
        }
        glosses.back() += c;
    }
    return glosses;
}

struct TextRules
{
    int first, last;
    std::u16string extraCharacters;        // besides a to z, blank, apostrophe, comma and parentheses
    // Being listed here doesn't admit a character by itself; it has to be among the extra
    // characters too.
    std::u16string labelOnlyCharacters;    // allowed only inside parentheses
    std::set<std::pair<int, int>> opening; // cells that begin with a parenthesis; empty: not checked
};

// In the first three runs both strings are the same, so accented letters and the full stop may
// occur only in labels such as "(name, price, etc.)". In the last run the hyphen may stand
// anywhere.
const TextRules Rules[] = {
    {2001, 2250, u"àé.", u"àé.", {{2166, 2}, {2175, 2}, {2177, 1}, {2204, 2}, {2222, 2}, {2226, 1}, {2250, 2}}},
    {2251, 2500, u"àé.", u"àé.", {}},
    {3001, 3250, u"é.", u"é.", {}},
    {3251, 3500, u"-", u"", {}},
};

TEST(Entries2001to2500And3001to3500Test, DefinitionTextsAreListsOfGlosses)
{
    lexicontest::EnsureLexiconLoaded();
    // Cells whose text is allowed an unusual edge: a trailing blank, a trailing comma, or a
    // gloss that is a bare word rather than "to ..." or a parenthesis.
    const std::set<std::pair<int, int>> trailingBlank = {{2175, 2}};
    const std::set<std::pair<int, int>> trailingComma = {{3405, 1}};
    // The faillir text ends in the gloss "nearly", which has neither opening. A listed cell skips
    // the gloss check as a whole, so its other glosses go unchecked there too.
    const std::set<std::pair<int, int>> bareWordGloss = {{3097, 1}, {3101, 1}};

    for (const TextRules& rules : Rules)
    {
        std::set<std::pair<int, int>> opening;
        for (int i = rules.first; i <= rules.last; ++i)
            for (int row = 1; row <= 2; ++row)
            {
                const std::u16string& text = Definition(row, i);
                // This has to come before front() and back(), which are undefined on an empty
                // string.
                if (text.empty())
                    continue;
                const std::pair<int, int> cell{i, row};
                const std::string where = std::to_string(i) + " row " + std::to_string(row) + ": " + Utf8(text);
                if (text.front() == u'(')
                    opening.insert(cell);
                EXPECT_NE(text.front(), u' ') << where;
                // An equality, not a one-way check: the listed cell must end in a blank and the
                // others must not. The trailing comma is handled the same way.
                EXPECT_EQ(text.back() == u' ', trailingBlank.count(cell) == 1) << where;
                EXPECT_EQ(text.back() == u',', trailingComma.count(cell) == 1) << where;
                EXPECT_EQ(text.find(u"  "), std::u16string::npos) << where;

                int depth = 0;
                for (char16_t c : text)
                {
                    // Updated before the character is judged, so the à of "(se devoir à)" is seen
                    // at depth 1 and passes the label check below.
                    depth += (c == u'(') - (c == u')');
                    const bool plain = (c >= u'a' && c <= u'z') || c == u' ' || c == u'\'' || c == u',' ||
                                       c == u'(' || c == u')';
                    const bool extra = rules.extraCharacters.find(c) != std::u16string::npos;
                    // The cast makes the stream print a number, in hex to suit the U+ notation: é
                    // shows as U+e9.
                    EXPECT_TRUE(plain || extra) << where << " holds U+" << std::hex << int(c) << std::dec;
                    if (rules.labelOnlyCharacters.find(c) != std::u16string::npos)
                    {
                        EXPECT_GT(depth, 0) << where;
                    }
                }
                EXPECT_EQ(depth, 0) << where;

                if (bareWordGloss.count(cell))
                    continue;
                // Searching backwards from position 0 can match only at the start, so this is a
                // test for how the gloss begins.
                for (const std::u16string& gloss : Glosses(text))
                    EXPECT_TRUE(gloss.rfind(u"to ", 0) == 0 || gloss.rfind(u"(", 0) == 0)
                        << where << " gloss [" << Utf8(gloss) << "]";
            }
        if (!rules.opening.empty())
        {
            EXPECT_EQ(opening, rules.opening) << rules.first;
        }
    }
}

TEST(Entries2001to2500And3001to3500Test, EntriesStandInDictionaryOrder)
{
    lexicontest::EnsureLexiconLoaded();
    // The second fieffer sorts equal to the first.
    const std::set<int> repeats = {3163};
    // Two separate ranges, because 2500 and 3001 aren't neighbours. Starting at first + 1 keeps
    // the earlier entry of each pair inside its range: the first pair is 2001 and 2002.
    for (const auto& [first, last] : {std::pair{2001, 2500}, std::pair{3001, 3500}})
        for (int i = first + 1; i <= last; ++i)
        {
            const int order = DictionaryCompare(Infinitives[i - 1], Infinitives[i]);
            const std::string pair = Utf8(Infinitives[i - 1]) + " / " + Utf8(Infinitives[i]);
            if (repeats.count(i))
            {
                // Compares the spellings themselves, which is stricter than a tie in dictionary
                // order. A pair is known by its later index here, so 3163 stands for 3162 and
                // 3163.
                EXPECT_EQ(Infinitives[i - 1], Infinitives[i]) << i << " " << pair;
            }
            else
            {
                EXPECT_LT(order, 0) << i << " " << pair;
            }
        }
}

} // namespace
