// The shaded title band: its strips fade from full colour to black across the form, and the
// text stands twice, shadow first.
#include "drill/DrillPlacement.h"

#include <gtest/gtest.h>

using namespace drill;

TEST(DrillPlacementTest, TheBandFadesAcrossTheFormInStrips)
{
    const GradientBanner blue = PaintGradientBanner(600, 400, 100, 200, true);
    EXPECT_EQ(blue.FontSize, 10);
    ASSERT_EQ(blue.Strips.size(), 11u); // x = 0, 60, ..., 600
    EXPECT_EQ(blue.Strips.front(), (BannerStrip{-1, 60, 0, 300, 0, 0, 255}));
    EXPECT_EQ(blue.Strips[1].Blue, 230); // 255 - 25.5, rounded
    EXPECT_EQ(blue.Strips.back(), (BannerStrip{599, 660, 0, 300, 0, 0, 0}));
    EXPECT_EQ(blue.Shadow, (BannerText{60, 130, false}));
    EXPECT_EQ(blue.Face, (BannerText{30, 100, true}));

    const GradientBanner grey = PaintGradientBanner(600, 400, 100, 200, false);
    EXPECT_EQ(grey.Strips.front(), (BannerStrip{-1, 60, 0, 300, 255, 255, 255}));
    EXPECT_EQ(grey.Shadow.White, true);
    EXPECT_EQ(grey.Face.White, false);

    // A form narrower than a strip gets the one strip at its left edge.
    const GradientBanner narrow = PaintGradientBanner(50, 400, 100, 200, true);
    ASSERT_EQ(narrow.Strips.size(), 1u);
    EXPECT_EQ(narrow.Strips[0].Blue, 255);

    EXPECT_TRUE(PaintGradientBanner(0, 400, 100, 200, true).Strips.empty());
    EXPECT_TRUE(PaintGradientBanner(-10, 400, 100, 200, true).Strips.empty());
}
