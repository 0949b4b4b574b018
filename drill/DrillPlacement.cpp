// The shaded title band of the drill's windows, as strips and text positions.
#include "drill/DrillPlacement.h"

#include <algorithm>
#include <cmath>

namespace drill
{

namespace
{

constexpr double StripWidth = 60;

std::uint8_t ColourValue(double value)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

} // namespace

GradientBanner PaintGradientBanner(double innerWidth, double captionHeight, double borderHeight,
                                   double textHeight, bool blue)
{
    GradientBanner banner;
    const double bottom = captionHeight - borderHeight;
    if (innerWidth > 0)
    {
        // Each strip is darker by 15300 / width, which reaches 0 after width / 60 strips.
        const double step = 15300 / innerWidth;
        double value = 255;
        for (double x = 0; x <= innerWidth; x += StripWidth)
        {
            const std::uint8_t shade = ColourValue(value);
            BannerStrip strip{x - 1, x + StripWidth, 0, bottom, 0, 0, shade};
            if (!blue)
                strip.Red = strip.Green = shade;
            banner.Strips.push_back(strip);
            value -= step;
        }
    }
    const double textTop = captionHeight / 2 - textHeight / 2;
    // Black under white on the blue band, white under black on the grey one.
    banner.Shadow = BannerText{60, textTop + 30, !blue};
    banner.Face = BannerText{30, textTop, blue};
    return banner;
}

} // namespace drill
