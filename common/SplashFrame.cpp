// The splash windows' etched frame and the 4-bit palette.
#include "common/SplashFrame.h"

#include "platform/Controls.h"

#include <QColor>

namespace common
{

namespace
{

constexpr double LineThickness = 15;

} // namespace

void BuildEtchedFrame(QWidget& splash, const SplashFrameRect& frame, std::array<platform::PictureBox*, 9>& lines)
{
    struct FrameLine
    {
        double left, top, width, height;
        bool shadow;
    };
    const double shadowWidth = frame.Right - frame.Left - LineThickness;
    const double shadowHeight = frame.Bottom - frame.Top - LineThickness;
    const double inner = LineThickness;
    const std::array<FrameLine, 9> places = {{
        {},
        {frame.Left + inner, frame.Top + inner, shadowWidth, LineThickness, false},           // top
        {frame.Left + inner, frame.Top + inner, LineThickness, shadowHeight, false},          // left
        {frame.Left + inner, frame.Bottom - inner, shadowWidth, LineThickness, false},        // bottom
        {frame.Right - inner, frame.Top + inner, LineThickness, shadowHeight, false},         // right
        {frame.Left, frame.Top, shadowWidth, LineThickness, true},                            // top
        {frame.Left, frame.Top, LineThickness, shadowHeight, true},                           // left
        {frame.Left, frame.Bottom - 2 * inner, shadowWidth, LineThickness, true},             // bottom
        {frame.Right - 2 * inner, frame.Top, LineThickness, shadowHeight, true},              // right
    }};
    for (int i = 1; i <= 8; ++i)
    {
        const FrameLine& line = places[i];
        lines[i] = new platform::PictureBox(&splash, QStringLiteral("Picture%1").arg(i));
        platform::PlaceTwips(lines[i], line.left, line.top, line.width, line.height);
        lines[i]->SetBackColor(line.shadow ? QColor(0x80, 0x80, 0x80) : QColor(0xFF, 0xFF, 0xFF));
    }
}

const QList<QRgb>& SixteenColors()
{
    static const QList<QRgb> colours = {
        qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00), qRgb(0x80, 0x80, 0x00),
        qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80), qRgb(0x00, 0x80, 0x80), qRgb(0xC0, 0xC0, 0xC0),
        qRgb(0x80, 0x80, 0x80), qRgb(0xFF, 0x00, 0x00), qRgb(0x00, 0xFF, 0x00), qRgb(0xFF, 0xFF, 0x00),
        qRgb(0x00, 0x00, 0xFF), qRgb(0xFF, 0x00, 0xFF), qRgb(0x00, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF),
    };
    return colours;
}

} // namespace common
