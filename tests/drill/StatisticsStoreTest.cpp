// The statistics store: where each counter lives, the slots of participle and definition
// cards, the verbs and slots that have no counter, and counters that stop at the top.
#include "drill/StatisticsStore.h"

#include "../lexicon/LexiconTestSupport.h"

#include <gtest/gtest.h>

using namespace drill;

namespace
{

class StatisticsStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        lexicontest::EnsureLexiconLoaded();
        ClearAllStats();
    }
    void TearDown() override { ClearAllStats(); }
};

} // namespace

TEST_F(StatisticsStoreTest, EveryCounterReadsZeroBeforeAnythingIsStored)
{
    EXPECT_EQ(GetStat(1, 1, 1, RightAnswers), 0);
    SetStat(1, 1, 1, RightAnswers, 9);
    for (int verb : {2, 50, 51, 6401, int{lexicon::VerbCount}})
        for (int tense = 1; tense <= 17; ++tense)
            for (int person = 1; person <= 6; ++person)
                for (int field = 1; field <= 3; ++field)
                    ASSERT_EQ(GetStat(verb, tense, person, field), 0)
                        << verb << " " << tense << " " << person;
}

// Each write is read back from its own coordinates and from no neighbouring ones: verbs 1 and 2
// share a block, 50 and 51 do not, and the highest verbs lie in the last, partly used block.
TEST_F(StatisticsStoreTest, CountersOfNeighbouringVerbsTensesAndPersonsAreApart)
{
    const int verbs[] = {1, 2, 50, 51, 6401, lexicon::VerbCount};
    std::int16_t value = 1;
    for (int verb : verbs)
        for (int tense = 1; tense <= 17; ++tense)
            for (int person = 1; person <= 6; ++person)
                for (int field = 1; field <= 3; ++field)
                    SetStat(verb, tense, person, field, value++);
    value = 1;
    for (int verb : verbs)
        for (int tense = 1; tense <= 17; ++tense)
            for (int person = 1; person <= 6; ++person)
                for (int field = 1; field <= 3; ++field)
                    ASSERT_EQ(GetStat(verb, tense, person, field), value++)
                        << verb << " " << tense << " " << person << " " << field;
    EXPECT_EQ(GetStat(3, 1, 1, 1), 0);
    EXPECT_EQ(GetStat(49, 17, 6, 3), 0);
    EXPECT_EQ(GetStat(52, 1, 1, 1), 0);
}

TEST_F(StatisticsStoreTest, CardPersonsMapToTheirSlots)
{
    const int verb = 77;
    // A definition card counts in tense slot 17, person slot 6, whatever tense it passes.
    SetStat(verb, 3, DefinitionPerson, RightAnswers, 5);
    EXPECT_EQ(GetStat(verb, 17, 6, RightAnswers), 5);
    EXPECT_EQ(GetStat(verb, 17, DefinitionPerson, RightAnswers), 5);
    EXPECT_EQ(GetStat(verb, 9, DefinitionPerson, RightAnswers), 5);
    EXPECT_EQ(GetStat(verb, 3, 6, RightAnswers), 0);

    // A participle card shares person slot 6 of its tense; so does any person above 6.
    SetStat(verb, 16, ParticiplePerson, RightInARow, 4);
    EXPECT_EQ(GetStat(verb, 16, 6, RightInARow), 4);
    EXPECT_EQ(GetStat(verb, 16, 8, RightInARow), 4);
    EXPECT_EQ(GetStat(verb, 16, 32000, RightInARow), 4);
}

TEST_F(StatisticsStoreTest, CoordinatesWithoutACounterAreIgnored)
{
    struct Case
    {
        int verb, tense, person, field;
    };
    const Case cases[] = {
        {0, 1, 1, 1},     {-1, 1, 1, 1}, {lexicon::VerbCount + 1, 1, 1, 1},
        {32767, 1, 1, 1}, {1, 0, 1, 1},  {1, 18, 1, 1},
        {1, -5, 1, 1},    {1, 1, 0, 1},  {1, 1, -1, 1},
        {1, 1, 1, 0},     {1, 1, 1, 4},  {1, 1, 1, -1},
    };
    for (const Case& c : cases)
    {
        SetStat(c.verb, c.tense, c.person, c.field, 7);
        EXPECT_EQ(GetStat(c.verb, c.tense, c.person, c.field), 0)
            << c.verb << " " << c.tense << " " << c.person;
        IncrementStat(c.verb, c.tense, c.person, c.field);
    }
    // None of them spilled into a real counter.
    for (int tense = 1; tense <= 17; ++tense)
        for (int person = 1; person <= 6; ++person)
            for (int field = 1; field <= 3; ++field)
                ASSERT_EQ(GetStat(1, tense, person, field), 0);
}

TEST_F(StatisticsStoreTest, IncrementStopsAtTheTop)
{
    IncrementStat(5, 2, 3, WrongAnswers);
    EXPECT_EQ(GetStat(5, 2, 3, WrongAnswers), 1);
    SetStat(5, 2, 3, RightAnswers, 32766);
    IncrementStat(5, 2, 3, RightAnswers);
    IncrementStat(5, 2, 3, RightAnswers);
    EXPECT_EQ(GetStat(5, 2, 3, RightAnswers), 32767);
}
