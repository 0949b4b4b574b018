// The print preview's arithmetic: the zoom box's text as a percentage, the page picture's size
// for a zoom, and where the page and its scroll bars go in the window. All lengths in twips.
#pragma once

#include <optional>
#include <string_view>

namespace printing
{

inline constexpr int MaxZoomPercent = 400;
inline constexpr std::u16string_view FullPageZoom = u"Full Page";

// The whole percentage of a zoom text such as "60", "60%" or "33.9%" (33). Nothing for a text
// that is not a number, or whose whole part is below 1 or above MaxZoomPercent.
std::optional<int> ParseZoomPercent(std::u16string_view text);

// The page picture's height for a percentage of a page pageHeightInches high (158.4 twips a
// percent for 11 inches).
double ZoomPageHeight(int percent, double pageHeightInches);

// The percentage at which the page fills a picture pictureHeight twips high: the zoom the
// preview opens with.
int FittingZoomPercent(double pictureHeight, double pageHeightInches);

// The window's band above the page area: the page area begins this far below the client area's
// top; the page's top at the vertical bar's minimum.
inline constexpr double PageAreaTop = 495;
inline constexpr double ScrolledPageTop = 510;
inline constexpr int HScrollMinimum = -45;
inline constexpr int VScrollMinimum = 15;
inline constexpr int ScrollSmallChange = 30;

enum class PreviewLayoutCase
{
    Fits,
    TooWide,
    TooTall,
    Both,
};

struct ScrollBarPlace
{
    bool Shown = false;
    double Left = 0, Top = 0, Length = 0; // Length: width across, height down
    int Maximum = 0;
    int LargeChange = 0;
};

struct PreviewLayout
{
    PreviewLayoutCase Case = PreviewLayoutCase::Fits;
    double PageLeft = 0, PageTop = 0;
    ScrollBarPlace HScroll, VScroll;
    bool CornerShown = false;
    double CornerLeft = 0, CornerTop = 0;
};

// The window's measures that the layout depends on.
struct PreviewWindowMeasures
{
    double ClientWidth = 0;
    double ClientHeight = 0;
    double BorderHeight = 0;
    double HScrollHeight = 0;
    double VScrollWidth = 0;

    double AvailHeight() const { return ClientHeight - BorderHeight - PageAreaTop; }
};

// Centres a page that fits; otherwise puts it at the top left of the page area with the scroll
// bars it needs, whose maxima bring its far edges into view.
PreviewLayout LayoutPreviewPage(double pageWidth, double pageHeight, const PreviewWindowMeasures& window);

} // namespace printing
