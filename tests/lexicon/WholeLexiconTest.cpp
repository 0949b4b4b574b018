// Facts about the whole lexicon once loaded: its size, definitions, codes, characters, stored
// order with its known departures, duplicates, and which infinitives the prefix index finds.
#include "support/LexiconTestSupport.h"
#include "lexicon/PrefixIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string_view>
#include <vector>

using namespace lexicon;
using lexicontest::DictionaryCompare;
using lexicontest::EnsureLexiconLoaded;
using lexicontest::Utf8;

// Verbs are numbered from 1, which leaves index 0 free to mean "no verb", as MatchTypedInfinitive
// uses it.
TEST(WholeLexiconTest, HoldsEveryVerbWithElementZeroEmpty)
{
    // The tests here each load the table themselves, so one can run alone or in any order. The
    // call must come before any loop over VerbCount: while that is still 0, such a loop would
    // check nothing.
    EnsureLexiconLoaded();
    EXPECT_EQ(VerbCount, 6468);
    EXPECT_EQ(Utf8(Infinitives[1]), "abaisser");
    EXPECT_EQ(Utf8(Infinitives[6468]), "zozoter");
    EXPECT_EQ(Infinitives[0], u"");
    EXPECT_EQ(VerbCodes[1][0], 0);
    EXPECT_EQ(VerbCodes[2][0], 0);
    // Row 0 of both tables is blank for each index, element 0 included; definitions and codes sit
    // in rows 1 and 2.
    for (int i = 0; i <= VerbCount; ++i)
    {
        ASSERT_EQ(Definitions[0][i], u"") << i;
        ASSERT_EQ(VerbCodes[0][i], 0) << i;
    }
}

TEST(WholeLexiconTest, DefinitionCounts)
{
    EnsureLexiconLoaded();
    int plain = 0, pronominal = 0, both = 0, none = 0;
    std::vector<std::u16string> pronominalOnly;
    for (int i = 1; i <= VerbCount; ++i)
    {
        // Row 1 holds the plain definition and row 2 the pronominal one; an empty text means the
        // verb has none.
        const bool p = !Definitions[1][i].empty(), q = !Definitions[2][i].empty();
        plain += p;
        pronominal += q;
        both += p && q;
        none += !p && !q;
        if (q && !p)
            pronominalOnly.push_back(Infinitives[i]);
    }
    // The four totals are tied together: 860 + 569 - 554 = 875 verbs have some definition, and 875
    // + 5593 = 6468. A definition added or removed therefore changes at least two of them.
    EXPECT_EQ(plain, 860);
    EXPECT_EQ(pronominal, 569);
    EXPECT_EQ(both, 554);
    EXPECT_EQ(none, 5593);
    // These are the 569 - 554 = 15 verbs with only a pronominal definition, in index order. That
    // order ignores accents, so écrier stands between agenouiller and efforcer.
    const std::vector<std::u16string> expected = {u"abstenir", u"acharner", u"agenouiller", u"écrier", u"efforcer",
                                                  u"emparer",  u"empresser", u"enfuir",    u"envoler", u"évanouir",
                                                  u"fier",     u"méfier",    u"méprendre", u"réfugier", u"souvenir"};
    EXPECT_EQ(pronominalOnly, expected);
}

