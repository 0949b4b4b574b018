// Lengths in twips (1/1440 inch), converted to pixels with the screen's logical DPI, and the
// old platform's colour values (red in the low byte).
#pragma once

#include <QColor>
#include <QRect>

#include <cstdint>

namespace platform
{

double TwipsPerPixelX();
double TwipsPerPixelY();

int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
double PixelsToTwipsX(int pixels);
double PixelsToTwipsY(int pixels);

// A rectangle given in twips, in pixels.
QRect TwipRect(double left, double top, double width, double height);

// 0xBBGGRR, as the old platform wrote colours: 0xFF0000 is blue.
QColor OldColor(std::uint32_t bgr);

} // namespace platform
