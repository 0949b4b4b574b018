// The search command's core: the scan each option runs, the result shapes, the filters each
// option takes, and SearchRunning around the scan.
#include "SearchTestSupport.h"

#include "conjugation/EngineState.h"
#include "search/SearchCommand.h"
#include "search/SearchFilters.h"

#include <gtest/gtest.h>

using namespace searchtest;
using search::SearchOutcome;
using search::SearchRequest;

namespace
{

// Notes whether the engine saw SearchRunning at every progress step.
class WatchingCallbacks : public search::ScanCallbacks
{
public:
    // Returning false lets each scan run to its end. The flag is folded into allRunning with an
    // and, so a single step that sees SearchRunning at anything but -1 leaves it false for good.
    bool ShouldStop(int) override
    {
        allRunning = allRunning && conjugation::SearchRunning == -1;
        ++steps;
        return false;
    }
    bool allRunning = true;
    int steps = 0;
};

class SearchCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The results live in globals of the search namespace, so rows left by an earlier test
        // have to go before a shape is compared.
        EnsureSearchReady();
        search::ClearSearchResults();
    }

    // Runs one request and checks that SearchRunning is back at 0, whatever the outcome was. The
    // callbacks belong to the fixture and are not reset here, so steps adds up over several runs
    // in one test.
    SearchOutcome Run(SearchRequest request)
    {
        const SearchOutcome outcome = search::PerformSearch(request, callbacks);
        EXPECT_EQ(conjugation::SearchRunning, 0);
        return outcome;
    }

    WatchingCallbacks callbacks;
};

TEST_F(SearchCommandTest, EachOptionLeavesItsCodeAndShape)
{
    struct Case
    {
        SearchRequest request;
        SearchOutcome outcome;
        std::int16_t code;
        std::vector<std::int16_t> shape; // empty: only the code and element 1 are checked
    };
    // Options 0 and 2 still report RowsFound when the "and:" text removes every row, and leave
    // just the code, {0} or {1}. Option 3 reports NoDefinitions in that case, but its element 1
    // stays -1, whereas a scan that finds nothing leaves 0 there.
    const Case cases[] = {
        {{u"parl", u"", u"", 0, false}, SearchOutcome::RowsFound, 0, {}},
        {{u"zzz", u"", u"", 0, false}, SearchOutcome::NoMatches, 0, {0, 0}},
        {{u"parl", u"zzz", u"", 0, false}, SearchOutcome::RowsFound, 0, {0}},
        {{u"parle", u"", u"", 2, false}, SearchOutcome::RowsFound, 1, {}},
        {{u"parle", u"zzz", u"", 2, false}, SearchOutcome::RowsFound, 1, {1}},
        {{u"je parle", u"", u"", 2, false}, SearchOutcome::NoMatches, 1, {1, 0}},
        {{u"parle", u"", u"", 2, true}, SearchOutcome::RowsFound, 1, {}},
        {{u"wash", u"", u"", 3, false}, SearchOutcome::RowsFound, 2, {2, -1, 0}},
        {{u"zzz", u"", u"", 3, false}, SearchOutcome::NoDefinitions, 2, {2, 0, 0}},
        {{u"wash", u"zzz", u"", 3, false}, SearchOutcome::NoDefinitions, 2, {2, -1, 0}},
        {{u"parler", u"", u"", 4, false}, SearchOutcome::RowsFound, -1, {}},
        {{u"Parler", u"", u"", 4, false}, SearchOutcome::VerbNotFound, -1, {-1, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Utf8(c.request.FindWhat) + " / " + Utf8(c.request.And) + " option " +
                     std::to_string(c.request.Option));
        EXPECT_EQ(Run(c.request), c.outcome);
        EXPECT_EQ(search::SearchMode(), c.code);
        if (!c.shape.empty())
            EXPECT_EQ(search::ResultVerbs, c.shape);
        else
            EXPECT_GT(search::ResultRowCount(), 0u);
    }
}

TEST_F(SearchCommandTest, OnlyTheOptionsThatTakeThemAreFiltered)
{
    // The exact conjugation search takes no "and:": the dialog empties the box, and a text
    // left in it changes nothing.
    ASSERT_EQ(Run({u"parle", u"zzz", u"", 2, true}), SearchOutcome::RowsFound);
    // Je and il of the present and of the subjunctive make the four rows. Had "zzz" been applied,
    // none would be left.
    EXPECT_EQ(search::ResultRowCount(), 4u);

    // The definition search filters the definitions, then keeps whole words.
    ASSERT_EQ(Run({u"to", u"wash", u"", 3, true}), SearchOutcome::RowsFound);
    // Rows count from 1 because element 0 of the definition arrays is no row.
    for (std::size_t row = 1; row <= search::DefinitionRowCount(); ++row)
    {
        EXPECT_NE(search::DefinitionTexts[row].find(u"wash"), std::u16string::npos);
        EXPECT_TRUE(search::StandsAsWord(search::DefinitionTexts[row], u"to"));
    }

    // Of the infinitives containing "parl", reparler is the one that also contains "re", so it has
    // to drop out.
    ASSERT_EQ(Run({u"parl", u"", u"re", 0, false}), SearchOutcome::RowsFound);
    for (std::size_t row = 1; row <= search::ResultRowCount(); ++row)
        EXPECT_EQ(lexicon::InfinitiveOf(search::ResultVerbs[row]).find(u"re"), std::u16string::npos);
}

TEST_F(SearchCommandTest, TheLongScansRunWithSearchRunningSet)
{
    Run({u"ons", u"", u"", 2, false});
    Run({u"to", u"", u"", 3, false});
    // Each scan reports VerbCount / 10 steps, rounded down, and both runs count into the same
    // callbacks, hence the factor 2. The count also shows that allRunning was really tested and
    // did not just keep its initial true.
    EXPECT_EQ(callbacks.steps, 2 * (lexicon::VerbCount / 10));
    EXPECT_TRUE(callbacks.allRunning);
}

} // namespace