// The listed models: how many verbs each has and its first verb. These are the entries' own
// codes; where the whole-table summary counts otherwise (models 2, 4, 5, 9, 19, 20, 23) the
// entries' counts stand.
TEST(WholeLexiconTest, ModelsWithTheirCountsAndFirstVerbs)
{
    EnsureLexiconLoaded();
    struct ModelFacts
    {
        int model;
        int count;
        std::u16string firstVerb;
    };
    // The counts add up to 6468, so moving a verb to another model means changing two rows. A
    // firstVerb is the one with the lowest index, not the most common.
    const ModelFacts expected[] = {
    {1, 1, u"aller"},
    {2, 4957, u"abaisser"},
    {3, 328, u"abasourdir"},
    {4, 11, u"abattre"},
    {5, 55, u"aboyer"},
    {6, 11, u"abréger"},
    {7, 3, u"absoudre"},
    {8, 28, u"abstenir"},
    {9, 185, u"abroger"},
    {10, 9, u"abstraire"},
    {11, 206, u"accéder"},
    {12, 8, u"accourir"},
    {13, 4, u"accroître"},
    {14, 3, u"accueillir"},
    {15, 6, u"aurifier"},
    {16, 20, u"aciseler"},
    {17, 40, u"achever"},
    {18, 5, u"acquérir"},
    {19, 117, u"acquiescer"},
    {20, 32, u"adjoindre"},
    {21, 17, u"admettre"},
    {22, 11, u"acheter"},
    {23, 126, u"agneler"},
    {24, 6, u"apercevoir"},
    {25, 11, u"apparaître"},
    {26, 55, u"appendre"},
    {27, 12, u"apprendre"},
    {28, 4, u"assaillir"},
    {29, 2, u"asseoir"},
    {30, 2, u"boire"},
    {31, 1, u"avoir"},
    {32, 31, u"balayer"},
    {33, 3, u"bouillir"},
    {34, 4, u"conclure"},
    {35, 12, u"circonscrire"},
    {36, 5, u"circoncire"},
    {37, 4, u"clore"},
    {38, 27, u"conduire"},
    {39, 1, u"consentir"},
    {40, 3, u"desservir"},
    {41, 7, u"contredire"},
    {42, 7, u"contrefaire"},
    {43, 2, u"convaincre"},
    {44, 3, u"coudre"},
    {45, 10, u"couvrir"},
    {46, 2, u"croire"},
    {47, 3, u"dépourvoir"},
    {48, 11, u"démentir"},
    {49, 2, u"dépecer"},
    {50, 3, u"dévêtir"},
    {51, 2, u"devoir"},
    {52, 3, u"dormir"},
    {53, 4, u"élire"},
    {54, 3, u"émoudre"},
    {55, 3, u"émouvoir"},
    {56, 2, u"enfuir"},
    {57, 2, u"entre-haïr"},
    {58, 4, u"entrevoir"},
    {59, 2, u"envoyer"},
    {60, 4, u"équivaloir"},
    {61, 1, u"être"},
    {62, 1, u"falloir"},
    {65, 1, u"mourir"},
    {66, 1, u"naître"},
    {67, 2, u"paître"},
    {68, 2, u"pleuvoir"},
    {69, 2, u"poursuivre"},
    {70, 1, u"pouvoir"},
    {71, 3, u"revivre"},
    {72, 2, u"revouloir"},
    {73, 2, u"rire"},
    {74, 1, u"savoir"},
    {75, 1, u"surseoir"},
    {76, 1, u"gésir"},
    {77, 1, u"bruire"},
    {78, 1, u"seoir"},
    };
    std::map<int, int> counts;
    std::map<int, std::u16string> firsts;
    for (int i = 1; i <= VerbCount; ++i)
    {
        // The listed code is read, not the stored one. Aurifier (447) is stored with model 2 but
        // counted under 15, where it is also the first verb; counting stored codes would break
        // both rows.
        const int model = lexicontest::ListedModel(i);
        // The map creates a missing count as 0, so the old value is 0 just once per model, at its
        // lowest index.
        if (counts[model]++ == 0)
            firsts[model] = Infinitives[i];
    }
    // The size must be checked before the loop below, because counts[m.model] would insert a model
    // that no verb has. A model that is not in the table shows up here.
    EXPECT_EQ(counts.size(), std::size(expected));
    for (const ModelFacts& m : expected)
    {
        EXPECT_EQ(counts[m.model], m.count) << "model " << m.model;
        EXPECT_EQ(Utf8(firsts[m.model]), Utf8(m.firstVerb)) << "model " << m.model;
    }
    // Models 63 and 64 have no verbs. The count call looks them up without inserting them.
    EXPECT_EQ(counts.count(63) + counts.count(64), 0u);
}

