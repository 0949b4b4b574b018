// The papers the verb sheet fits on: its lowest line and its two columns against the paper's
// printable area, with a stand-in body font.
#include "printing/PaperFit.h"

#include <gtest/gtest.h>

#include <string>

using namespace printing;

namespace
{

constexpr double Pitch = 240.0 / 1440; // a 240-twip line: the sheet's foot at 10.135 inches

// About Arial 10 points: 0.066 inch a letter, a tenth more in bold. The widest left form is
// then 2.38 inches and the widest right one 2.64.
double StandInWidth(const std::u16string& text, bool bold)
{
    return static_cast<double>(text.size()) * 0.066 * (bold ? 1.1 : 1);
}

// A paper whose printable area leaves equal margins on opposite sides.
PaperArea Centred(double width, double height, double printableWidth, double printableHeight)
{
    return {width,          height,         (width - printableWidth) / 2, (height - printableHeight) / 2,
            printableWidth, printableHeight};
}

// Letter with its margins in inches: left, top, right, bottom.
PaperArea Letter(double left, double top, double right, double bottom)
{
    return {8.5, 11, left, top, 8.5 - left - right, 11 - top - bottom};
}

TEST(PaperFitTest, ThePaperMustHoldEveryLineAndKeepTheColumnsApart)
{
    struct Case
    {
        const char* paper;
        PaperArea area;
        bool fits;
    };
    const Case cases[] = {
        {"Letter", Centred(8.5, 11, 8.0, 10.5), true},
        {"A4", Centred(8.27, 11.69, 7.77, 11.19), true},
        {"Legal", Centred(8.5, 14, 8.0, 13.5), true},
        {"A5: too short, and the columns meet", Centred(5.83, 8.27, 5.33, 7.77), false},
        {"A5 turned: the lines do not reach the foot", Centred(8.27, 5.83, 7.77, 5.33), false},
        {"tall and narrow: the left column runs into the right", Centred(6.5, 14, 6.0, 13.5), false},
        {"the foot just inside the printable area", Centred(8.5, 10.5, 8.0, 10.0), true},
        {"the foot just below it", Centred(8.5, 10.5, 8.0, 9.6), false},
        {"side margins wider than the left column's inch", Centred(8.5, 11, 5.9, 10.5), false},
        {"a top margin below the title", Centred(8.5, 11, 8.0, 9.5), false},
        // Unequal margins count side by side, not as their mean.
        {"a left margin of 1.19 inches, the right one narrow", Letter(1.19, 0.17, 0.17, 0.17), false},
        {"a left margin of exactly the left column's inch", Letter(1.0, 0.17, 0.17, 0.17), true},
        {"a right margin past the rule's end", Letter(0.17, 0.17, 1.1, 0.17), false},
        {"a top margin of 0.65 inch above a narrow foot", Letter(0.17, 0.65, 0.17, 0.0), false},
        {"a wide foot margin under a narrow top", Letter(0.17, 0.0, 0.17, 0.9), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SheetFitsPaper(c.area, Pitch, StandInWidth), c.fits) << c.paper;
}

TEST(PaperFitTest, TheWidestTextOfEachColumnCounts)
{
    // On Letter the right column starts at 4.08 inches and the printable area ends at 8.25.
    const PaperArea letter = Centred(8.5, 11, 8.0, 10.5);
    auto widths = [](double left, double right, double heading) {
        return [=](const std::u16string& text, bool bold) {
            if (bold)
                return heading;
            return text == WidestSimpleForm ? left : text == WidestCompoundForm ? right : 0.0;
        };
    };
    EXPECT_TRUE(SheetFitsPaper(letter, Pitch, widths(3.07, 4.16, 1)));
    EXPECT_FALSE(SheetFitsPaper(letter, Pitch, widths(3.09, 1, 1))) << "the left column reaches the right";
    EXPECT_FALSE(SheetFitsPaper(letter, Pitch, widths(1, 4.2, 1))) << "the right column passes the edge";
    EXPECT_FALSE(SheetFitsPaper(letter, Pitch, widths(1, 1, 4.2))) << "a heading is as wide as a form";
}

} // namespace
