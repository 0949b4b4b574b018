// Checks the entries 5501 to 6468 (retourner to zozoter): exact texts of the definitions
// that readers rely on, the spread of models, classes and definitions over each chunk,
// the stored order, and the near-identical infinitives.
#include "support/LexiconTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

using namespace lexicon;
using lexicontest::DictionaryCompare;
using lexicontest::Utf8;

namespace
{

// The range covers 968 entries: three chunks of 250 and a last one of 218. Last is also the end of
// the whole table, which a later test confirms against VerbCount, so a loop that reads entry i + 1
// has to stop before Last.
constexpr int First = 5501;
constexpr int Last = 6468;

// Unlike its namesake in the test of the preceding entries, this struct carries no infinitive, so
// a shifted index shows up as a wrong text. The unnamed namespace gives each test source its own
// type, and the shared name does not clash when the two are compiled separately.
struct ExactDefinition
{
    int verb;
    // 1 for the plain definition, 2 for the pronominal one; used directly as the first subscript
    // of Definitions.
    int row;
    std::u16string text;
};

// clang-format off
const ExactDefinition ExactDefinitions[] = {
    {5533, 1, u"to come back, to return, to be restored, (revenir cher) to be expensive, (revenir d'une erreur) to realize one's mistake, (revenir à) to come down to or amount to, (revenir sur) to go back over"},
    {5591, 1, u"to break, to burst, to shatter, to break off, (rompre avec) to break with "},
    {5718, 1, u"to help, to relieve, to aid, to ease"},
    {5659, 1, u"to soil, to dirty, to mess up, (reputation) to smear"},
    {5659, 2, u"to get soiled, to get dirty, to dirty oneself"},
    {5574, 2, u"(se rire de) to laugh off or make light of or to scoff at"},
    {5853, 2, u"(se souvenir de) to remember or to recall or to recollect, (se souvenir de quelqu'un ou de quelque chose) to remember someone or something"},
    {5811, 1, u"to go out, to leave, to come out, (sortir du lit) to get out of bed, to take out, (elle a sorti son mouchoir) she took out her handkerchief, (elle est sortie hier soir) she went out last night"},
    {5824, 1, u"to dirty, to muddy, to soil, to contaminate, to pollute, to taint, to ruin, to tarnish"},
    {5929, 1, u"to follow, to come after, (suivre un cours) to take a course"},
    {5929, 2, u"to follow one another, (reasoning) to be coherent"},
    {6139, 1, u"to fall, to fall down, to topple over, (tomber amoureux [amoureuse] de quelqu'un) to fall in love with someone, (tomber sur) to run into or to come across, (tomber malade) to fall sick, (faire tomber) to knock down, (laisser tomber) to drop or to let fall"},
    {6144, 1, u"to thunder, to roar, to boom"},
    {6081, 1, u"to telephone, to make a phone call, (téléphoner à quelqu'un) to telephone someone"},
    {6001, 2, u"(artist, etc.) to outlive one's fame or success, (se survivre dans ses enfants) to live on through one's children"},
    {6187, 2, u"to be translated"},
    {6259, 1, u"to cheat, to trick, (tricher sur les prix) to overcharge"},
    {6359, 1, u"(a sick person) to watch over or to sit up with, (the dead) to keep watch over, to sit or stay up, to keep watch, (veiller sur) to watch (over) or to look after, (veiller à) to see to"},
    {6278, 2, u"to make a mistake, to be mistaken, (se tromper de chemin) to take the wrong route"},
    {6291, 2, u"(il se trouve) there is or there are, to be found, to exist, to be located, (chance) to happen"},
    {6368, 2, u"(s'en venir) to come"},
};
// clang-format on

TEST(Entries5501to6468Test, QuotedDefinitionsAreStoredExactly)
{
    lexicontest::EnsureLexiconLoaded();
    for (const ExactDefinition& expected : ExactDefinitions)
    {
        const std::u16string& stored = Definitions[expected.row][expected.verb];
        // The size is compared as well as the text, because a lost trailing blank or a text cut
        // short is easier to see as two different numbers than in two long strings.
        EXPECT_EQ(stored.size(), expected.text.size()) << expected.verb << " row " << expected.row;
        EXPECT_EQ(Utf8(stored), Utf8(expected.text)) << expected.verb << " row " << expected.row;
    }
    // The trailing blank of rompre is part of the text; tomber is held whole at 255.
    EXPECT_EQ(Definitions[1][5591].size(), 74u);
    // The visible text has 73 characters and the blank makes 74. An editor or script that trims
    // line ends or strings would break this entry.
    EXPECT_EQ(Definitions[1][5591].back(), u' ');
    // No part of the text of tomber may be dropped; at 255 it is also the longest definition of
    // its chunk, which the form test relies on.
    EXPECT_EQ(Definitions[1][6139].size(), 255u);
}

// Expected tallies for one chunk. The four definition counts exclude one another, so they add up
// to the chunk size directly: 17 + 9 + 0 + 224 = 250 for chunk 23 and 17 + 15 + 0 + 186 = 218 for
// chunk 26. The models and the classes add up to the same totals.
struct ChunkSpread
{
    // Used in failure messages alone; the entries are selected by first and last.
    int number;
    int first, last;
    std::map<int, int> models;  // model -> entries
    std::map<int, int> classes; // class -> entries
    int both, plainOnly, pronominalOnly, neither;
};

// clang-format off
const ChunkSpread Spreads[] = {
    {23, 5501, 5750,
     {{2, 186}, {3, 21}, {5, 2}, {8, 1}, {9, 2}, {10, 1}, {11, 7}, {12, 1}, {17, 1}, {19, 6}, {20, 1}, {21, 1},
      {23, 2}, {26, 2}, {28, 1}, {35, 1}, {38, 2}, {40, 1}, {42, 1}, {45, 1}, {48, 1}, {50, 1}, {58, 1}, {60, 1},
      {71, 1}, {72, 1}, {73, 1}, {74, 1}, {78, 1}},
     {{0, 192}, {3, 52}, {4, 1}, {6, 2}, {9, 1}, {13, 2}},
     17, 9, 0, 224},
    {24, 5751, 6000,
     {{2, 195}, {3, 6}, {4, 1}, {5, 1}, {6, 1}, {8, 4}, {9, 7}, {10, 1}, {11, 6}, {16, 1}, {17, 6}, {19, 3},
      {21, 1}, {23, 3}, {26, 3}, {27, 1}, {32, 1}, {35, 1}, {36, 1}, {38, 1}, {42, 1}, {45, 1}, {48, 1}, {69, 1},
      {73, 1}, {75, 1}},
     {{0, 207}, {1, 2}, {2, 1}, {3, 36}, {4, 1}, {5, 1}, {6, 1}, {14, 1}},
     11, 8, 1, 230},
    {25, 6001, 6250,
     {{2, 209}, {3, 9}, {5, 1}, {8, 1}, {9, 3}, {10, 1}, {11, 7}, {15, 1}, {19, 5}, {20, 1}, {21, 1}, {23, 2},
      {25, 1}, {26, 5}, {35, 1}, {38, 1}, {71, 1}},
     {{0, 195}, {1, 2}, {2, 1}, {3, 48}, {4, 1}, {8, 1}, {9, 2}},
     15, 8, 0, 227},
    {26, 6251, 6468,
     {{2, 175}, {3, 8}, {5, 5}, {8, 1}, {9, 8}, {11, 7}, {19, 2}, {23, 3}, {26, 1}, {28, 1}, {32, 1}, {43, 1},
      {50, 1}, {58, 1}, {60, 1}, {71, 1}, {72, 1}},
     {{0, 169}, {3, 42}, {4, 1}, {6, 1}, {8, 1}, {9, 3}, {13, 1}},
     17, 15, 0, 186},
};
// clang-format on

TEST(Entries5501to6468Test, EachChunkHasItsSpreadOfModelsClassesAndDefinitions)
{
    lexicontest::EnsureLexiconLoaded();
    for (const ChunkSpread& chunk : Spreads)
    {
        std::map<int, int> models, classes;
        int both = 0, plainOnly = 0, pronominalOnly = 0, neither = 0;
        for (int i = chunk.first; i <= chunk.last; ++i)
        {
            // Missing keys start at 0, so the maps hold just the codes that occur, and an
            // unexpected code makes the map comparison below fail as surely as a wrong count.
            ++models[lexicontest::ListedModel(i)];
            ++classes[lexicontest::ListedClass(i)];
            const bool plain = !Definitions[1][i].empty();
            const bool pronominal = !Definitions[2][i].empty();
            // Each entry satisfies exactly one of these four conditions and raises one counter by
            // 1.
            both += plain && pronominal;
            plainOnly += plain && !pronominal;
            pronominalOnly += !plain && pronominal;
            neither += !plain && !pronominal;
        }
        EXPECT_EQ(models, chunk.models) << "chunk " << chunk.number;
        EXPECT_EQ(classes, chunk.classes) << "chunk " << chunk.number;
        EXPECT_EQ(both, chunk.both) << "chunk " << chunk.number;
        EXPECT_EQ(plainOnly, chunk.plainOnly) << "chunk " << chunk.number;
        EXPECT_EQ(pronominalOnly, chunk.pronominalOnly) << "chunk " << chunk.number;
        EXPECT_EQ(neither, chunk.neither) << "chunk " << chunk.number;
    }
    // souvenir is the only entry of the range with a pronominal definition and no plain one.
    EXPECT_TRUE(Definitions[1][5853].empty());
    // Together with the single pronominalOnly entry in chunk 24 and the zeros in the other chunks,
    // these two checks identify that entry as souvenir.
    EXPECT_FALSE(Definitions[2][5853].empty());
}

TEST(Entries5501to6468Test, StoredOrderIsDictionaryOrder)
{
    lexicontest::EnsureLexiconLoaded();
    // The two saillir sort equal; every other entry sorts before its successor.
    for (int i = First - 1; i < Last; ++i)
    {
        const int order = DictionaryCompare(Infinitives[i], Infinitives[i + 1]);
        const std::string pair =
            std::to_string(i) + " " + Utf8(Infinitives[i]) + " / " + Utf8(Infinitives[i + 1]);
        if (i == 5653)
            EXPECT_EQ(Infinitives[i], Infinitives[i + 1]) << pair;
        else
            EXPECT_LT(order, 0) << pair;
    }
    EXPECT_EQ(Utf8(Infinitives[6210]), "transhumer");
    EXPECT_EQ(Utf8(Infinitives[6227]), "transposer");
    EXPECT_EQ(Utf8(Infinitives[5904]), "subordonner");
}

// An entry identified by index with its spelling and both codes. For saillir the model is what
// tells the two entries apart: 28 at 5653 and 3 at 5654, with class 13 for both.
struct NamedEntry
{
    int verb;
    std::u16string infinitive;
    int model, usageClass;
};

// Chunk ends, near-identical infinitives and entries whose codes set them apart.
// clang-format off
const NamedEntry NamedEntries[] = {
    {5501, u"retourner", 2, 6},
    {5750, u"sextupler", 2, 0},
    {5584, u"roder", 2, 0},
    {5585, u"rôder", 2, 0},
    {5653, u"saillir", 28, 13},
    {5654, u"saillir", 3, 13},
    {5728, u"sembler", 2, 9},
    {5729, u"semer", 17, 0},
    {5733, u"seoir", 78, 0},
    {5749, u"sevrer", 2, 0},
    {5751, u"sexualiser", 2, 0},
    {5752, u"shampooingner", 2, 0},
    {5753, u"shampouiner", 2, 0},
    {5812, u"soubattre", 4, 0},
    {5826, u"soûler", 2, 3},
    {5829, u"soumettre", 21, 3},
    {5838, u"sourire", 73, 0},
    {5846, u"sous-tendre", 26, 0},
    {5917, u"suçoter", 2, 0},
    {5926, u"suifer", 2, 0},
    {5927, u"suiffer", 2, 0},
    {5991, u"surprendre", 27, 3},
    {5996, u"surseoir", 75, 0},
    {6000, u"survenir", 8, 2},
    {6001, u"survivre", 71, 4},
    {6026, u"tacher", 2, 3},
    {6027, u"tâcher", 2, 0},
    {6055, u"tarauder", 2, 0},
    {6056, u"tarder", 2, 9},
    {6057, u"tarer", 2, 0},
    {6068, u"taveler", 23, 3},
    {6069, u"taveller", 2, 0},
    {6124, u"tirebouchonner", 2, 0},
    {6125, u"tire-bouchonner", 2, 0},
    {6216, u"translitérer", 11, 0},
    {6217, u"translittérer", 11, 0},
    {6250, u"trépider", 2, 0},
    {6251, u"trépigner", 2, 0},
    {6265, u"trimbaler", 2, 3},
    {6266, u"trimballer", 2, 3},
    {6314, u"tyranniser", 2, 0},
    {6448, u"vousoyer", 5, 3},
    {6449, u"voussoyer", 5, 3},
    {6451, u"vouvoyer", 5, 3},
    {6468, u"zozoter", 2, 0},
};
// clang-format on

TEST(Entries5501to6468Test, NearIdenticalInfinitivesAreSeparateEntries)
{
    lexicontest::EnsureLexiconLoaded();
    for (const NamedEntry& entry : NamedEntries)
    {
        // Spelling, model and class are checked with EXPECT, so one wrong code does not hide the
        // others of the same entry.
        EXPECT_EQ(Utf8(Infinitives[entry.verb]), Utf8(entry.infinitive)) << entry.verb;
        EXPECT_EQ(lexicontest::ListedModel(entry.verb), entry.model) << entry.verb;
        EXPECT_EQ(lexicontest::ListedClass(entry.verb), entry.usageClass) << entry.verb;
    }
    // Compared as stored, without conversion: the accent alone must keep roder and rôder, and
    // likewise tacher and tâcher, distinct.
    EXPECT_NE(Infinitives[5584], Infinitives[5585]);
    EXPECT_NE(Infinitives[6026], Infinitives[6027]);
    // Neither entry of these three pairs has a definition, so a lookup cannot tell them apart by
    // their meaning, just by index, spelling or codes.
    for (int verb : {5653, 5654, 6124, 6125, 5584, 5585})
        EXPECT_TRUE(Definitions[1][verb].empty() && Definitions[2][verb].empty()) << verb;
    // Ties the range to the end of the table. If entries are appended, this line fails and shows
    // that Last and the last chunk need extending.
    EXPECT_EQ(VerbCount, Last);
}

TEST(Entries5501to6468Test, RareModelsBelongOnlyToTheirVerbs)
{
    lexicontest::EnsureLexiconLoaded();
    // model -> the only indexes of the whole table that may hold it
    const std::map<int, std::set<int>> rareModels = {
        {69, {4710, 5929}}, // poursuivre, suivre
        {73, {5574, 5838}}, // rire, sourire
        {75, {5996}},       // surseoir
        {78, {5733}},       // seoir
    };
    // Two directions are checked for each model. The first loop scans the whole table and rejects
    // any holder that is not listed; the second makes sure that the listed verbs do have the
    // model, since the scan alone would pass if nobody had it.
    for (const auto& [model, holders] : rareModels)
    {
        for (int i = 1; i <= VerbCount; ++i)
            if (lexicontest::ListedModel(i) == model)
            {
                EXPECT_TRUE(holders.count(i)) << i << " " << Utf8(Infinitives[i]) << " model " << model;
            }
        for (int i : holders)
            if (i >= First)
            {
                EXPECT_EQ(lexicontest::ListedModel(i), model) << i;
            }
    }
}

TEST(Entries5501to6468Test, InfinitivesAreSingleLowerCaseWords)
{
    lexicontest::EnsureLexiconLoaded();
    // à is not in this set, although the test of the preceding range needs it for "ressortir à";
    // here an infinitive containing it would fail.
    const std::u16string accentedLetters = u"âçéêîôû";
    // The infinitives with exactly one hyphen. A hyphen is accepted as a character anywhere in the
    // loop below, so it is the later count that confines it to these ten.
    const std::set<int> hyphenated = {5839, 5841, 5842, 5843, 5844, 5845, 5846, 5847, 5849, 6125};
    // Counts every infinitive of the whole table, not just of this range, so that a word repeated
    // from an earlier entry is found too. Empty entries are not counted.
    std::map<std::u16string, int> seen;
    for (int i = 1; i <= VerbCount; ++i)
        if (!Infinitives[i].empty())
            ++seen[Infinitives[i]];
    for (int i = First; i <= Last; ++i)
    {
        const std::u16string& word = Infinitives[i];
        int hyphens = 0;
        for (char16_t c : word)
        {
            hyphens += c == u'-';
            EXPECT_TRUE((c >= u'a' && c <= u'z') || accentedLetters.find(c) != std::u16string::npos ||
                        c == u'-')
                << i << " " << Utf8(word);
        }
        // count() on a set gives 0 or 1, so a listed word must have one hyphen and any other word
        // none; a second hyphen fails as well.
        EXPECT_EQ(hyphens, hyphenated.count(i) ? 1 : 0) << i << " " << Utf8(word);
        // || binds tighter than the conditional operator, so the two saillir entries expect 2 and
        // all others 1. An empty infinitive also fails here: it was skipped while counting, so the
        // lookup creates it with 0.
        EXPECT_EQ(seen[word], i == 5653 || i == 5654 ? 2 : 1) << i << " " << Utf8(word);
    }
    struct Lengths
    {
        int first, last;
        std::size_t longest, shortest; // shortest 0: not checked
    };
    for (const Lengths& chunk : {Lengths{5501, 5750, 13, 4}, Lengths{5751, 6000, 14, 4},
                                 Lengths{6001, 6250, 16, 0}, Lengths{6251, 6468, 14, 4}})
    {
        // The start value only has to exceed the length of every infinitive; the longest here has
        // 16 characters.
        std::size_t longest = 0, shortest = 100;
        for (int i = chunk.first; i <= chunk.last; ++i)
        {
            longest = std::max(longest, Infinitives[i].size());
            shortest = std::min(shortest, Infinitives[i].size());
        }
        EXPECT_EQ(longest, chunk.longest) << chunk.first;
        // The chunk starting at 6001 has 0 in the table and skips this check. Comparing it would
        // fail, as no word of that chunk is meant to be empty.
        if (chunk.shortest != 0)
        {
            EXPECT_EQ(shortest, chunk.shortest) << chunk.first;
        }
    }
    // Spells out words that reach the maxima above: transsubstantier with 16 letters in the third
    // chunk and sous-alimenter with 14 characters, hyphen included, in the second.
    EXPECT_EQ(Utf8(Infinitives[6228]), "transsubstantier");
    EXPECT_EQ(Utf8(Infinitives[5839]), "sous-alimenter");
}

TEST(Entries5501to6468Test, DefinitionsKeepTheirForm)
{
    lexicontest::EnsureLexiconLoaded();
    const std::u16string allowed = u"abcdefghijklmnopqrstuvwxyz '()[],;.-/+=àâçèéêô";
    const std::u16string newYear = u"New Year";
    std::size_t longestPronominal = 0;
    for (int i = First; i <= Last; ++i)
    {
        // souvenir is the one permitted case of a pronominal text without a plain one.
        if (!Definitions[2][i].empty() && i != 5853)
        {
            EXPECT_FALSE(Definitions[1][i].empty()) << i << " has a pronominal definition only";
        }
        // Gathered over the whole range for the comparison with voiler at the end; empty texts add
        // 0 and do no harm.
        longestPronominal = std::max(longestPronominal, Definitions[2][i].size());
        for (int row = 1; row <= 2; ++row)
        {
            // A copy, because the capitals are replaced below and the test must not alter the
            // shared table.
            std::u16string text = Definitions[row][i];
            if (text.empty())
                continue;
            // Put together before the replacement, so that a failure shows the text as it is
            // stored.
            const std::string where = std::to_string(i) + " row " + std::to_string(row) + ": " + Utf8(text);
            EXPECT_NE(text.front(), u' ') << where;
            EXPECT_EQ(text.find(u"  "), std::u16string::npos) << where;
            // An equality of two conditions: the plain text of rompre must end in a blank and no
            // other text may.
            EXPECT_EQ(text.back() == u' ', i == 5591 && row == 1) << where;
            const auto capitals = text.find(newYear);
            // The capitals are required in row 2 of entry 5823 and forbidden everywhere else.
            EXPECT_EQ(capitals != std::u16string::npos, i == 5823 && row == 2) << where;
            // The lower-case form has the same length and passes the character check below. Only
            // the first occurrence is replaced, so any further capital in the text is still
            // reported.
            if (capitals != std::u16string::npos)
                text.replace(capitals, newYear.size(), u"new year");
            for (char16_t c : text)
                EXPECT_NE(allowed.find(c), std::u16string::npos) << where;
        }
    }
    // Longest texts: revenir in chunk 23, sortir in 24, tomber then tourner in 25, veiller in 26.
    struct Longest
    {
        int first, last, verb;
        std::size_t length;
    };
    for (const Longest& chunk : {Longest{5501, 5750, 5533, 193}, Longest{5751, 6000, 5811, 192},
                                 Longest{6001, 6250, 6139, 255}, Longest{6251, 6468, 6359, 183}})
    {
        EXPECT_EQ(Definitions[1][chunk.verb].size(), chunk.length) << chunk.verb;
        // Every other text of the chunk must be strictly shorter, so the maximum has a single
        // holder. The condition leaves out row 1 of the verb itself; its row 2 is compared like
        // the rest.
        for (int i = chunk.first; i <= chunk.last; ++i)
            for (int row = 1; row <= 2; ++row)
                if (i != chunk.verb || row != 1)
                {
                    EXPECT_LT(Definitions[row][i].size(), chunk.length) << i << " row " << row;
                }
    }
    EXPECT_EQ(Definitions[1][6174].size(), 216u); // tourner, second to tomber
    // Just the plain definitions are compared with 216; the pronominal ones of this chunk are
    // bounded by 255 in the loop above.
    for (int i = 6001; i <= 6250; ++i)
        if (i != 6139 && i != 6174)
        {
            EXPECT_LT(Definitions[1][i].size(), 216u) << i;
        }
    // States that no pronominal text of the range is longer than that of voiler; another of equal
    // length would be accepted.
    EXPECT_EQ(Definitions[2][6433].size(), longestPronominal); // voiler
}

TEST(Entries5501to6468Test, PronominalDefinitionsOfTheLastChunkBelongToPronominalClasses)
{
    lexicontest::EnsureLexiconLoaded();
    std::map<int, int> classes;
    for (int i = 6251; i <= Last; ++i)
        if (!Definitions[2][i].empty())
            ++classes[lexicontest::ListedClass(i)];
    // The 17 entries counted here match the 17 with both definitions in chunk 26. Class 3 has 42
    // entries in that chunk but just 14 with a pronominal text, so the class does not guarantee
    // one. The extra parentheses keep the commas inside the braces from being read as separators
    // of macro arguments.
    EXPECT_EQ(classes, (std::map<int, int>{{3, 14}, {4, 1}, {6, 1}, {8, 1}}));
    // Chunk 26 has a single entry in each of the classes 4, 6 and 8, so these three lines name the
    // verbs behind the counts of 1 above.
    EXPECT_EQ(lexicontest::ListedClass(6447), 4); // vouloir
    EXPECT_EQ(lexicontest::ListedClass(6368), 6); // venir
    EXPECT_EQ(lexicontest::ListedClass(6401), 8); // vieillir
}

} // namespace