TEST(WholeLexiconTest, UsageClassCounts)
{
    EnsureLexiconLoaded();
    std::map<int, int> counts;
    for (int i = 1; i <= VerbCount; ++i)
        ++counts[lexicontest::ListedClass(i)];
    // These counts also add up to 6468. They are of listed classes, so croître and obtenir fall
    // under 2 although both are stored with 0. Comparing whole maps also makes an unexpected class
    // fail.
    const std::map<int, int> expected = {{0, 4600}, {1, 34}, {2, 23}, {3, 1734}, {4, 13}, {5, 4},
                                         {6, 8},    {7, 2},  {8, 18}, {9, 22},   {10, 1}, {11, 1},
                                         {12, 1},   {13, 3}, {14, 2}, {15, 1},   {16, 1}};
    EXPECT_EQ(counts, expected);
}

TEST(WholeLexiconTest, CorrectedEntriesHoldTheCodesThatConjugateThemRightly)
{
    EnsureLexiconLoaded();
    for (const lexicontest::CorrectedCode& c : lexicontest::CorrectedCodes)
    {
        // The corrections are keyed by index, so this fails if an entry is inserted or removed
        // ahead of them and the codes would land on another verb.
        EXPECT_EQ(Utf8(Infinitives[c.index]), Utf8(c.infinitive)) << c.index;
        EXPECT_EQ(ConjugationModel(c.index), c.storedModel) << Utf8(c.infinitive);
        EXPECT_EQ(UsageClass(c.index), c.storedClass) << Utf8(c.infinitive);
        // A row must change the model, the class or both: croître keeps model 13 and changes only
        // its class, from 2 to 0. A row that changes neither corrects nothing.
        EXPECT_TRUE(c.listedModel != c.storedModel || c.listedClass != c.storedClass) << Utf8(c.infinitive);
    }
}

TEST(WholeLexiconTest, StoredOrderIsDictionaryOrderButForTheKnownDepartures)
{
    EnsureLexiconLoaded();
    // The index of each entry that sorts after the one that follows it.
    const std::set<int> departures = {145,  367,  616,  840,  980,  1666, 2813,
                                      2843, 4274, 4379, 4435, 4984, 5085};
    std::set<int> found;
    // The loop stops one short of VerbCount because it reads the entry after i. Only a result
    // above 0 counts, so equal neighbours such as caner at 838 and 839 are no departure.
    for (int i = 1; i < VerbCount; ++i)
        if (DictionaryCompare(Infinitives[i], Infinitives[i + 1]) > 0)
            found.insert(i);
    // The sets must be equal, so a newly misplaced entry fails, and so does putting a known one in
    // its proper place without updating the list.
    EXPECT_EQ(found, departures);

    // The tie rules, on pairs that differ only by accents or a hyphen.
    for (auto [first, second] : {std::pair{390, 391}, {725, 726}, {4494, 4495}, {1259, 1260}})
        EXPECT_LT(DictionaryCompare(Infinitives[first], Infinitives[second]), 0) << first;
}

