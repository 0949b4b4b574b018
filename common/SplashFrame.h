// What the two programs' splash windows share: the etched frame around their text and the
// sixteen colours of a 4-bit display, which their pictures fall back to.
#pragma once

#include <QList>
#include <QRgb>

#include <array>

class QWidget;

namespace platform
{
class PictureBox;
}

namespace common
{

// The outer rectangle of a splash's frame, in twips.
struct SplashFrameRect
{
    double Left, Top, Right, Bottom;
};

// Draws the etched frame as eight thin picture boxes, lines[1] .. lines[8], on the splash: each
// side a grey line with a white one along it, one line further right and down, the look of a
// sunken groove.
void BuildEtchedFrame(QWidget& splash, const SplashFrameRect& frame, std::array<platform::PictureBox*, 9>& lines);

// The sixteen colours of a 4-bit display.
const QList<QRgb>& SixteenColors();

} // namespace common
