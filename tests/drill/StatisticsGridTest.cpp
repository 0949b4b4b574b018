// The statistics window's rows and figures: every tense slot and person once, the labels, the
// rounded percentage, where each kind of card counts, and clearing a card set's counters.
#include "drill/StatisticsGrid.h"

#include "drill/CardSetFile.h"
#include "drill/StatisticsStore.h"
#include "lexicon/VerbLexicon.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace
{

TEST(StatisticsGridTest, RowsCoverEverySlotOnceInTheirOrder)
{
    // Holds the slot and person pairs already met; insert reports false for a repeated pair, which
    // names the row at fault.
    std::set<std::pair<int, int>> seen;
    int lastSlot = 0;
    for (int row = 1; row <= drill::StatisticsRowCount; ++row)
    {
        const drill::StatisticsRowSlot slot = drill::StatisticsRowAt(row);
        // Slots may repeat from row to row but not go down: rows 1 to 42 cover slots 1 to 7, row
        // 43 is slot 8, rows 44 to 85 are slots 9 to 15, and rows 86 and 87 are slots 16 and 17.
        EXPECT_GE(slot.TenseSlot, lastSlot) << row;
        lastSlot = slot.TenseSlot;
        EXPECT_TRUE(seen.insert({slot.TenseSlot, slot.Person}).second) << row;
    }
    // Six persons for fourteen tenses, one row for each participle and the definition.
    EXPECT_EQ(seen.size(), 14u * 6 + 3);
    for (int single : {8, 16, 17})
        EXPECT_TRUE(seen.count({single, 6})) << single;
    // Rows just outside 1 to 87 answer with slot 0, which no real row uses.
    EXPECT_EQ(drill::StatisticsRowAt(0).TenseSlot, 0);
    EXPECT_EQ(drill::StatisticsRowAt(88).TenseSlot, 0);
}

TEST(StatisticsGridTest, LabelsNameThePersonAndTheTense)
{
    const std::pair<int, std::u16string> labels[] = {
        {1, u"1s présent ind."}, {6, u"3p présent ind."},     {42, u"3p imparfait subj."},
        {43, u"part. présent"},  {44, u"1s passé composé"},   {85, u"3p plus-que-parfait subj"},
        {86, u"participe passé"}, {87, u"english definition"}, {88, u""},
    };
    for (const auto& [row, label] : labels)
        EXPECT_EQ(drill::StatisticsRowLabel(row), label) << row;
}

TEST(StatisticsGridTest, PercentIsRoundedHalfUpAndZeroWhenNothingWasJudged)
{
    // One right and seven wrong give 12.5, which must become 13. Two full counters add up to
    // 65534, more than 16 bits hold with a sign, and must still give 50. No answers at all must
    // not divide by zero.
    const struct
    {
        int right, wrong, percent;
    } cases[] = {{0, 0, 0}, {2, 1, 67}, {1, 7, 13}, {3, 0, 100}, {0, 4, 0}, {1, 2, 33}, {32767, 32767, 50}};
    for (const auto& c : cases)
        EXPECT_EQ(drill::PercentCorrect(c.right, c.wrong), c.percent) << c.right << "/" << c.wrong;
}

// The counters are global, so they are cleared on both sides of each test. The lexicon is loaded
// only if no earlier test has done so.
class StatisticsGridStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (lexicon::VerbCount == 0)
            lexicon::LoadVerbLexicon();
        drill::ClearAllStats();
    }
    void TearDown() override { drill::ClearAllStats(); }
};

TEST_F(StatisticsGridStoreTest, ParticipleAndDefinitionCardsCountInTheirSingleRows)
{
    drill::SetStat(7, 8, drill::ParticiplePerson, drill::RightAnswers, 2);
    drill::SetStat(7, 16, drill::ParticiplePerson, drill::WrongAnswers, 1);
    // The tense passed with a definition card does not matter: 3 here still lands in row 87.
    drill::SetStat(7, 3, drill::DefinitionPerson, drill::RightAnswers, 4);
    drill::SetStat(7, 3, drill::DefinitionPerson, drill::RightInARow, 2);
    drill::SetStat(7, 2, 5, drill::WrongAnswers, 3);
    const auto lines = drill::StatisticsLinesFor(7);
    EXPECT_EQ(lines[43], (drill::StatisticsLine{2, 0, 2, 100, 0}));
    EXPECT_EQ(lines[86], (drill::StatisticsLine{0, 1, 1, 0, 0}));
    EXPECT_EQ(lines[87], (drill::StatisticsLine{4, 0, 4, 100, 2}));
    // Tense slot 2, person 5 is row (2 - 1) * 6 + 5 = 11.
    EXPECT_EQ(lines[11], (drill::StatisticsLine{0, 3, 3, 0, 0}));
    int nonZero = 0;
    for (int row = 1; row <= drill::StatisticsRowCount; ++row)
        nonZero += lines[row] != drill::StatisticsLine{};
    // Five writes fill four rows, as both definition counters share row 87.
    EXPECT_EQ(nonZero, 4);
}

TEST_F(StatisticsGridStoreTest, ClearStatsZeroesTheSetsVerbsAndNoOther)
{
    // Entry 0 is a filler: the group's verbs start at index 1, and the count of 2 leaves it out.
    // Verb 52 gets the same counters below but stays outside the group.
    drill::CardSet.GroupVerbs = {0, 50, 51};
    drill::CardSet.GroupVerbCount = 2;
    for (int verb : {50, 51, 52})
    {
        drill::SetStat(verb, 17, 6, drill::RightAnswers, 5);
        drill::SetStat(verb, 1, 1, drill::WrongAnswers, 2);
        drill::SetStat(verb, 16, 6, drill::RightInARow, 1);
    }
    drill::ClearStats();
    for (int verb : {50, 51})
        for (int row = 1; row <= drill::StatisticsRowCount; ++row)
            EXPECT_EQ(drill::StatisticsLinesFor(verb)[row], drill::StatisticsLine{})
                << verb << " row " << row;
    EXPECT_EQ(drill::GetStat(52, 17, 6, drill::RightAnswers), 5);
    EXPECT_EQ(drill::GetStat(52, 1, 1, drill::WrongAnswers), 2);
}

} // namespace
