// The "and:" / "But not:" filters and the whole-word test of the exact definition search, on
// small result fixtures and on a real conjugation search.
#include "SearchTestSupport.h"

#include "conjugation/EngineGuards.h"
#include "search/SearchFilters.h"
#include "search/SearchScans.h"

#include <gtest/gtest.h>

using namespace searchtest;

namespace
{

// Puts an empty element 0 before the given rows, because definition rows are numbered from 1.
// DefinitionUses is not touched, so a test that checks the uses has to fill it itself, with the
// same number of elements.
void SetDefinitions(std::vector<std::u16string> labels, std::vector<std::u16string> texts)
{
    labels.insert(labels.begin(), u"");
    texts.insert(texts.begin(), u"");
    search::DefinitionVerbs = std::move(labels);
    search::DefinitionTexts = std::move(texts);
}

// The text the filters test: the shown form, or the infinitive of an infinitive row.
std::u16string Tested(const Row& row)
{
    // An infinitive row is stored with an empty form, which is how it is told apart from the
    // conjugated ones.
    return row.form.empty() ? lexicon::InfinitiveOf(row.verb) : row.form;
}

class SearchFiltersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EnsureSearchReady();
        search::ClearSearchResults();
    }
    search::ScanCallbacks quiet;
    // These tests call the scans directly and not through PerformSearch, so the fixture itself
    // holds the guard. As a member it is in force before SetUp and until the test object is
    // destroyed.
    const conjugation::ScopedSearchRunning running;
};

TEST_F(SearchFiltersTest, AndTestsTheShownFormAndRowsKeepTheirOwnTenses)
{
    search::SearchConjugations(u"parle", quiet);
    // The scan leaves 0 in element 0, so the code of the conjugation search is set by hand here.
    // The filter is expected to carry it over.
    search::ResultVerbs[0] = search::ConjugationSearch;
    const std::vector<Row> before = ConjugationRowsOf();

    search::ReCheckSearch(u"je", u"", false);
    std::vector<Row> expected;
    // The expected rows are worked out from a copy taken before filtering. Comparing whole rows in
    // order catches a form that ends up beside the tense of a removed neighbour.
    for (const Row& row : before)
        if (Tested(row).find(u"je") != std::u16string::npos)
            expected.push_back(row);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(ConjugationRowsOf(), expected);
    EXPECT_EQ(search::ResultVerbs[0], search::ConjugationSearch);
    const std::int16_t parler = FindVerb(u"parler");
    // The infinitive row is tested as "parler", which has no "je", so it drops out and the first
    // conjugated form moves to the front.
    EXPECT_EQ(ConjugationRowsOf(parler).front(), (Row{parler, u"je parle", u"Présent de l'Indicatif"}));
}

TEST_F(SearchFiltersTest, ButNotAloneDropsOnlyTheRowsThatContainIt)
{
    search::SearchConjugations(u"parle", quiet);
    const std::vector<Row> before = ConjugationRowsOf();
    // An empty "and:" text asks for nothing, so rows go only for containing "ons", as "nous
    // parlerons" does.
    search::ReCheckSearch(u"", u"ons", false);
    std::vector<Row> expected;
    for (const Row& row : before)
        if (Tested(row).find(u"ons") == std::u16string::npos)
            expected.push_back(row);
    EXPECT_EQ(ConjugationRowsOf(), expected);
    // Without this the test would also pass if no row contained "ons" and the filter did nothing.
    EXPECT_LT(expected.size(), before.size());

    // An infinitive row is tested on its infinitive.
    search::ReCheckSearch(u"", u"parler", false);
    for (const Row& row : ConjugationRowsOf())
        EXPECT_EQ(Tested(row).find(u"parler"), std::u16string::npos);
}

TEST_F(SearchFiltersTest, AFilterThatKeepsNothingLeavesTheCodeAlone)
{
    search::SearchInfinitives(u"parl");
    search::ResultVerbs[0] = search::InfinitiveSearch;
    search::ReCheckSearch(u"rep", u"", true);
    // The leading 0 is the code of the infinitive search, not a verb. Of the verbs with "parl",
    // only reparler contains "rep".
    EXPECT_EQ(search::ResultVerbs, (std::vector<std::int16_t>{0, FindVerb(u"reparler")}));
    search::ReCheckSearch(u"zzz", u"", true);
    // A filter that removes everything leaves the code alone, without the second 0 that a scan
    // writes when it finds nothing.
    EXPECT_EQ(search::ResultVerbs, (std::vector<std::int16_t>{0}));

    search::SearchConjugations(u"parle", quiet);
    search::ResultVerbs[0] = search::ConjugationSearch;
    search::ReCheckSearch(u"zzz", u"", false);
    EXPECT_EQ(search::ResultVerbs, (std::vector<std::int16_t>{1}));
    // The forms and tenses keep their element 0 as well, so the three arrays still match in
    // length.
    EXPECT_EQ(search::ResultForms.size(), 1u);
    EXPECT_EQ(search::ResultTenses.size(), 1u);
}

