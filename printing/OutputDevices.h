// The two devices of the printing layer: the program's QPrinter, and a picture box of the
// preview window given the page's scale.
#pragma once

#include "printing/PrintOutput.h"

#include <QFont>
#include <QString>

#include <functional>
#include <vector>

class QPageLayout;
class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace platform
{
class PictureBox;
}

namespace printing
{

// The program's printer. A job's page is kept as drawing steps and is made into a PDF document
// only when the job ends, so a job stopped half-way leaves nothing half-drawn on paper or in a
// file. The document goes to the installed printer the program prints on, as a job the print
// service must accept, or replaces the PDF file named once the whole document is written.
class PrinterDevice final : public PrinterTarget
{
public:
    explicit PrinterDevice(QPrinter& printer);

    void SetFontName(const std::u16string& name) override;
    std::u16string FontName() const override { return fontName_; }
    void SetFontSize(double points) override;
    double FontSize() const override { return fontSize_; }
    void SetBold(bool bold) override;
    void SetForeColor(std::uint32_t color) override { foreColor_ = color; }
    std::uint32_t ForeColor() const override { return foreColor_; }
    void SetCurrentX(double x) override { currentX_ = x; }
    void SetCurrentY(double y) override { currentY_ = y; }
    double TextWidth(const std::u16string& text) const override;
    void Print(const std::u16string& text) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawBox(double x, double y, double width, double height) override;
    void FillBox(double x, double y, double width, double height, std::uint32_t fill) override;
    void DrawCircle(double x, double y, double radius) override;
    void DrawPicture(const PageImage& image, double x, double y, double width, double height) override;

    double PaperWidthTwips() const override;
    double PaperHeightTwips() const override;
    double PrintableWidthInches() const override;
    double PrintableHeightInches() const override;
    void BeginJob() override;
    void NewPage() override;
    void EndJob() override;
    void AbortJob() override;

private:
    // One drawing step in inches of the printable area, played with the printer's dots per inch.
    using Step = std::function<void(QPainter&, double dpi)>;
    void Record(Step step);
    void Play();
    // Draws the pages on a device with the printer's page layout, at its dots per inch; false when
    // the device refuses to begin, to start a page or to end.
    static bool PaintPages(QPagedPaintDevice& device, const QPageLayout& layout, double dots,
                           const std::vector<std::vector<Step>>& pages);
    QFont CurrentFont() const;

    QPrinter& printer_;
    std::u16string fontName_ = u"Arial";
    double fontSize_ = 10;
    bool bold_ = false;
    std::uint32_t foreColor_ = 0;
    double currentX_ = 0;
    double currentY_ = 0;
    bool recording_ = false;
    std::vector<std::vector<Step>> pages_;
};

// The preview's page picture with the page scale: page inches map onto the whole picture.
class PreviewSurface final : public PreviewTargetSurface
{
public:
    explicit PreviewSurface(platform::PictureBox& picture);

    void SetFontName(const std::u16string& name) override;
    std::u16string FontName() const override { return fontName_; }
    void SetFontSize(double points) override;
    double FontSize() const override { return fontSize_; }
    void SetBold(bool bold) override;
    void SetForeColor(std::uint32_t color) override;
    std::uint32_t ForeColor() const override { return foreColor_; }
    void SetCurrentX(double x) override;
    void SetCurrentY(double y) override;
    double TextWidth(const std::u16string& text) const override;
    void Print(const std::u16string& text) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawBox(double x, double y, double width, double height) override;
    void FillBox(double x, double y, double width, double height, std::uint32_t fill) override;
    void DrawCircle(double x, double y, double radius) override;
    void DrawPicture(const PageImage& image, double x, double y, double width, double height) override;

    double WidthInches() const override;
    double HeightInches() const override;
    void SetPageScale(double pageWidthInches, double pageHeightInches) override;
    void Clear() override;

private:
    void ApplyFont();
    double TwipsX(double x) const { return x * twipsPerInchX_; }
    double TwipsY(double y) const { return y * twipsPerInchY_; }

    platform::PictureBox& picture_;
    std::u16string fontName_ = u"Arial";
    double fontSize_ = 10;
    bool bold_ = false;
    std::uint32_t foreColor_ = 0;
    double twipsPerInchX_ = 1440;
    double twipsPerInchY_ = 1440;
};

// The program's printer device over platform::ProgramPrinter(), made the layer's printer on
// first use.
PrinterDevice& ProgramPrinterDevice();

} // namespace printing
