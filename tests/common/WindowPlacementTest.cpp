// Dialog placement over the owner and onto the screen, the frame metrics' twip conversion,
// and the main window's help topics.
#include "common/WindowPlacement.h"
#include "common/HelpTopics.h"

#include <gtest/gtest.h>

using namespace common;

namespace
{

const FormRect Screen{0, 0, 15360, 11520};

void ExpectAt(const FormRect& form, double left, double top, const char* what)
{
    EXPECT_DOUBLE_EQ(form.Left, left) << what;
    EXPECT_DOUBLE_EQ(form.Top, top) << what;
}

} // namespace

TEST(WindowPlacementTest, CenterFormPutsTheCentreOnTheOwnersCentre)
{
    const FormRect dialog{0, 0, 2628, 1308};
    const FormRect cardWindow{1404, 1752, 6972, 4296};
    const FormRect placed = CenterForm(dialog, cardWindow);
    ExpectAt(placed, 3576, 3246, "over the card window");
    EXPECT_DOUBLE_EQ(placed.Width, 2628);
    EXPECT_DOUBLE_EQ(placed.Height, 1308);

    // An owner smaller than the form puts the form's corner above and left of the owner's.
    ExpectAt(CenterForm(FormRect{0, 0, 4000, 3000}, FormRect{100, 200, 1000, 1000}), -1400, -800,
             "small owner");
}

TEST(WindowPlacementTest, FitFormOnScreenShrinksThenKeepsTheWholeFormOnScreen)
{
    const FormRect screen{0, 360, 15360, 11160}; // below a panel
    struct Case
    {
        const char* what;
        FormRect form;
        FormRect fitted;
    };
    const Case cases[] = {
        {"inside stays", {1000, 2000, 4000, 3000}, {1000, 2000, 4000, 3000}},
        {"partly off to the right", {14000, 2000, 4000, 3000}, {11360, 2000, 4000, 3000}},
        {"under the panel", {1000, 0, 4000, 3000}, {1000, 360, 4000, 3000}},
        // Saved at half the scale: twice the screen each way.
        {"larger than the screen", {9000, 7000, 30720, 23040}, {0, 360, 15360, 11160}},
        {"wider only", {-3000, 1000, 20000, 3000}, {0, 1000, 15360, 3000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitFormOnScreen(c.form, screen), c.fitted) << c.what;
}

TEST(WindowPlacementTest, KeepFormOnScreen)
{
    struct Case
    {
        const char* what;
        FormRect form;
        double left;
        double top;
    };
    const Case cases[] = {
        {"inside stays", {1000, 2000, 4000, 3000}, 1000, 2000},
        {"above and left of the screen", {-500, -200, 4000, 3000}, 0, 0},
        {"past the right and bottom", {14000, 10000, 4000, 3000}, 11360, 8520},
        {"exactly on the far edges", {11360, 8520, 4000, 3000}, 11360, 8520},
        {"wider than the screen", {-100, 100, 16000, 3000}, -640, 100},
        {"taller than the screen, placed above", {0, -3000, 4000, 12000}, 0, -480},
        {"taller than the screen, placed below", {0, 500, 4000, 12000}, 0, -480},
    };
    for (const Case& c : cases)
        ExpectAt(KeepFormOnScreen(c.form, Screen), c.left, c.top, c.what);

    // A second screen to the right of the first: its own edges count.
    const FormRect second{15360, 0, 19200, 10800};
    ExpectAt(KeepFormOnScreen(FormRect{15000, -10, 2000, 2000}, second), 15360, 0, "second screen");
}

TEST(WindowPlacementTest, CenterAndKeepFormOnScreen)
{
    const FormRect dialog{0, 0, 4000, 3000};
    // The owner stands partly off the bottom right corner: centred first, then pulled back.
    ExpectAt(CenterAndKeepFormOnScreen(dialog, FormRect{13000, 10000, 5000, 4000}, Screen), 11360, 8520,
             "owner partly off the screen");
    ExpectAt(CenterAndKeepFormOnScreen(dialog, FormRect{-3000, -3000, 4000, 4000}, Screen), 0, 0,
             "owner off the top left");
    ExpectAt(CenterAndKeepFormOnScreen(dialog, FormRect{1404, 1752, 6972, 4296}, Screen), 2890, 2400,
             "owner on the screen");
    // Its own owner: the middle of the screen.
    ExpectAt(CenterAndKeepFormOnScreen(dialog, std::nullopt, Screen), 5680, 4260, "own owner");
    ExpectAt(CenterAndKeepFormOnScreen(FormRect{0, 0, 16000, 3000}, std::nullopt, Screen), -640, 4260,
             "own owner wider than the screen");
}

TEST(WindowPlacementTest, MetricsUseTheTwipsOfTheirDirection)
{
    StoreSystemMetrics(SystemMetricPixels{20, 1, 2, 3, 4, 5}, 15, 12);
    EXPECT_DOUBLE_EQ(MenuHeight, 240);
    EXPECT_DOUBLE_EQ(BorderWidth, 15);
    EXPECT_DOUBLE_EQ(BorderHeight, 24);
    EXPECT_DOUBLE_EQ(CaptionHeight, 36);
    EXPECT_DOUBLE_EQ(FrameHeight, 48);
    EXPECT_DOUBLE_EQ(FrameWidth, 75);

    // What this platform reports: only the menu bar has a size.
    StoreSystemMetrics(SystemMetricPixels{.MenuHeight = 22}, 15, 15);
    EXPECT_DOUBLE_EQ(MenuHeight, 330);
    EXPECT_DOUBLE_EQ(BorderWidth + BorderHeight + CaptionHeight + FrameHeight + FrameWidth, 0);
}

TEST(WindowPlacementTest, RightButtonOpensTheButtonsHelpTopic)
{
    struct Case
    {
        const char* control;
        int button;
        std::int16_t topic;
    };
    const Case cases[] = {
        {"SSRibbon1", 2, 100}, {"SSRibbon2", 2, 200}, {"SSRibbon3", 2, 300}, {"SSRibbon4", 2, 400},
        {"SSRibbon5", 2, 400}, {"SSRibbon4", 1, 0},   {"SSRibbon1", 4, 0},   {"Combo1", 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpTopicForMouseDown(c.control, c.button), c.topic) << c.control << " button " << c.button;
}