TEST_F(SearchFiltersTest, DefinitionFiltersTestTheDefinitionOnly)
{
    SetDefinitions({u"se laver", u"laver", u"se lever"}, {u"to wash oneself", u"to wash", u"to get up"});
    search::ReCheckEnglishSearch(u"se ", u"");
    EXPECT_EQ(search::DefinitionVerbs, (std::vector<std::u16string>{u""})) << "only the labels say \"se \"";

    // The filter shortens the arrays in place, so the rows have to be set up again before the next
    // call.
    SetDefinitions({u"se laver", u"laver", u"se lever"}, {u"to wash oneself", u"to wash", u"to get up"});
    search::ReCheckEnglishSearch(u"wash", u"self");
    EXPECT_EQ(search::DefinitionVerbs, (std::vector<std::u16string>{u"", u"laver"}));
    EXPECT_EQ(search::DefinitionTexts, (std::vector<std::u16string>{u"", u"to wash"}));
}

TEST_F(SearchFiltersTest, AKeptDefinitionRowKeepsTheVerbAndTheUseItOpens)
{
    const std::int16_t laver = FindVerb(u"laver");
    const std::int16_t lever = FindVerb(u"lever");
    SetDefinitions({u"se laver", u"laver", u"se lever"}, {u"to wash oneself", u"to wash", u"to get up"});
    // One use for each row, with an unused element 0. The second value is 1 for the pronominal use
    // and 0 for the plain one.
    search::DefinitionUses = {{}, {laver, 1}, {laver, 0}, {lever, 1}};
    // All three definitions contain "to", and "wash" then removes the first two. Row 3 becomes row
    // 1, and its use has to move with it.
    search::ReCheckEnglishSearch(u"to", u"wash");
    ASSERT_EQ(search::DefinitionVerbs, (std::vector<std::u16string>{u"", u"se lever"}));
    ASSERT_EQ(search::DefinitionUses.size(), 2u);
    EXPECT_EQ(search::DefinitionUses[1].Verb, lever);
    EXPECT_EQ(search::DefinitionUses[1].Pronominal, 1);

    SetDefinitions({u"se laver", u"laver", u"se lever"}, {u"to wash oneself", u"to wash", u"to get up"});
    search::DefinitionUses = {{}, {laver, 1}, {laver, 0}, {lever, 1}};
    search::ExactEnglishSearch(u"wash", u"");
    ASSERT_EQ(search::DefinitionVerbs, (std::vector<std::u16string>{u"", u"se laver", u"laver"}));
    ASSERT_EQ(search::DefinitionUses.size(), 3u);
    // Both kept rows belong to laver, so only the pronominal value shows whether each use stayed
    // with its own label.
    EXPECT_EQ(search::DefinitionUses[1].Pronominal, 1);
    EXPECT_EQ(search::DefinitionUses[2].Verb, laver);
    EXPECT_EQ(search::DefinitionUses[2].Pronominal, 0);
}

TEST_F(SearchFiltersTest, AWordStandsWhereItsFirstOccurrenceIsDelimited)
{
    struct Case
    {
        const char16_t* definition;
        const char16_t* pattern;
        bool stands;
    };
    // In "potato" the first "to" ends the text but follows an "a", so the ending alone is not
    // enough. A blank, an opening bracket and a comma are accepted before the match, as in "go
    // to", "put (to) one side" and "lie,to".
    const Case cases[] = {
        {u"to eat, to dine", u"to", true},
        {u"(to) lift", u"to", true},
        {u"potato", u"to", false},
        {u"together", u"to", true},            // at the start nothing more is tested
        {u"go together, to go", u"to", false}, // only the first occurrence counts
        {u"go to", u"to", true},               // the match ends the text
        {u"put (to) one side", u"to", true},
        {u"lie,to", u"to", true},
        {u"xto go", u"to", false},
        {u"go to bed", u"to bed", true}, // its own blank first, then the end of the text
        {u"go to bed now", u"to bed", false},
        {u"to wash", u"laver", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(search::StandsAsWord(c.definition, c.pattern), c.stands) << Utf8(c.definition);
}

TEST_F(SearchFiltersTest, ExactDefinitionSearchTestsBothPatternsInTurn)
{
    SetDefinitions({u"a", u"b", u"c", u"d"},
                   {u"to eat, to dine", u"potato salad", u"(to) lift up", u"to uplift"});
    // Here the second text is a further word that must stand in the definition, not one that
    // excludes it. Row a has no "up", b has "to" only inside potato, and in d "up" runs on into
    // "uplift", which leaves c.
    search::ExactEnglishSearch(u"to", u"up");
    EXPECT_EQ(search::DefinitionVerbs, (std::vector<std::u16string>{u"", u"c"}));
    EXPECT_EQ(search::DefinitionTexts, (std::vector<std::u16string>{u"", u"(to) lift up"}));
}

} // namespace