// Verbs whose spelling is easy to get wrong by a letter or an accent, at their places in the
// stored order: each is the only entry spelled so, and typed in full it selects that entry.
TEST(WholeLexiconTest, VerbsEasilyMisspelledHoldTheirDictionarySpelling)
{
    EnsureLexiconLoaded();
    struct Entry
    {
        int index;
        std::u16string infinitive;
    };
    // clang-format off
    const Entry entries[] = {
        {247, u"amenuiser"},      {736, u"brigander"},       {778, u"buvoter"},        {1061, u"classifier"},
        {1084, u"coaguler"},      {2049, u"déshumaniser"},   {2050, u"déshumidifier"}, {2051, u"déshydrater"},
        {2052, u"déshydrogéner"}, {2151, u"devancer"},       {2155, u"devenir"},       {2170, u"deviser"},
        {2225, u"disputailler"},  {2313, u"ébouter"},        {2476, u"embéguiner"},    {3180, u"fissionner"},
        {3363, u"gazéifier"},     {3366, u"gazouiller"},     {3649, u"inaugurer"},     {4085, u"mentionner"},
        {4094, u"mésallier"},     {4514, u"pensionner"},     {4565, u"photographier"}, {4698, u"potasser"},
        {4714, u"praliner"},      {4862, u"rabougrir"},      {4969, u"ratatiner"},     {5165, u"refaçonner"},
        {5271, u"remballer"},     {5437, u"réséquer"},       {5903, u"subodorer"},     {5990, u"surplomber"},
        {6210, u"transhumer"},    {6223, u"transpercer"},    {6227, u"transposer"},    {6314, u"tyranniser"},
    };
    // clang-format on
    for (const Entry& e : entries)
    {
        EXPECT_EQ(Utf8(Infinitives[e.index]), Utf8(e.infinitive)) << e.index;
        // Being unique matters for the next check: the match returns the first entry with a
        // spelling, so an earlier duplicate would give another index.
        EXPECT_EQ(std::count(Infinitives.begin(), Infinitives.end(), e.infinitive), 1) << Utf8(e.infinitive);
        EXPECT_EQ(MatchTypedInfinitive(e.infinitive), e.index) << Utf8(e.infinitive);
    }
}

TEST(WholeLexiconTest, DuplicatedInfinitivesAreSeparateEntries)
{
    EnsureLexiconLoaded();
    // Grouping by spelling finds duplicates that are not neighbours, such as canner at 840 and
    // 842. Indexes are added in rising order, so each list is already sorted for the comparison.
    std::map<std::u16string, std::vector<int>> byInfinitive;
    for (int i = 1; i <= VerbCount; ++i)
        byInfinitive[Infinitives[i]].push_back(i);
    std::map<std::u16string, std::vector<int>> duplicated;
    for (const auto& [infinitive, indexes] : byInfinitive)
        if (indexes.size() > 1)
            duplicated[infinitive] = indexes;
    const std::map<std::u16string, std::vector<int>> expected = {{u"caner", {838, 839}},
                                                                 {u"canner", {840, 842}},
                                                                 {u"fieffer", {3162, 3163}},
                                                                 {u"illusionner", {3613, 3614}},
                                                                 {u"saillir", {5653, 5654}}};
    EXPECT_EQ(duplicated, expected);
    // The two saillir entries conjugate differently: 5653 follows the model of assaillir and 5654
    // that of abasourdir. Merging them would lose one conjugation.
    EXPECT_EQ(ConjugationModel(5653), 28);
    EXPECT_EQ(ConjugationModel(5654), 3);
    // None of the ten duplicated entries has a definition in either row.
    for (int i : {838, 839, 840, 842, 3162, 3163, 3613, 3614, 5653, 5654})
        EXPECT_TRUE(Definitions[1][i].empty() && Definitions[2][i].empty()) << i;
}

