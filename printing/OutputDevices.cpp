// The printer and preview devices of the printing layer, on Qt.
#include "printing/OutputDevices.h"

#include "common/ProgramFiles.h"
#include "platform/Controls.h"
#include "platform/OldFonts.h"
#include "platform/PrintDestinations.h"
#include "platform/PrinterSetup.h"
#include "platform/Text.h"
#include "platform/Twips.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace printing
{

namespace
{

QFont FontOf(const std::u16string& name, double points, bool bold)
{
    return platform::OldFont(platform::ToQString(name), points, bold);
}

QImage ImageOf(const PageImage& image)
{
    QImage converted(image.Width, image.Height, QImage::Format_RGB32);
    for (int row = 0; row < image.Height; ++row)
        for (int column = 0; column < image.Width; ++column)
        {
            const std::uint32_t bgr = image.Pixels[static_cast<std::size_t>(row * image.Width + column)];
            converted.setPixel(column, row, qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF));
        }
    return converted;
}

} // namespace

PrinterDevice::PrinterDevice(QPrinter& printer) : printer_(printer) {}

QFont PrinterDevice::CurrentFont() const
{
    return FontOf(fontName_, fontSize_, bold_);
}

void PrinterDevice::SetFontName(const std::u16string& name)
{
    if (name.empty())
        throw PrinterError("no font name");
    fontName_ = name;
}

void PrinterDevice::SetFontSize(double points)
{
    fontSize_ = points;
}

void PrinterDevice::SetBold(bool bold)
{
    bold_ = bold;
}

double PrinterDevice::TextWidth(const std::u16string& text) const
{
    const QFontMetricsF metrics(CurrentFont(), &printer_);
    return metrics.horizontalAdvance(platform::ToQString(text)) / printer_.resolution();
}

void PrinterDevice::Record(Step step)
{
    if (!recording_)
        throw PrinterError("no print job");
    pages_.back().push_back(std::move(step));
}

void PrinterDevice::Print(const std::u16string& text)
{
    const QFont font = CurrentFont();
    const QFontMetricsF metrics(font, &printer_);
    const double dpi = printer_.resolution();
    const double x = currentX_;
    const double baseline = currentY_ + metrics.ascent() / dpi;
    const QColor color = platform::OldColor(foreColor_);
    Record([font, color, x, baseline, line = platform::ToQString(text)](QPainter& painter, double dots) {
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(QPointF(x * dots, baseline * dots), line);
    });
    currentY_ += metrics.height() / dpi;
    currentX_ = 0;
}

void PrinterDevice::DrawLine(double x1, double y1, double x2, double y2)
{
    const QColor color = platform::OldColor(foreColor_);
    Record([=](QPainter& painter, double dots) {
        painter.setPen(QPen(color, dots / 144)); // half a point
        painter.drawLine(QPointF(x1 * dots, y1 * dots), QPointF(x2 * dots, y2 * dots));
    });
}

void PrinterDevice::DrawBox(double x, double y, double width, double height)
{
    const QColor color = platform::OldColor(foreColor_);
    Record([=](QPainter& painter, double dots) {
        painter.setPen(QPen(color, dots / 144));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(x * dots, y * dots, width * dots, height * dots));
    });
}

void PrinterDevice::FillBox(double x, double y, double width, double height, std::uint32_t fill)
{
    const QColor color = platform::OldColor(fill);
    Record([=](QPainter& painter, double dots) {
        painter.setPen(QPen(color, dots / 144));
        painter.setBrush(color);
        painter.drawRect(QRectF(x * dots, y * dots, width * dots, height * dots));
    });
}

void PrinterDevice::DrawCircle(double x, double y, double radius)
{
    const QColor color = platform::OldColor(foreColor_);
    Record([=](QPainter& painter, double dots) {
        painter.setPen(QPen(color, dots / 144));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(x * dots, y * dots), radius * dots, radius * dots);
    });
}

void PrinterDevice::DrawPicture(const PageImage& image, double x, double y, double width, double height)
{
    Record([=, picture = ImageOf(image)](QPainter& painter, double dots) {
        painter.drawImage(QRectF(x * dots, y * dots, width * dots, height * dots), picture);
    });
}

