// Placement of the drill's windows and the shaded title band: the geometry as plain numbers,
// which the windows apply to themselves.
#pragma once

#include "common/WindowPlacement.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace drill
{

// Every window of the drill centres itself over its owner (or on the screen when it is its own
// owner) and then moves wholly onto the screen; the geometry is the shared one.
using common::CenterAndKeepFormOnScreen;
using common::FormRect;

// One vertical strip of the band, in twips, with its colour.
struct BannerStrip
{
    double Left = 0;
    double Right = 0;
    double Top = 0;
    double Bottom = 0;
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;

    friend bool operator==(const BannerStrip&, const BannerStrip&) = default;
};

// Where one copy of the band's text is printed, and in which colour.
struct BannerText
{
    double X = 0;
    double Y = 0;
    bool White = false;

    friend bool operator==(const BannerText&, const BannerText&) = default;
};

// The band as drawn: the font size, the strips from left to right, then the text twice, the
// shadow first and the face over it.
struct GradientBanner
{
    double FontSize = 10;
    std::vector<BannerStrip> Strips;
    BannerText Shadow;
    BannerText Face;
};

// A band from the top of the form down to captionHeight - borderHeight, fading from full blue
// (or white-grey) at the left to black at the right edge of innerWidth, in strips 60 twips wide;
// the text is centred on half the caption height, with a shadow 30 twips right and lower.
// A form without inner width gets no strips.
GradientBanner PaintGradientBanner(double innerWidth, double captionHeight, double borderHeight,
                                   double textHeight, bool blue);

} // namespace drill
