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

TEST(PaperFitTest, ThePaperMustHoldEveryLineAndKeepTheColumnsApart)
{
    struct Case
    {
        const char* paper;
        PaperArea area;
        bool fits;
    };
    const Case cases[] = {
        {"Letter", {8.5, 11, 8.0, 10.5}, true},
        {"A4", {8.27, 11.69, 7.77, 11.19}, true},
        {"Legal", {8.5, 14, 8.0, 13.5}, true},
        {"A5: too short, and the columns meet", {5.83, 8.27, 5.33, 7.77}, false},
        {"A5 turned: the lines do not reach the foot", {8.27, 5.83, 7.77, 5.33}, false},
        {"tall and narrow: the left column runs into the right", {6.5, 14, 6.0, 13.5}, false},
        {"the foot just inside the printable area", {8.5, 10.5, 8.0, 10.0}, true},
        {"the foot just below it", {8.5, 10.5, 8.0, 9.6}, false},
        {"side margins wider than the left column's inch", {8.5, 11, 5.9, 10.5}, false},
        {"a top margin below the title", {8.5, 11, 8.0, 9.5}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SheetFitsPaper(c.area, Pitch, StandInWidth), c.fits) << c.paper;
}

TEST(PaperFitTest, TheWidestTextOfEachColumnCounts)
{
    // On Letter the right column starts at 4.08 inches and the printable area ends at 8.25.
    const PaperArea letter{8.5, 11, 8.0, 10.5};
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
