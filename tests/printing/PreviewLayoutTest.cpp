// The preview's zoom texts, page sizes and its four page layouts.
#include "printing/PreviewLayout.h"

#include <gtest/gtest.h>

using namespace printing;

namespace
{

// An empty optional stands for a refused text. The fraction is cut before the range is checked, so
// 400.9 becomes 400 and is accepted, while 0.5 becomes 0 and is refused. A sign, surrounding
// blanks and one percent sign are allowed; blanks between digits, a second percent sign and an
// exponent are not.
TEST(PreviewLayoutTest, AZoomTextIsAWholePercentageFromOneTo400)
{
    struct Case
    {
        std::u16string_view text;
        std::optional<int> percent;
    } const cases[] = {
        {u"60", 60},     {u"60%", 60},       {u"33.9%", 33},
        {u" 75 % ", 75}, {u"400", 400},      {u"400.9%", 400},
        {u"1", 1},       {u"+5", 5},         {u"401", {}},
        {u"0", {}},      {u"0.5%", {}},      {u"-10", {}},
        {u"abc", {}},    {u"", {}},          {u"%", {}},
        {u"12a", {}},    {u"1e3", {}},       {u"6 0", {}},
        {u"60%%", {}},   {u"Full Page", {}}, {u"99999999999999999999", {}},
        {u"1.2.3%", {}}, {u"60..5", {}},     {u"60.", 60},
    };
    // The message copies each UTF-16 unit into a char, which is enough because the texts in the
    // table are plain ASCII.
    for (const Case& c : cases)
        EXPECT_EQ(ParseZoomPercent(c.text), c.percent) << std::string(c.text.begin(), c.text.end());
}

TEST(PreviewLayoutTest, APercentSizesTheLetterPageAndTheOpeningZoomFillsThePicture)
{
    // The height is in twips, 1440 to the inch: 11 inches make 15840 at 100 percent.
    EXPECT_DOUBLE_EQ(ZoomPageHeight(100, 11), 15840);
    EXPECT_DOUBLE_EQ(ZoomPageHeight(50, 11), 7920);
    EXPECT_DOUBLE_EQ(ZoomPageHeight(1, 11), 158.4);
    EXPECT_EQ(FittingZoomPercent(15840, 11), 100);
    EXPECT_EQ(FittingZoomPercent(7000, 11), 44); // 44.19
    // 100 twips are 0.63 percent of the page, cut to 0, a percentage that ParseZoomPercent would
    // refuse as typed text.
    EXPECT_EQ(FittingZoomPercent(100, 11), 0);
}

// A window of 12000 × 9000 twips of client area with 255-twip scroll bars: the page area is
// 8505 high.
constexpr PreviewWindowMeasures Window{12000, 9000, 0, 255, 255};

// The expected numbers follow from the window: 12000 wide, 8505 high below the 495 twips at the
// top, less 255 for a bar that is shown. At 50 percent the page is centred: (12000 - 6120) / 2 =
// 2940 and 495 + (8505 - 7920) / 2 = 787.5.
TEST(PreviewLayoutTest, EachPageSizeTakesTheFirstLayoutThatApplies)
{
    struct Case
    {
        const char* name;
        double pw, ph;
        PreviewLayoutCase layout;
        double left, top;
        bool h, v;
        // A maximum is the page's overhang plus 45 across or 75 down. For the 100 percent page
        // that is 12240 - 11745 + 45 = 540 and 15840 - 8250 + 75 = 7665. In the last case the
        // height gives 100 - 8250 + 75 = -8075, expected as 8075.
        int hMax, vMax;
    } const cases[] = {
        {"50% fits", 6120, 7920, PreviewLayoutCase::Fits, 2940, 787.5, false, false, 0, 0},
        {"too wide", 13000, 7000, PreviewLayoutCase::TooWide, 45, 1120, true, false, 1045, 0},
        {"too tall", 9000, 15840, PreviewLayoutCase::TooTall, 1372.5, 495, false, true, 0, 7410},
        {"too tall, 30 narrower than beside the bar", 11715, 15840, PreviewLayoutCase::TooTall, 15, 495,
         false, true, 0, 7410},
        {"tall and 1 twip too wide for the bar", 11716, 15840, PreviewLayoutCase::Both, 45, 495, true, true,
         16, 7665},
        {"100% both", 12240, 15840, PreviewLayoutCase::Both, 45, 495, true, true, 540, 7665},
        {"wide but too tall for the bar", 13000, 8300, PreviewLayoutCase::Both, 45, 495, true, true, 1300,
         125},
        {"exactly as wide: a negative maximum made positive", 12000, 100, PreviewLayoutCase::Both, 45, 495,
         true, true, 300, 8075},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const PreviewLayout layout = LayoutPreviewPage(c.pw, c.ph, Window);
        EXPECT_EQ(layout.Case, c.layout);
        EXPECT_DOUBLE_EQ(layout.PageLeft, c.left);
        EXPECT_DOUBLE_EQ(layout.PageTop, c.top);
        EXPECT_EQ(layout.HScroll.Shown, c.h);
        EXPECT_EQ(layout.VScroll.Shown, c.v);
        EXPECT_EQ(layout.CornerShown, c.h && c.v);
        // A maximum is compared only when its bar is shown; the zeros in the table for hidden bars
        // are placeholders.
        if (c.h)
        {
            EXPECT_EQ(layout.HScroll.Maximum, c.hMax);
        }
        if (c.v)
        {
            EXPECT_EQ(layout.VScroll.Maximum, c.vMax);
        }
    }
}

TEST(PreviewLayoutTest, TheBarsLieAlongTheEdgesOfThePageArea)
{
    const PreviewLayout wide = LayoutPreviewPage(13000, 7000, Window);
    EXPECT_DOUBLE_EQ(wide.HScroll.Left, 0);
    // 9000 less the bar's own 255.
    EXPECT_DOUBLE_EQ(wide.HScroll.Top, 8745);
    EXPECT_DOUBLE_EQ(wide.HScroll.Length, 12000);
    EXPECT_EQ(wide.HScroll.LargeChange, 6000);

    const PreviewLayout tall = LayoutPreviewPage(9000, 15840, Window);
    EXPECT_DOUBLE_EQ(tall.VScroll.Left, 11745);
    EXPECT_DOUBLE_EQ(tall.VScroll.Top, 495);
    EXPECT_DOUBLE_EQ(tall.VScroll.Length, 8505);
    // Half the visible length, cut to a whole number: 8505 / 2 = 4252.5 gives 4252.
    EXPECT_EQ(tall.VScroll.LargeChange, 4252);

    // Both: the vertical bar reaches down to the horizontal one, which stops at it; the corner
    // box fills the square between them.
    const PreviewLayout both = LayoutPreviewPage(12240, 15840, Window);
    // 8505 less the 255 of the horizontal bar; the horizontal bar in turn loses 255 of its 12000.
    EXPECT_DOUBLE_EQ(both.VScroll.Length, 8250);
    EXPECT_DOUBLE_EQ(both.HScroll.Length, 11745);
    EXPECT_DOUBLE_EQ(both.CornerLeft, 11745);
    EXPECT_DOUBLE_EQ(both.CornerTop, 8745);
}

} // namespace
