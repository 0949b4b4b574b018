// The layout decisions of the tense grid on both screens, as tables of client areas: which
// scroll bars a grid gets, their places, lengths, ranges and page steps, and the holder's size.
#include "conjugator/TableLayout.h"

#include <gtest/gtest.h>

using conjugator::BarPlace;
using conjugator::DecideFullGridLayout;
using conjugator::DecideTabGridLayout;
using conjugator::FillerPlace;
using conjugator::GridFit;
using conjugator::GridMeasures;

namespace
{

// Cells of 3000 × 2000 twips, bars 240 thick, a border of 15.
constexpr GridMeasures Cell = {3000, 2000, 240, 240, 15, 15};

// The rows fill this struct by position, so a new or moved field shifts the meaning of the numbers
// after it.
struct TabCase
{
    const char* name;
    double clientWidth, clientHeight;
    GridFit fit;
    // A lone bar adds its thickness to the grid's size: a 7000 × 3000 area gives a holder of 6000
    // + 240 by 3000.
    double holderWidth, holderHeight;
    BarPlace vertical, horizontal;
    FillerPlace filler;
};

// A lone bar must itself fit beside the grid: at 5000 × 5000 it ends at 4000 + 240, but a height
// of 4100 is too small for that, so both bars appear. The view is then 4760 × 3860, giving maxima
// of 6000 − 4760 = 1240 and 4000 − 3860 = 140, and a vertical length of 3860 + 15. A side exactly
// as long as the grid does not count as fitting, and a view larger than the grid gives a maximum
// of 0, not a negative one.
TEST(TableLayoutTest, TabLayoutChoosesTheBarsByWhatFitsInTheClientArea)
{
    // The grid of a tab is 6000 × 4000. Bars: {visible, left, top, length, maximum, page step}.
    // clang-format off
    const TabCase cases[] = {
        {"fits", 7000, 5000, GridFit::Fits, 6000, 4000, {}, {}, {}},
        {"too wide", 5000, 5000, GridFit::TooWide, 5000, 4240,
         {}, {true, 0, 4000, 4985, 1000, 3000}, {}},
        {"too wide, the bar would cover the grid", 5000, 4100, GridFit::BothBars, 5000, 4100,
         {true, 4760, 0, 3875, 140, 2000}, {true, 0, 3875, 4760, 1240, 3000}, {true, 4760, 3875, 240, 240}},
        {"too tall", 7000, 3000, GridFit::TooTall, 6240, 3000,
         {true, 6000, 0, 3015, 1000, 2000}, {}, {}},
        {"too tall, the bar would cover the grid", 6100, 3000, GridFit::BothBars, 6100, 3000,
         {true, 5860, 0, 2775, 1240, 2000}, {true, 0, 2775, 5860, 140, 3000}, {true, 5860, 2775, 240, 240}},
        {"both", 4000, 3000, GridFit::BothBars, 4000, 3000,
         {true, 3760, 0, 2775, 1240, 2000}, {true, 0, 2775, 3760, 2240, 3000}, {true, 3760, 2775, 240, 240}},
        {"exactly as wide", 6000, 5000, GridFit::BothBars, 6000, 5000,
         {true, 5760, 0, 4775, 0, 2000}, {true, 0, 4775, 5760, 240, 3000}, {true, 5760, 4775, 240, 240}},
        {"exactly as high", 7000, 4000, GridFit::BothBars, 7000, 4000,
         {true, 6760, 0, 3775, 240, 2000}, {true, 0, 3775, 6760, 0, 3000}, {true, 6760, 3775, 240, 240}},
    };
    // clang-format on
    for (const TabCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto layout = DecideTabGridLayout(Cell, c.clientWidth, c.clientHeight);
        EXPECT_EQ(layout.Fit, c.fit);
        // Two cells each way, whatever the client area is.
        EXPECT_DOUBLE_EQ(layout.GridWidth, 6000);
        EXPECT_DOUBLE_EQ(layout.GridHeight, 4000);
        EXPECT_DOUBLE_EQ(layout.HolderWidth, c.holderWidth);
        EXPECT_DOUBLE_EQ(layout.HolderHeight, c.holderHeight);
        EXPECT_EQ(layout.Vertical, c.vertical);
        EXPECT_EQ(layout.Horizontal, c.horizontal);
        EXPECT_EQ(layout.Filler, c.filler);
    }
}

struct FullCase
{
    const char* name;
    // The height includes the 600 above the grid, so 6000 leaves 5400 for it.
    double areaWidth, areaHeight;
    GridFit fit;
    BarPlace vertical, horizontal;
    FillerPlace filler;
};

// Here a lone bar lies at the edge of the area, not beside the grid: at 13000 × 6000 the vertical
// one starts at 13000 − 240 = 12760 although the grid ends at 12000, and its maximum is 8000 −
// 5400 = 2600. The fit counts the top as well: 600 + 8000 + 240 = 8840 exceeds 8700, so that row
// gets both bars.
TEST(TableLayoutTest, FullLayoutChoosesTheBarsByWhatFitsBelowTheToolStrip)
{
    // The grid is 12000 × 8000 below a top of 600.
    // clang-format off
    const FullCase cases[] = {
        {"fits", 13000, 9000, GridFit::Fits, {}, {}, {}},
        {"too wide", 10000, 9000, GridFit::TooWide,
         {}, {true, -15, 8760, 10000, 2000, 3000}, {}},
        {"too wide, the bar would cover the grid", 10000, 8700, GridFit::BothBars,
         {true, 9760, 600, 7860, 140, 2000}, {true, 0, 8460, 9760, 2240, 3000}, {true, 9760, 8460, 240, 240}},
        {"too tall", 13000, 6000, GridFit::TooTall,
         {true, 12760, 600, 5400, 2600, 2000}, {}, {}},
        {"both", 9000, 6000, GridFit::BothBars,
         {true, 8760, 600, 5160, 2840, 2000}, {true, 0, 5760, 8760, 3240, 3000}, {true, 8760, 5760, 240, 240}},
        {"exactly as wide", 12000, 9000, GridFit::BothBars,
         {true, 11760, 600, 8160, 0, 2000}, {true, 0, 8760, 11760, 240, 3000}, {true, 11760, 8760, 240, 240}},
        {"reaching exactly to the bottom", 13000, 8600, GridFit::BothBars,
         {true, 12760, 600, 7760, 240, 2000}, {true, 0, 8360, 12760, 0, 3000}, {true, 12760, 8360, 240, 240}},
    };
    // clang-format on
    for (const FullCase& c : cases)
    {
        // Names the row in a failure, since the rows share these expectations.
        SCOPED_TRACE(c.name);
        // The expected vertical bars start at this top, so changing it means recalculating their
        // lengths and maxima.
        const auto layout = DecideFullGridLayout(Cell, c.areaWidth, c.areaHeight, 600);
        EXPECT_EQ(layout.Fit, c.fit);
        EXPECT_EQ(layout.Vertical, c.vertical);
        EXPECT_EQ(layout.Horizontal, c.horizontal);
        EXPECT_EQ(layout.Filler, c.filler);
    }
}

} // namespace
