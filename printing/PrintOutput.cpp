// The printing layer's operations: page inches become printer positions by the printer's
// unprintable margins, and preview font sizes follow the picture's scale.
#include "printing/PrintOutput.h"

#include <algorithm>
#include <cmath>

namespace printing
{

bool OutputToPrinter = false;
PreviewTargetSurface* PreviewTarget = nullptr;
double PageWidthInches = 0;
double PageHeightInches = 0;
double PrinterOffsetX = 0;
double PrinterOffsetY = 0;
double PreviewFontScale = 1;

namespace
{

PrinterTarget* Printer = nullptr;
// A printer job begun and neither sent nor dropped yet.
bool JobOpen = false;

PrinterTarget& RequirePrinter()
{
    if (Printer == nullptr)
        throw PrinterError("no printer");
    return *Printer;
}

PreviewTargetSurface& RequirePreview()
{
    if (PreviewTarget == nullptr)
        throw PrinterError("no preview picture");
    return *PreviewTarget;
}

OutputTarget& Target()
{
    if (OutputToPrinter)
        return RequirePrinter();
    return RequirePreview();
}

// Page positions on the current target: the printer's origin is its printable area's corner.
double TargetX(double x)
{
    return OutputToPrinter ? x - PrinterOffsetX : x;
}

double TargetY(double y)
{
    return OutputToPrinter ? y - PrinterOffsetY : y;
}

} // namespace

void SetPrinter(PrinterTarget* printer)
{
    Printer = printer;
    JobOpen = false;
}

PrinterTarget* ThePrinter()
{
    return Printer;
}

double WholePoints(double points)
{
    // The fraction is dropped; a size that would vanish (or is no number) is one point.
    const double whole = std::floor(points);
    return whole >= 1 ? whole : 1;
}

void OutBeginDoc(PreviewTargetSurface* target, bool toPrinter, double pageWidthTwips, double pageHeightTwips)
{
    OutputToPrinter = toPrinter;
    PageWidthInches = pageWidthTwips / 1440;
    PageHeightInches = pageHeightTwips / 1440;

    // Both targets take the margins from the printer: the preview is an image of its page.
    PrinterTarget& printer = RequirePrinter();
    if (!(PageWidthInches > 0 && PageHeightInches > 0))
        throw PrinterError("the printer has no paper size");
    PrinterOffsetX = (PageWidthInches - printer.PrintableWidthInches()) / 2;
    PrinterOffsetY = (PageHeightInches - printer.PrintableHeightInches()) / 2;

    if (toPrinter)
    {
        if (JobOpen)
            printer.AbortJob();
        JobOpen = false;
        printer.BeginJob();
        JobOpen = true;
        return;
    }

    if (target == nullptr)
        throw PrinterError("no preview picture");
    PreviewTarget = target;
    const double ratioH = target->HeightInches() / PageHeightInches;
    const double ratioW = target->WidthInches() / PageWidthInches;
    PreviewFontScale = ratioH < ratioW ? ratioH : ratioW;
    target->SetPageScale(PageWidthInches, PageHeightInches);
    target->SetFontSize(std::max(1.0, PreviewFontScale * printer.FontSize()));
    target->SetForeColor(printer.ForeColor());
    target->Clear();
}

void OutEndDoc()
{
    if (!OutputToPrinter)
        return;
    PrinterTarget& printer = RequirePrinter();
    JobOpen = false;
    printer.EndJob();
}

void OutAbortDoc()
{
    if (!JobOpen || Printer == nullptr)
        return;
    JobOpen = false;
    Printer->AbortJob();
}

void OutNewPage()
{
    if (OutputToPrinter)
        RequirePrinter().NewPage();
    else
        RequirePreview().Clear();
}

void OutSetForeColor(std::uint32_t color)
{
    Target().SetForeColor(color);
}

void OutSetBold(bool bold)
{
    Target().SetBold(bold);
}

void OutSetFontName(const std::u16string& name)
{
    try
    {
        OutputTarget& target = Target();
        target.SetFontName(name);
        if (!OutputToPrinter && target.FontName() != u"Arial")
            target.SetFontName(u"Arial");
    }
    catch (const PrinterError&)
    {
        // A name the device refuses leaves the font as it was.
    }
}

void OutSetFontSize(double points)
{
    Target().SetFontSize(WholePoints(OutputToPrinter ? points : points * PreviewFontScale));
}

void OutSetX(double x)
{
    Target().SetCurrentX(TargetX(x));
}

void OutSetY(double y)
{
    Target().SetCurrentY(TargetY(y));
}

void OutCenterX(const std::u16string& text)
{
    const double width = Target().TextWidth(text);
    const double paperWidth = RequirePrinter().PaperWidthTwips() / 1440;
    OutSetX(paperWidth / 2 - width / 2);
}

void OutPrintLine(const std::u16string& text)
{
    Target().Print(text);
}

void OutDrawLine(double x1, double y1, double x2, double y2)
{
    Target().DrawLine(TargetX(x1), TargetY(y1), TargetX(x2), TargetY(y2));
}

void OutDrawBox(double x, double y, double width, double height)
{
    Target().DrawBox(TargetX(x), TargetY(y), width, height);
}

void OutFillBox(double x, double y, double width, double height, std::uint32_t color)
{
    Target().FillBox(TargetX(x), TargetY(y), width, height, color);
}

void OutDrawCircle(double x, double y, double radius)
{
    Target().DrawCircle(TargetX(x), TargetY(y), radius);
}

void OutDrawPicture(const PageImage& image, double x, double y, double width, double height)
{
    // The same test on both targets, so the preview shows what the paper would get.
    if (x < PrinterOffsetX || y < PrinterOffsetY || width < 0 || height < 0 ||
        x + width > PageWidthInches - PrinterOffsetX || y + height > PageHeightInches - PrinterOffsetY)
        return;
    // An image without rows draws nothing.
    if (image.Width <= 0 || image.Height <= 0 ||
        image.Pixels.size() != static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height))
        return;
    Target().DrawPicture(image, TargetX(x), TargetY(y), width, height);
}

} // namespace printing