TEST(WholeLexiconTest, LongestAndShortestTexts)
{
    EnsureLexiconLoaded();
    // The start value of 100 only has to exceed the shortest length; the first verb already
    // replaces it.
    std::size_t longest = 0, shortest = 100;
    std::vector<std::u16string> shortestOnes;
    for (int i = 1; i <= VerbCount; ++i)
    {
        longest = std::max(longest, Infinitives[i].size());
        shortest = std::min(shortest, Infinitives[i].size());
    }
    // A second pass is needed because the minimum is known only once the first has ended.
    for (int i = 1; i <= VerbCount; ++i)
        if (Infinitives[i].size() == shortest)
            shortestOnes.push_back(Infinitives[i]);
    EXPECT_EQ(longest, 19u);
    EXPECT_EQ(Utf8(Infinitives[1232]), "constitutionnaliser");
    EXPECT_EQ(shortest, 4u);
    EXPECT_EQ(shortestOnes.size(), 25u);

    std::size_t longestPlain = 0, longestPronominal = 0;
    int longestPlainAt = 0, longestPronominalAt = 0;
    std::vector<std::pair<int, int>> endInBlank;
    for (int i = 1; i <= VerbCount; ++i)
    {
        // The strict comparison keeps the lowest index when two definitions are equally long,
        // which makes the expected positions definite.
        if (Definitions[1][i].size() > longestPlain)
            longestPlain = Definitions[1][i].size(), longestPlainAt = i;
        if (Definitions[2][i].size() > longestPronominal)
            longestPronominal = Definitions[2][i].size(), longestPronominalAt = i;
        // Some definitions are stored with a blank at the end. They are recorded as row and index,
        // so trimming the texts on loading would empty this list.
        for (int row = 1; row <= 2; ++row)
            if (!Definitions[row][i].empty() && Definitions[row][i].back() == u' ')
                endInBlank.push_back({row, i});
    }
    EXPECT_EQ(longestPlain, 255u);
    EXPECT_EQ(longestPlainAt, 6139); // tomber, square brackets and all
    EXPECT_NE(Definitions[1][6139].find(u'['), std::u16string::npos);
    EXPECT_EQ(longestPronominal, 156u);
    EXPECT_EQ(longestPronominalAt, 6433); // voiler
    // The pairs were collected by index, so {2, 1455} came before {1, 2826}. Sorting puts row 1
    // first, as in the expected list.
    std::sort(endInBlank.begin(), endInBlank.end());
    const std::vector<std::pair<int, int>> blanks = {{1, 2826}, {1, 5591}, {2, 1455}, {2, 2175}, {2, 3740}};
    EXPECT_EQ(endInBlank, blanks);
}

TEST(WholeLexiconTest, TextsUseOnlyTheirCharacterSets)
{
    EnsureLexiconLoaded();
    // The two sets differ: only infinitives may contain ë, î, ï, û or ü, and only definitions may
    // contain brackets, digits-free signs such as + and =, and punctuation like commas and full
    // stops.
    const std::u16string_view infinitiveLetters = u"abcdefghijklmnopqrstuvwxyzàâçéêîïôûü-' ";
    const std::u16string_view definitionLetters = u"abcdefghijklmnopqrstuvwxyzàâçèéêô '()[],;.-/+=";
    int hyphens = 0, apostrophes = 0;
    for (int i = 1; i <= VerbCount; ++i)
    {
        const std::u16string& infinitive = Infinitives[i];
        for (char16_t c : infinitive)
            ASSERT_NE(infinitiveLetters.find(c), std::u16string_view::npos) << i << " " << Utf8(infinitive);
        // Each find gives true or false, so these count infinitives that contain the character,
        // not its occurrences.
        hyphens += infinitive.find(u'-') != std::u16string::npos;
        apostrophes += infinitive.find(u'\'') != std::u16string::npos;
        // Comparing two conditions checks both directions: entry 5464 must contain a blank, and no
        // other entry may. The line for ü works the same way with 1361.
        EXPECT_EQ(infinitive.find(u' ') != std::u16string::npos, i == 5464) << Utf8(infinitive);
        EXPECT_EQ(infinitive.find(u'ü') != std::u16string::npos, i == 1361) << Utf8(infinitive);
        for (int row = 1; row <= 2; ++row)
        {
            // This is a copy, so the replacement below leaves the loaded definition as it is.
            std::u16string text = Definitions[row][i];
            if (i == 5823 && row == 2)
            {
                // The one capitalised phrase of the lexicon.
                const auto at = text.find(u"New Year");
                // This must stop the test, because replace throws when given npos as its position.
                ASSERT_NE(at, std::u16string::npos);
                // The capitals N and Y are not in definitionLetters. Lowering just these eight
                // characters lets the rest of the text go through the same check, so a capital
                // elsewhere still fails.
                text.replace(at, 8, u"new year");
            }
            for (char16_t c : text)
                ASSERT_NE(definitionLetters.find(c), std::u16string_view::npos)
                    << i << " row " << row << ": " << Utf8(Definitions[row][i]);
        }
    }
    EXPECT_EQ(hyphens, 35);
    EXPECT_EQ(apostrophes, 3);
    EXPECT_EQ(Utf8(Infinitives[5464]), "ressortir à");
}

