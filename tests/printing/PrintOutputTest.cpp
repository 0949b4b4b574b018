// The printing layer on stand-in devices: printer offsets, preview font scaling, the preview's
// fixed font, centring on both targets, the picture's bounds and the errors that reach the caller.
#include "printing/PrintOutput.h"

#include "RecordingTargets.h"

#include <gtest/gtest.h>

using namespace printingtest;
using namespace printing;

namespace
{

// Letter paper in twips, 8.5 and 11 inches at 1440 twips each, the same size FakePrinter reports.
constexpr double LetterWidthTwips = 12240;
constexpr double LetterHeightTwips = 15840;

// The fake's printable area is 8 by 10.5 inches on 8.5 by 11 paper, which leaves 0.25 inch on each
// side. That offset is taken from every position sent to the printer, since the device counts from
// the corner of its printable area, but not from a width, a height or a radius.
TEST(PrintOutputTest, PrinterPositionsLoseTheUnprintableMarginsAndSizesDoNot)
{
    FakePrinter printer;
    // The guard must stand before OutBeginDoc, which takes the margins from the current printer,
    // and after the printer's declaration, so that it is destroyed first and the layer never keeps
    // a pointer to a dead printer.
    const ScopedPrinter use(&printer);
    OutBeginDoc(nullptr, true, LetterWidthTwips, LetterHeightTwips);
    EXPECT_TRUE(OutputToPrinter);
    EXPECT_DOUBLE_EQ(PageWidthInches, 8.5);
    EXPECT_DOUBLE_EQ(PageHeightInches, 11);
    EXPECT_DOUBLE_EQ(PrinterOffsetX, 0.25);
    EXPECT_DOUBLE_EQ(PrinterOffsetY, 0.25);
    EXPECT_EQ(printer.jobsBegun, 1);

    OutSetX(1);
    OutSetY(2);
    OutPrintLine(u"parler");
    OutDrawLine(1, 0.9, 7.5, 0.9);
    OutDrawBox(1, 1, 2, 3);
    OutFillBox(2, 2, 1, 1, 0x00FF00);
    OutDrawCircle(4, 5, 0.5);
    OutEndDoc();
    EXPECT_EQ(printer.jobsSent, 1);

    // Moving the position draws nothing, so the five records are the text and the four shapes, in
    // call order.
    ASSERT_EQ(printer.drawn.size(), 5u);
    const Drawn& text = printer.drawn[0];
    EXPECT_DOUBLE_EQ(text.x, 0.75);
    EXPECT_DOUBLE_EQ(text.y, 1.75);
    const Drawn& line = printer.drawn[1];
    EXPECT_DOUBLE_EQ(line.x, 0.75);
    EXPECT_DOUBLE_EQ(line.y, 0.65);
    // The end of a line is a position too and loses the offset: 7.5 - 0.25.
    EXPECT_DOUBLE_EQ(line.x2, 7.25);
    EXPECT_DOUBLE_EQ(line.y2, 0.65);
    const Drawn& box = printer.drawn[2];
    EXPECT_DOUBLE_EQ(box.x, 0.75);
    EXPECT_DOUBLE_EQ(box.x2, 2) << "a width is no position";
    EXPECT_DOUBLE_EQ(box.y2, 3);
    EXPECT_EQ(printer.drawn[3].color, 0x00FF00u);
    const Drawn& circle = printer.drawn[4];
    EXPECT_DOUBLE_EQ(circle.x, 3.75);
    EXPECT_DOUBLE_EQ(circle.y, 4.75);
    // The fake stores a circle's radius in x2.
    EXPECT_DOUBLE_EQ(circle.x2, 0.5);
}

TEST(PrintOutputTest, PreviewPositionsArePageInchesOnTheWholePicture)
{
    FakePrinter printer;
    printer.fontSize = 12;
    printer.color = 0x123456;
    FakePreview preview;
    // Three quarters of Letter in both directions, so the 12-point printer font becomes 9 points
    // on the picture.
    preview.widthInches = 6.375;
    preview.heightInches = 8.25;
    const ScopedPrinter use(&printer);
    OutBeginDoc(&preview, false, LetterWidthTwips, LetterHeightTwips);

    EXPECT_FALSE(OutputToPrinter);
    EXPECT_EQ(PreviewTarget, &preview);
    EXPECT_EQ(printer.jobsBegun, 0) << "a preview starts no job";
    EXPECT_DOUBLE_EQ(PrinterOffsetX, 0.25) << "the margins come from the printer in both modes";
    // The picture is told to measure itself in page inches, which is why the positions below
    // arrive unchanged, without the printer's offset and without the 0.75 scale.
    EXPECT_DOUBLE_EQ(preview.scaleWidth, 8.5);
    EXPECT_DOUBLE_EQ(preview.scaleHeight, 11);
    EXPECT_EQ(preview.clears, 1);
    EXPECT_DOUBLE_EQ(preview.fontSize, 9) << "the printer's font, scaled and not cut";
    EXPECT_EQ(preview.color, 0x123456u);

    OutSetX(1);
    OutSetY(2);
    OutDrawLine(1, 0.9, 7.5, 0.9);
    ASSERT_EQ(preview.drawn.size(), 1u);
    EXPECT_DOUBLE_EQ(preview.x, 1);
    EXPECT_DOUBLE_EQ(preview.y, 2);
    EXPECT_DOUBLE_EQ(preview.drawn[0].x, 1);
    EXPECT_DOUBLE_EQ(preview.drawn[0].x2, 7.5);
    OutEndDoc();
    EXPECT_EQ(printer.jobsSent, 0);
    EXPECT_EQ(preview.drawn.size(), 1u) << "the drawing stays on the picture";
}

// The scale is the smaller of picture width over 8.5 and picture height over 11, so that text does
// not outgrow either side. In the third case 12.75 / 8.5 is 1.5 and 8.25 / 11 is 0.75, so 10
// points become 7.5 and are cut to 7.
TEST(PrintOutputTest, PreviewFontsScaleWithTheSmallerRatioAndAreCutToWholePoints)
{
    struct Case
    {
        double widthInches, heightInches;
        double scale;
        double asked, given;
    } const cases[] = {
        {6.375, 8.25, 0.75, 10, 7},  // 7.5 cut to 7
        {6.375, 8.25, 0.75, 18, 13}, // 13.5 cut to 13
        {12.75, 8.25, 0.75, 10, 7},  // twice as wide: the height ratio, the smaller
        {6.375, 16.5, 0.75, 10, 7},  // twice as tall: the width ratio
        {2.125, 2.75, 0.25, 10, 2},  // 2.5 cut to 2
        {0.425, 0.55, 0.05, 10, 1},  // 0.5 would vanish: one point
        {8.5, 11, 1, 9.75, 9},
    };
    FakePrinter printer;
    const ScopedPrinter use(&printer);
    for (const Case& c : cases)
    {
        // A new surface for each case, so that no font size is carried over from the case before.
        FakePreview preview;
        preview.widthInches = c.widthInches;
        preview.heightInches = c.heightInches;
        OutBeginDoc(&preview, false, LetterWidthTwips, LetterHeightTwips);
        // The ratio comes from a division of doubles, so it is compared with a tolerance.
        EXPECT_NEAR(PreviewFontScale, c.scale, 1e-12) << c.widthInches << " x " << c.heightInches;
        OutSetFontSize(c.asked);
        EXPECT_DOUBLE_EQ(preview.fontSize, c.given) << c.widthInches << " x " << c.heightInches;
    }

    // The printer only drops the fraction.
    OutBeginDoc(nullptr, true, LetterWidthTwips, LetterHeightTwips);
    OutSetFontSize(10.9);
    EXPECT_DOUBLE_EQ(printer.fontSize, 10);
    // The lower limit of one point holds on the printer as well: 0.4 would be cut to 0.
    OutSetFontSize(0.4);
    EXPECT_DOUBLE_EQ(printer.fontSize, 1);
}

// On the preview the asked name never replaces Arial. On the printer the name is passed on, and
// the PrinterError that the fake throws for a refused name must stop inside OutSetFontName,
// because a missing font is no reason to give up the page.
TEST(PrintOutputTest, ThePreviewAlwaysDrawsInArialAndARefusedNameKeepsTheFont)
{
    FakePrinter printer;
    FakePreview preview;
    const ScopedPrinter use(&printer);

    OutBeginDoc(&preview, false, LetterWidthTwips, LetterHeightTwips);
    OutSetFontName(u"Times New Roman");
    EXPECT_EQ(preview.fontName, u"Arial");

    OutBeginDoc(nullptr, true, LetterWidthTwips, LetterHeightTwips);
    OutSetFontName(u"Times New Roman");
    EXPECT_EQ(printer.fontName, u"Times New Roman");
    printer.refusedFont = u"Nonesuch";
    EXPECT_NO_THROW(OutSetFontName(u"Nonesuch"));
    // The fake throws before it assigns, so the name set earlier is still in force.
    EXPECT_EQ(printer.fontName, u"Times New Roman");
}

// A title 1 inch wide on 8.5-inch paper starts at (8.5 - 1) / 2 = 3.75. The printer receives 3.5,
// so the offset is added back before comparing.
TEST(PrintOutputTest, CentringGivesTheSamePagePositionOnBothTargets)
{
    FakePrinter printer;
    FakePreview preview; // the paper's own size: no font is cut
    const ScopedPrinter use(&printer);
    const std::u16string title = u"SE LAVER"; // 8 letters: 1 inch wide at 18 points

    OutBeginDoc(nullptr, true, LetterWidthTwips, LetterHeightTwips);
    // The size must be set before centring, because the width of the text is measured in the font
    // in force.
    OutSetFontSize(18);
    OutCenterX(title);
    EXPECT_DOUBLE_EQ(printer.x + PrinterOffsetX, 3.75) << "centred on the paper, not the printable area";

    OutBeginDoc(&preview, false, LetterWidthTwips, LetterHeightTwips);
    OutSetFontSize(18);
    OutCenterX(title);
    EXPECT_DOUBLE_EQ(preview.x, 3.75);
}

// The printable area runs from 0.25 to 8.25 inches across and from 0.25 to 10.75 down, and its
// edges belong to it. 7 + 1.3 = 8.3 passes the right edge and 9 + 1.8 = 10.8 the bottom one. A
// picture that does not fit is left out whole, neither clipped nor shrunk, and no error is raised.
TEST(PrintOutputTest, APictureIsDrawnOnlyWhollyInsideThePrintableArea)
{
    FakePrinter printer;
    FakePreview preview;
    const ScopedPrinter use(&printer);
    const PageImage image{2, 1, {0xFF0000, 0x0000FF}};
    const PageImage empty;

    struct Case
    {
        double x, y, width, height;
        bool drawn;
    } const cases[] = {
        {1, 1, 2, 2, true},          {0.2, 1, 2, 2, false}, // left of the printable area
        {1, 0.2, 2, 2, false},                              // above it
        {1, 1, -1, 2, false},                               // a negative size
        {7, 1, 1.3, 2, false},                              // beyond the right margin
        {1, 9, 2, 1.8, false},                              // beyond the bottom margin
        {0.25, 0.25, 8, 10.5, true},                        // the whole printable area
    };
    // The preview obeys the printer's limits too, so that it does not show a picture the paper
    // would lack.
    for (bool toPrinter : {true, false})
    {
        // The two fakes are different types; the cast gives the conditional their common base,
        // through which either record can be read.
        RecordingTarget& target = toPrinter ? static_cast<RecordingTarget&>(printer) : preview;
        for (const Case& c : cases)
        {
            OutBeginDoc(&preview, toPrinter, LetterWidthTwips, LetterHeightTwips);
            target.drawn.clear();
            OutDrawPicture(image, c.x, c.y, c.width, c.height);
            EXPECT_EQ(target.drawn.size(), c.drawn ? 1u : 0u)
                << (toPrinter ? "printer " : "preview ") << c.x << ", " << c.y;
        }
        target.drawn.clear();
        OutDrawPicture(empty, 1, 1, 2, 2);
        EXPECT_TRUE(target.drawn.empty()) << "an image without rows draws nothing";
    }
    OutBeginDoc(nullptr, true, LetterWidthTwips, LetterHeightTwips);
    OutDrawPicture(image, 1, 1, 2, 2);
    ASSERT_EQ(printer.drawn.size(), 1u);
    EXPECT_DOUBLE_EQ(printer.drawn[0].x, 0.75);
}

// The layer needs a printer even for a preview, because the margins are the printer's. Without
// one, or with a paper of no width, OutBeginDoc throws in place of starting a document.
TEST(PrintOutputTest, DeviceFailuresReachTheCallerAndADroppedJobIsNotSent)
{
    FakePreview preview;
    {
        const ScopedPrinter none(nullptr);
        EXPECT_THROW(OutBeginDoc(&preview, false, LetterWidthTwips, LetterHeightTwips), PrinterError)
            << "the preview needs the printer's margins";
        EXPECT_THROW(OutBeginDoc(nullptr, true, LetterWidthTwips, LetterHeightTwips), PrinterError);
    }

    FakePrinter printer;
    const ScopedPrinter use(&printer);
    EXPECT_THROW(OutBeginDoc(&preview, false, 0, LetterHeightTwips), PrinterError) << "no paper";
    printer.refuseJob = true;
    EXPECT_THROW(OutBeginDoc(nullptr, true, LetterWidthTwips, LetterHeightTwips), PrinterError);
    // BeginJob threw before it counted a job, so the abort has nothing to drop and must not reach
    // the device.
    OutAbortDoc();
    EXPECT_EQ(printer.jobsDropped, 0) << "no job was begun";

    printer.refuseJob = false;
    // The first text is drawn and the second one throws.
    printer.failAfterTexts = 1;
    OutBeginDoc(nullptr, true, LetterWidthTwips, LetterHeightTwips);
    OutPrintLine(u"one");
    EXPECT_THROW(OutPrintLine(u"two"), PrinterError);
    OutAbortDoc();
    // The second abort finds no open job; the count below must stay at 1.
    OutAbortDoc();
    EXPECT_EQ(printer.jobsDropped, 1);
    EXPECT_EQ(printer.jobsSent, 0);
}

} // namespace
