// The option dialogs' shaded background.
#include "drill/DialogBackground.h"

#include <QLinearGradient>
#include <QPalette>
#include <QWidget>

namespace drill
{

std::uint64_t ScreenColorsForDepth(int bitsPerPixel)
{
    if (bitsPerPixel <= 0)
        return 1;
    if (bitsPerPixel >= 63)
        return std::uint64_t{1} << 63;
    return std::uint64_t{1} << bitsPerPixel;
}

void ApplyDialogBackground(QWidget& dialog)
{
    QPalette palette = dialog.palette();
    if (ScreenColors <= 256)
    {
        palette.setBrush(QPalette::Window, QWidget().palette().brush(QPalette::Window));
    }
    else
    {
        // A pale paper shade, lighter at the top, that keeps the black texts readable.
        QLinearGradient shade(0, 0, 0, 1);
        shade.setCoordinateMode(QGradient::ObjectMode);
        shade.setColorAt(0.0, QColor(0xF7, 0xF5, 0xEC));
        shade.setColorAt(1.0, QColor(0xDD, 0xE3, 0xEE));
        palette.setBrush(QPalette::Window, shade);
    }
    dialog.setPalette(palette);
    dialog.setAutoFillBackground(true);
}

} // namespace drill
