// The statistics window: its verb list and grid after a drill session, the figures of each
// kind of row, Clear Stats, and its place over the card window.
#include "MemorelTestSupport.h"

#include "drill/Form6.h"

#include <QListWidget>
#include <QTableWidget>

using namespace memoreltest;

namespace
{

// Opens the statistics window from the card window and runs `look` on it while it is open.
void WithStatsWindow(drill::Form1& window, const std::function<void(drill::Form6&)>& look)
{
    // Proves that the window came up at all: if it never opened, `look` would not run and its
    // checks would be passed over in silence.
    bool looked = false;
    // Must be set before the menu command runs, because the callback is called from inside
    // `trigger()`. That is also why it may capture this function's locals by reference.
    platform::script::NextModal([&](platform::Form& form) {
        // The cast is unchecked, so the next modal window to open has to be the statistics window.
        look(static_cast<drill::Form6&>(form));
        looked = true;
    });
    Command(window, "mnustats").trigger();
    EXPECT_TRUE(looked);
    EXPECT_TRUE(window.isVisible());
}

// One grid row as text, from its label in column 0 to the "In a row" figure in column 5; row 0
// gives the headings.
QStringList Figures(drill::Form6& stats, int row)
{
    QStringList figures;
    for (int column = 0; column <= 5; ++column)
        figures << stats.TextMatrix(row, column);
    return figures;
}

TEST(StatisticsWindowTest, TheGridShowsTheSessionsAnswersForTheCurrentCardsVerb)
{
    drill::Form1& window = FreshCardWindow();
    UseCardSet({u"parler", u"finir"}, {1, 8, 16}, true);
    const int finir = FindVerb(u"finir");
    // The arguments are verb, tense, person, kind of figure and value: tense 1, person 3 comes out
    // in grid row 3.
    drill::SetStat(finir, 1, 3, drill::RightAnswers, 2);
    drill::SetStat(finir, 1, 3, drill::WrongAnswers, 1);
    drill::SetStat(finir, 1, 3, drill::RightInARow, 1);
    // A participle has one row instead of six. Tense 8 lands in row 43, after 42 rows, which is
    // room for seven tenses of six persons.
    drill::SetStat(finir, 8, drill::ParticiplePerson, drill::RightAnswers, 1);
    drill::SetStat(finir, 8, drill::ParticiplePerson, drill::WrongAnswers, 7);
    drill::SetStat(finir, 16, drill::ParticiplePerson, drill::RightAnswers, 3);
    // The definition's figures are stored under tense 1 with a person of their own, yet they are
    // shown in the last row, 87.
    drill::SetStat(finir, 1, drill::DefinitionPerson, drill::RightAnswers, 4);
    // Positions in the card set count from 1 and list rows from 0, so position 2 must select row
    // 1, "finir".
    drill::CardVerbPos = 2;

    WithStatsWindow(window, [&](drill::Form6& stats) {
        EXPECT_EQ(stats.windowTitle(), QStringLiteral("Memorel Stats"));
        auto& verbs = Find<QListWidget>(stats, QStringLiteral("List1"));
        ASSERT_EQ(verbs.count(), 2);
        EXPECT_EQ(verbs.item(1)->text(), QStringLiteral("finir"));
        EXPECT_EQ(verbs.currentRow(), 1);

        EXPECT_EQ(Figures(stats, 0),
                  (QStringList{"Tense", "# Correct", "# Wrong", "Total #", "% Correct", "In a row"}));
        // With no answers the total is 0, and the percentage must read 0 instead of coming from a
        // division by zero.
        EXPECT_EQ(Figures(stats, 1), (QStringList{"1s présent ind.", "0", "0", "0", "0", "0"}));
        // 2 right of 3 is 66.67 percent, shown as 67. The next row's 1 of 8 is exactly 12.5 and
        // must give 13, which neither truncation nor rounding halves to even would.
        EXPECT_EQ(Figures(stats, 3), (QStringList{"3s présent ind.", "2", "1", "3", "67", "1"}));
        EXPECT_EQ(Figures(stats, 43), (QStringList{"part. présent", "1", "7", "8", "13", "0"}));
        EXPECT_EQ(Figures(stats, 86), (QStringList{"participe passé", "3", "0", "3", "100", "0"}));
        EXPECT_EQ(Figures(stats, 87), (QStringList{"english definition", "4", "0", "4", "100", "0"}));

        // The other verb, chosen in the list.
        verbs.setCurrentRow(0);
        // "finir" has 2 in this cell and "parler" was given nothing, so a 0 shows that choosing a
        // verb refills the grid.
        EXPECT_EQ(stats.TextMatrix(3, 1), QStringLiteral("0"));
    });
}

TEST(StatisticsWindowTest, ClearStatsZeroesTheSetsVerbsOnly)
{
    drill::Form1& window = FreshCardWindow();
    // A right answer given through the card window, so the figure cleared below comes from the
    // drill itself. It has to survive the change of card set on the next line.
    Answer(window, QStringLiteral("parle"));
    UseCardSet({u"parler", u"finir"}, {1});
    const int finir = FindVerb(u"finir");
    const int outside = FindVerb(u"venir");
    // Tense 17 is not among the set's tenses: clearing goes by verb and takes in tenses that are
    // not being drilled.
    drill::SetStat(finir, 17, 6, drill::WrongAnswers, 5);
    drill::SetStat(outside, 1, 1, drill::RightAnswers, 9);

    WithStatsWindow(window, [&](drill::Form6& stats) {
        // Without a figure in the grid beforehand, the zeros after the command would prove
        // nothing.
        ASSERT_EQ(stats.TextMatrix(1, 1), QStringLiteral("1"));
        Command(stats, "mnuclearstats").trigger();
        for (int row = 1; row <= 87; ++row)
            for (int column = 1; column <= 5; ++column)
                ASSERT_EQ(stats.TextMatrix(row, column), QStringLiteral("0")) << row << "," << column;
    });
    // The grid shows one verb at a time, so the stored figures are read directly for the other
    // verb of the set and for the one outside it.
    EXPECT_EQ(drill::GetStat(FindVerb(u"parler"), 1, 1, drill::RightAnswers), 0);
    EXPECT_EQ(drill::GetStat(finir, 17, 6, drill::WrongAnswers), 0);
    EXPECT_EQ(drill::GetStat(outside, 1, 1, drill::RightAnswers), 9);
}

TEST(StatisticsWindowTest, APositionPastTheLastVerbSelectsTheFirstAndASetWithoutVerbsShowsZeros)
{
    drill::Form1& window = FreshCardWindow();
    drill::CardVerbPos = 5;
    WithStatsWindow(window, [](drill::Form6& stats) {
        EXPECT_EQ(Find<QListWidget>(stats, QStringLiteral("List1")).currentRow(), 0);
    });
    // Opening the window also corrects the stored position, not just the list's selection.
    EXPECT_EQ(drill::CardVerbPos, 1);

    UseCardSet({}, {1});
    WithStatsWindow(window, [](drill::Form6& stats) {
        EXPECT_EQ(Find<QListWidget>(stats, QStringLiteral("List1")).count(), 0);
        EXPECT_EQ(stats.TextMatrix(1, 4), QStringLiteral("0"));
    });
}

TEST(StatisticsWindowTest, TheWindowTakesTheCardWindowsPlaceAndHandsItsOwnBack)
{
    drill::Form1& window = FreshCardWindow();
    window.MoveTwips(1500, 1200);
    WithStatsWindow(window, [&](drill::Form6& stats) {
        // 15 twips are one pixel at 96 dots per inch, which allows for rounding between the two
        // units.
        EXPECT_NEAR(stats.LeftTwips(), window.LeftTwips(), 15);
        EXPECT_NEAR(stats.WidthTwips(), window.WidthTwips(), 15);
        // The grid runs to 60 twips from the window's right and bottom edges, and the list's
        // foot to 60 twips from the bottom; made tiny, both shrink to nothing.
        auto& grid = Find<QTableWidget>(stats, QStringLiteral("Grid1"));
        auto& list = Find<QListWidget>(stats, QStringLiteral("List1"));
        stats.show(); // a scripted modal window is not shown, and a hidden one lays nothing out
        stats.resize(900, 600);
        // The far corner is converted to the window's coordinates, so the margins hold whatever
        // widget the grid is nested in.
        const QPoint gridEnd = grid.mapTo(&stats, QPoint(grid.width(), grid.height()));
        const QPoint listEnd = list.mapTo(&stats, QPoint(list.width(), list.height()));
        EXPECT_EQ(grid.x(), platform::TwipsToPixelsX(2580));
        EXPECT_NEAR(stats.width() - gridEnd.x(), platform::TwipsToPixelsX(60), 1);
        EXPECT_NEAR(stats.height() - gridEnd.y(), platform::TwipsToPixelsY(60), 1);
        EXPECT_NEAR(stats.height() - listEnd.y(), platform::TwipsToPixelsY(60), 1);
        EXPECT_EQ(list.width(), platform::TwipsToPixelsX(2148));
        // The grid's left edge alone, 2580 twips or 172 pixels at 96 dots per inch, lies beyond a
        // 40-pixel window. The computed width would be negative and has to stop at 0.
        stats.resize(40, 30);
        EXPECT_EQ(grid.size(), QSize(0, 0));
        EXPECT_EQ(list.height(), 0);
        // Then moved.
        stats.MoveTwips(600, 450);
        // Unloaded here, after the move, so that the card window can be checked at the new place:
        // 600 and 450 instead of the 1500 and 1200 it began with.
        stats.Unload();
    });
    EXPECT_NEAR(window.LeftTwips(), 600, 15);
    EXPECT_NEAR(window.TopTwips(), 450, 15);
}

} // namespace