// Which infinitives, taken as a whole typed text, find a prefix row whose range holds them: every
// one that finds a row at all.
TEST(WholeLexiconTest, PrefixIndexFindsMostInfinitivesInTheirOwnRange)
{
    EnsureLexiconLoaded();
    int own = 0, noRow = 0;
    std::vector<std::u16string> elsewhere;
    for (int i = 1; i <= VerbCount; ++i)
    {
        // The lookup leaves the range alone when it finds no row, so -1 marks that case. Without
        // the reset, écrier would be judged by the range of an earlier verb.
        PrefixRangeFirst = PrefixRangeLast = -1;
        FindPrefixRange(Infinitives[i]);
        if (PrefixRangeFirst == -1)
            ++noRow;
        else if (i >= PrefixRangeFirst && i <= PrefixRangeLast)
            ++own;
        else
            elsewhere.push_back(Infinitives[i]);
    }
    // habler (3518) is stored without an accent and so finds the row ha; counted as hâbler it
    // would find none (5092 and 1376).
    EXPECT_EQ(own, 5093);
    // 5093 + 1375 = 6468, so with nothing elsewhere each verb is accounted for. The verbs without
    // a row are those MatchTypedInfinitive must find by other means than the prefix rows.
    EXPECT_EQ(noRow, 1375);
    EXPECT_EQ(elsewhere, std::vector<std::u16string>{});
    // The range is shared by the whole program, so it is set to 0 here rather than left at the
    // last verb's result for a later test.
    PrefixRangeFirst = PrefixRangeLast = 0;
}

// The two-letter blocks and the three-letter blocks under co, de, en and re partition the
// lexicon: every entry lies in exactly one, and the blocks are consecutive.
TEST(WholeLexiconTest, PrefixBlocksPartitionTheLexicon)
{
    EnsureLexiconLoaded();
    std::set<std::u16string> keys;
    const std::u16string letters = u"abcdefghijklmnopqrstuvwxyz";
    for (char16_t a : letters)
        for (char16_t b : letters)
        {
            const std::u16string two{a, b};
            // The bare keys co, de, en and re are left out because their short ranges overlap the
            // three-letter blocks: co gives 1084 to 1085, inside the 1084 to 1086 of coa. The
            // other pairs go in as they are, 672 of them, and with 4 × 26 triples that makes 776
            // keys.
            if (two == u"co" || two == u"de" || two == u"en" || two == u"re")
                for (char16_t c : letters)
                    keys.insert(two + c);
            else
                keys.insert(two);
        }
    std::vector<std::pair<int, int>> ranges;
    for (const std::u16string& key : keys)
    {
        // A key without a row must be told from one with a row; otherwise it would add the
        // previous key's range again and break the sequence below.
        PrefixRangeFirst = PrefixRangeLast = -1;
        FindPrefixRange(key);
        if (PrefixRangeFirst != -1)
            ranges.push_back({PrefixRangeFirst, PrefixRangeLast});
    }
    std::sort(ranges.begin(), ranges.end());
    // Only 258 of the 776 keys have a row. The check is fatal because front and back below need a
    // list that is not empty.
    ASSERT_EQ(ranges.size(), 258u);
    EXPECT_EQ(ranges.front().first, 1);
    EXPECT_EQ(ranges.back().second, 6468);
    // Each block must start right after the previous one ends: after 1 to 36 the next starts at
    // 37. A larger start would be a gap and a smaller one an overlap. With the two end checks
    // above, this places each index from 1 to 6468 in exactly one block.
    for (std::size_t k = 1; k < ranges.size(); ++k)
        EXPECT_EQ(ranges[k].first, ranges[k - 1].second + 1) << "after " << ranges[k - 1].second;
    PrefixRangeFirst = PrefixRangeLast = 0;
}
