// Printer and preview stand-ins for the printing layer's tests: each records what it is asked
// to draw, in its own inches, with the font and colour in force; text is half an em wide per
// letter and a line is 1.2 em high.
#pragma once

#include "printing/PrintOutput.h"

#include <optional>
#include <string>
#include <vector>

namespace printingtest
{

// A copy of the font, size, weight and colour at the moment of drawing, so that a later change of
// font does not alter what was recorded. Shapes leave the text empty, and a text leaves x2 and y2
// at zero.
struct Drawn
{
    enum Kind
    {
        Text,
        Line,
        Box,
        FilledBox,
        Circle,
        Picture,
    };
    Kind kind;
    std::u16string text;
    double x = 0, y = 0, x2 = 0, y2 = 0; // x2, y2: the line's end, or the shape's size
    std::u16string font;
    double points = 0;
    bool bold = false;
    std::uint32_t color = 0;
};

class RecordingTarget
{
public:
    // In drawing order, and for the current page only: BeginJob, NewPage and Clear empty it.
    std::vector<Drawn> drawn;
    std::u16string fontName = u"Arial";
    double fontSize = 10;
    bool bold = false;
    std::uint32_t color = 0;
    double x = 0, y = 0;
    // A font name the device refuses.
    std::u16string refusedFont;

    void Record(Drawn::Kind kind, std::u16string text, double x1, double y1, double x2, double y2)
    {
        drawn.push_back({kind, std::move(text), x1, y1, x2, y2, fontName, fontSize, bold, color});
    }
    // Copies in drawing order, so the result stays valid after the record is cleared. CheckFailure
    // counts with it too.
    std::vector<Drawn> Texts() const
    {
        std::vector<Drawn> texts;
        for (const Drawn& d : drawn)
            if (d.kind == Drawn::Text)
                texts.push_back(d);
        return texts;
    }
};

// The common part of both stand-ins.
template <typename Base> class Recording : public Base, public RecordingTarget
{
public:
    void SetFontName(const std::u16string& name) override
    {
        // The refusal comes before the assignment, so the earlier name stays.
        if (name == refusedFont)
            throw printing::PrinterError("refused");
        fontName = name;
    }
    std::u16string FontName() const override { return fontName; }
    void SetFontSize(double points) override { fontSize = points; }
    double FontSize() const override { return fontSize; }
    void SetBold(bool on) override { bold = on; }
    void SetForeColor(std::uint32_t c) override { color = c; }
    std::uint32_t ForeColor() const override { return color; }
    void SetCurrentX(double value) override { x = value; }
    void SetCurrentY(double value) override { y = value; }
    double TextWidth(const std::u16string& text) const override
    {
        // Half an em is points / 2, and 72 points make an inch, hence 144: 8 letters at 18 points
        // are 1 inch. Bold does not widen the text here.
        return static_cast<double>(text.size()) * fontSize / 144;
    }
    void Print(const std::u16string& text) override
    {
        // Checked first, so that a refused text is neither recorded nor moves the position.
        CheckFailure();
        Record(Drawn::Text, text, x, y, 0, 0);
        // At 10 points a line is 12 / 72, a sixth of an inch. The position moves to the start of
        // the next line, so a caller that prints in a column must set x again for each line.
        y += 1.2 * fontSize / 72;
        x = 0;
    }
    void DrawLine(double x1, double y1, double x2, double y2) override
    {
        Record(Drawn::Line, u"", x1, y1, x2, y2);
    }
    void DrawBox(double bx, double by, double w, double h) override { Record(Drawn::Box, u"", bx, by, w, h); }
    void FillBox(double bx, double by, double w, double h, std::uint32_t fill) override
    {
        Record(Drawn::FilledBox, u"", bx, by, w, h);
        // Record has stored the colour in force; the record gets the fill instead, and the
        // target's own colour stays as it was.
        drawn.back().color = fill;
    }
    void DrawCircle(double cx, double cy, double r) override { Record(Drawn::Circle, u"", cx, cy, r, r); }
    // The pixels are ignored; only the place and the size are recorded.
    void DrawPicture(const printing::PageImage&, double px, double py, double w, double h) override
    {
        Record(Drawn::Picture, u"", px, py, w, h);
    }

    // Print throws once this many texts have been drawn.
    std::optional<std::size_t> failAfterTexts;

private:
    void CheckFailure()
    {
        // Counts texts on the current page, not shapes. With a limit of 1 the first text passes,
        // because the count is still 0, and the second throws.
        if (failAfterTexts && Texts().size() >= *failAfterTexts)
            throw printing::PrinterError("the device refused the text");
    }
};

// Letter paper with a printable area of 8 × 10.5 inches.
class FakePrinter final : public Recording<printing::PrinterTarget>
{
public:
    double paperWidthTwips = 12240, paperHeightTwips = 15840;
    double printableWidth = 8.0, printableHeight = 10.5;
    bool refuseJob = false;
    int jobsBegun = 0, jobsSent = 0, jobsDropped = 0;

    double PaperWidthTwips() const override { return paperWidthTwips; }
    double PaperHeightTwips() const override { return paperHeightTwips; }
    double PrintableWidthInches() const override { return printableWidth; }
    double PrintableHeightInches() const override { return printableHeight; }
    void BeginJob() override
    {
        // Refuses before counting and before clearing, so a refused job leaves no trace.
        if (refuseJob)
            throw printing::PrinterError("no printer");
        ++jobsBegun;
        drawn.clear();
    }
    void NewPage() override { drawn.clear(); }
    // The record is kept, so a test can read the page after the document has ended.
    void EndJob() override { ++jobsSent; }
    void AbortJob() override { ++jobsDropped; }
};

class FakePreview final : public Recording<printing::PreviewTargetSurface>
{
public:
    // The size of Letter paper, which gives a font scale of 1 unless a test changes it.
    double widthInches = 8.5, heightInches = 11;
    double scaleWidth = 0, scaleHeight = 0;
    int clears = 0;

    double WidthInches() const override { return widthInches; }
    double HeightInches() const override { return heightInches; }
    void SetPageScale(double w, double h) override
    {
        // Kept for the tests to read; coordinates are recorded as they come and are not converted.
        scaleWidth = w;
        scaleHeight = h;
    }
    void Clear() override
    {
        ++clears;
        drawn.clear();
        // The position returns to the corner, while the font and the colour stay.
        x = y = 0;
    }
};

// Makes the printer the layer's for the test's life.
class ScopedPrinter
{
public:
    // The printer set before is remembered and put back by the destructor, so guards can be
    // nested. Null is allowed and stands for having no printer.
    explicit ScopedPrinter(printing::PrinterTarget* printer) : previous_(printing::ThePrinter())
    {
        printing::SetPrinter(printer);
    }
    ~ScopedPrinter() { printing::SetPrinter(previous_); }
    ScopedPrinter(const ScopedPrinter&) = delete;
    ScopedPrinter& operator=(const ScopedPrinter&) = delete;

private:
    // Not owned: it must still exist when the guard ends.
    printing::PrinterTarget* previous_;
};

} // namespace printingtest
