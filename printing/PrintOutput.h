// The printing layer: one set of drawing operations in page inches (from the paper's top-left
// corner) that draws either on the printer or on the preview's page picture.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace printing
{

// A device refused an operation or the printer is missing; the verb sheet turns it into its one
// message.
class PrinterError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// An image for OutDrawPicture: width × height pixels, rows top to bottom, 0xBBGGRR each.
struct PageImage
{
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels;
};

// One drawing surface in its own inches. The printer's origin is the corner of its printable
// area; the preview's is the corner of the paper. Fonts are points, colours 0xBBGGRR. Print
// puts the text's top at the current y, then moves to the next line and back to x = 0. Any
// failure throws PrinterError.
class OutputTarget
{
public:
    virtual ~OutputTarget() = default;

    virtual void SetFontName(const std::u16string& name) = 0;
    virtual std::u16string FontName() const = 0;
    virtual void SetFontSize(double points) = 0;
    virtual double FontSize() const = 0;
    virtual void SetBold(bool bold) = 0;
    virtual void SetForeColor(std::uint32_t color) = 0;
    virtual std::uint32_t ForeColor() const = 0;
    virtual void SetCurrentX(double x) = 0;
    virtual void SetCurrentY(double y) = 0;
    virtual double TextWidth(const std::u16string& text) const = 0;
    virtual void Print(const std::u16string& text) = 0;
    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    // A box outlined in the fore colour; FillBox outlines and fills it in the colour given.
    virtual void DrawBox(double x, double y, double width, double height) = 0;
    virtual void FillBox(double x, double y, double width, double height, std::uint32_t fill) = 0;
    virtual void DrawCircle(double x, double y, double radius) = 0;
    virtual void DrawPicture(const PageImage& image, double x, double y, double width, double height) = 0;
};

// The printer: its paper and printable area, and its job. Its geometry is readable whether a
// job runs or not, so the preview can be laid out on it.
class PrinterTarget : public OutputTarget
{
public:
    virtual double PaperWidthTwips() const = 0;
    virtual double PaperHeightTwips() const = 0;
    virtual double PrintableWidthInches() const = 0;
    virtual double PrintableHeightInches() const = 0;
    // Starts the job and its first page; throws when it cannot start.
    virtual void BeginJob() = 0;
    virtual void NewPage() = 0;
    // Sends the job.
    virtual void EndJob() = 0;
    // Drops a job begun, so that nothing half-drawn is printed; harmless when none runs.
    virtual void AbortJob() = 0;
};

// The preview's page picture: its size in inches, and the page scale it is given so that
// (0, 0) is its top-left corner and (pageWidth, pageHeight) its bottom-right corner.
class PreviewTargetSurface : public OutputTarget
{
public:
    virtual double WidthInches() const = 0;
    virtual double HeightInches() const = 0;
    virtual void SetPageScale(double pageWidthInches, double pageHeightInches) = 0;
    virtual void Clear() = 0;
};

// The program's printer; the window layer sets it at start, tests set their own.
void SetPrinter(PrinterTarget* printer);
PrinterTarget* ThePrinter();

// The layer's state, set by OutBeginDoc and only read by the other operations.
extern bool OutputToPrinter;
extern PreviewTargetSurface* PreviewTarget;
extern double PageWidthInches;
extern double PageHeightInches;
extern double PrinterOffsetX;
extern double PrinterOffsetY;
extern double PreviewFontScale;

// Begins a document on the printer (target unused) or a page on the preview target. Throws
// PrinterError when there is no printer or the job cannot start.
void OutBeginDoc(PreviewTargetSurface* target, bool toPrinter, double pageWidthTwips, double pageHeightTwips);
// Ends the document: the printer's job is sent; the preview keeps its drawing.
void OutEndDoc();
// Drops a printer job that an error stopped half-way; the preview keeps what it drew.
void OutAbortDoc();
void OutNewPage();
void OutSetForeColor(std::uint32_t color);
void OutSetBold(bool bold);
// On the preview the font is always "Arial"; a name the device refuses leaves the font as it was.
void OutSetFontName(const std::u16string& name);
// Whole points: Int(size) on the printer, Int(size × PreviewFontScale) on the preview, and never
// less than one point.
void OutSetFontSize(double points);
void OutSetX(double x);
void OutSetY(double y);
// Centres the text on the paper's whole width, measured in the target's current font.
void OutCenterX(const std::u16string& text);
void OutPrintLine(const std::u16string& text);
void OutDrawLine(double x1, double y1, double x2, double y2);
void OutDrawBox(double x, double y, double width, double height);
void OutFillBox(double x, double y, double width, double height, std::uint32_t color);
void OutDrawCircle(double x, double y, double radius);
// Draws nothing unless the rectangle lies wholly inside the printable area.
void OutDrawPicture(const PageImage& image, double x, double y, double width, double height);

// The font size a target is given for a size asked for: whole points, at least one.
double WholePoints(double points);

} // namespace printing