double PrinterDevice::PaperWidthTwips() const
{
    return printer_.pageLayout().fullRect(QPageLayout::Inch).width() * 1440;
}

double PrinterDevice::PaperHeightTwips() const
{
    return printer_.pageLayout().fullRect(QPageLayout::Inch).height() * 1440;
}

double PrinterDevice::PrintableWidthInches() const
{
    return printer_.pageLayout().paintRect(QPageLayout::Inch).width();
}

double PrinterDevice::PrintableHeightInches() const
{
    return printer_.pageLayout().paintRect(QPageLayout::Inch).height();
}

void PrinterDevice::BeginJob()
{
    // Nothing to print to: no printer installed or chosen, and no file named.
    if (platform::ProgramPrinterName().isEmpty() && printer_.outputFileName().isEmpty())
        throw PrinterError("no printer and no file");
    pages_.assign(1, {});
    recording_ = true;
}

void PrinterDevice::NewPage()
{
    if (!recording_)
        throw PrinterError("no print job");
    pages_.emplace_back();
}

void PrinterDevice::EndJob()
{
    if (!recording_)
        throw PrinterError("no print job");
    recording_ = false;
    Play();
}

void PrinterDevice::AbortJob()
{
    recording_ = false;
    pages_.clear();
}

// The layer's positions take the unprintable margins as equal; the device's origin is the
// corner of its real printable area, so each page is moved by the difference.
bool PrinterDevice::PaintPages(QPagedPaintDevice& device, const QPageLayout& layout, double dots,
                               const std::vector<std::vector<Step>>& pages)
{
    const QRectF paper = layout.fullRect(QPageLayout::Inch);
    const QRectF printable = layout.paintRect(QPageLayout::Inch);
    const double shiftX = (paper.width() - printable.width()) / 2 - printable.left();
    const double shiftY = (paper.height() - printable.height()) / 2 - printable.top();

    QPainter painter;
    if (!painter.begin(&device))
        return false;
    bool done = true;
    for (std::size_t page = 0; page < pages.size() && done; ++page)
    {
        if (page > 0)
            done = device.newPage();
        painter.save();
        painter.translate(shiftX * dots, shiftY * dots);
        for (const Step& step : pages[page])
            step(painter, dots);
        painter.restore();
    }
    return painter.end() && done;
}

void PrinterDevice::Play()
{
    const std::vector<std::vector<Step>> pages = std::move(pages_);
    pages_.clear();

    // The document is made in memory, for a printer as for a file; the painter's end says
    // nothing of write errors, so nothing is written on the way.
    QByteArray document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPdfVersion(printer_.pdfVersion());
    writer.setCreator(printer_.creator());
    writer.setTitle(printer_.docName());
    writer.setResolution(printer_.resolution());
    if (!writer.setPageLayout(printer_.pageLayout()) ||
        !PaintPages(writer, printer_.pageLayout(), writer.resolution(), pages))
        throw PrinterError("the PDF document could not be made");
    buffer.close();

    // A printer: the print service says whether it took the job.
    const QString& destination = platform::ProgramPrinterName();
    if (!destination.isEmpty())
    {
        if (platform::Destinations().SubmitJob(destination, printer_.docName(), platform::ProgramPaper(),
                                               document) <= 0)
            throw PrinterError("the printer did not accept the job");
        return;
    }

    // A PDF file: the document replaces the file through a temporary file of its own whose every
    // write is checked, so a full disk or a file that cannot be replaced leaves the old file as
    // it was.
    const std::filesystem::path file = QFile::encodeName(printer_.outputFileName()).toStdString();
    if (!common::Saved(
            common::ReplaceFileSafely(file, std::string_view(document.constData(), document.size()))))
        throw PrinterError("the PDF file could not be written");
}

PreviewSurface::PreviewSurface(platform::PictureBox& picture) : picture_(picture)
{
    ApplyFont();
}

void PreviewSurface::ApplyFont()
{
    picture_.setFont(FontOf(fontName_, fontSize_, bold_));
}

void PreviewSurface::SetFontName(const std::u16string& name)
{
    if (name.empty())
        throw PrinterError("no font name");
    fontName_ = name;
    ApplyFont();
}

void PreviewSurface::SetFontSize(double points)
{
    fontSize_ = points;
    ApplyFont();
}

void PreviewSurface::SetBold(bool bold)
{
    bold_ = bold;
    ApplyFont();
}

void PreviewSurface::SetForeColor(std::uint32_t color)
{
    foreColor_ = color;
    picture_.foreColor = platform::OldColor(color);
}

void PreviewSurface::SetCurrentX(double x)
{
    picture_.currentX = TwipsX(x);
}

void PreviewSurface::SetCurrentY(double y)
{
    picture_.currentY = TwipsY(y);
}

double PreviewSurface::TextWidth(const std::u16string& text) const
{
    // A picture without area has no scale; nothing on it has a width.
    if (!(twipsPerInchX_ > 0))
        return 0;
    return picture_.TextWidth(platform::ToQString(text)) / twipsPerInchX_;
}

void PreviewSurface::Print(const std::u16string& text)
{
    picture_.Print(platform::ToQString(text));
}

void PreviewSurface::DrawLine(double x1, double y1, double x2, double y2)
{
    picture_.Line(TwipsX(x1), TwipsY(y1), TwipsX(x2), TwipsY(y2));
}

namespace
{

QRectF PixelRect(double leftTwips, double topTwips, double widthTwips, double heightTwips)
{
    return QRectF(platform::TwipsToPixelsX(leftTwips), platform::TwipsToPixelsY(topTwips),
                  platform::TwipsToPixelsX(widthTwips), platform::TwipsToPixelsY(heightTwips));
}

} // namespace

void PreviewSurface::DrawBox(double x, double y, double width, double height)
{
    const QRectF rect = PixelRect(TwipsX(x), TwipsY(y), TwipsX(width), TwipsY(height));
    const QColor color = picture_.foreColor;
    picture_.Paint([&](QPainter& painter) {
        painter.setPen(color);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect);
    });
}

void PreviewSurface::FillBox(double x, double y, double width, double height, std::uint32_t fill)
{
    const QRectF rect = PixelRect(TwipsX(x), TwipsY(y), TwipsX(width), TwipsY(height));
    const QColor color = platform::OldColor(fill);
    picture_.Paint([&](QPainter& painter) {
        painter.setPen(color);
        painter.setBrush(color);
        painter.drawRect(rect);
    });
}

void PreviewSurface::DrawCircle(double x, double y, double radius)
{
    const QPointF centre(platform::TwipsToPixelsX(TwipsX(x)), platform::TwipsToPixelsY(TwipsY(y)));
    const double rx = platform::TwipsToPixelsX(TwipsX(radius));
    const double ry = platform::TwipsToPixelsY(TwipsY(radius));
    const QColor color = picture_.foreColor;
    picture_.Paint([&](QPainter& painter) {
        painter.setPen(color);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, rx, ry);
    });
}

void PreviewSurface::DrawPicture(const PageImage& image, double x, double y, double width, double height)
{
    const QRectF rect = PixelRect(TwipsX(x), TwipsY(y), TwipsX(width), TwipsY(height));
    const QImage picture = ImageOf(image);
    picture_.Paint([&](QPainter& painter) { painter.drawImage(rect, picture); });
}

double PreviewSurface::WidthInches() const
{
    return platform::PixelsToTwipsX(picture_.width()) / 1440;
}

double PreviewSurface::HeightInches() const
{
    return platform::PixelsToTwipsY(picture_.height()) / 1440;
}

void PreviewSurface::SetPageScale(double pageWidthInches, double pageHeightInches)
{
    twipsPerInchX_ = platform::PixelsToTwipsX(picture_.width()) / pageWidthInches;
    twipsPerInchY_ = platform::PixelsToTwipsY(picture_.height()) / pageHeightInches;
}

void PreviewSurface::Clear()
{
    picture_.Cls();
}

PrinterDevice& ProgramPrinterDevice()
{
    static PrinterDevice* const device = new PrinterDevice(platform::ProgramPrinter());
    if (ThePrinter() == nullptr)
        SetPrinter(device);
    return *device;
}

} // namespace printing
