// Where the tense grid's scroll bars go: the decisions of the tabbed and the full-screen layout
// as plain arithmetic on twips, so the main window only applies them to its controls.
#pragma once

namespace conjugator
{

// Which bars a grid needs in the area it is shown in.
enum class GridFit
{
    Fits,     // no bar
    TooWide,  // the horizontal bar only
    TooTall,  // the vertical bar only
    BothBars, // both bars and the corner square between them
};

// One scroll bar: shown or not, its place and length (its thickness is the bar's own), its
// maximum and its page step. Lengths are twips; a bar's values are twips of the grid.
struct BarPlace
{
    bool Visible = false;
    double Left = 0;
    double Top = 0;
    double Length = 0; // height of a vertical bar, width of a horizontal one
    int Maximum = 0;   // never below 0
    int PageStep = 0;

    friend bool operator==(const BarPlace&, const BarPlace&) = default;
};

struct FillerPlace
{
    bool Visible = false;
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;

    friend bool operator==(const FillerPlace&, const FillerPlace&) = default;
};

// The sizes a layout works from: one grid cell (column width, row pitch), the bars' thickness
// (hs the height of a horizontal bar, vs the width of a vertical one) and the window border.
struct GridMeasures
{
    double ColumnWidth = 0;
    double RowPitch = 0;
    double HorizontalBarHeight = 0; // hs
    double VerticalBarWidth = 0;    // vs
    double BorderWidth = 0;
    double BorderHeight = 0;
};

// One tab: a 2 × 2 grid in a holder placed over the tab strip's client area of clientWidth ×
// clientHeight; the bars lie inside the holder.
struct TabGridLayout
{
    GridFit Fit = GridFit::Fits;
    double HolderWidth = 0;
    double HolderHeight = 0;
    double GridWidth = 0;
    double GridHeight = 0;
    BarPlace Vertical;
    BarPlace Horizontal;
    FillerPlace Filler;
};

TabGridLayout DecideTabGridLayout(const GridMeasures& measures, double clientWidth, double clientHeight);

// The full screen: a 4 × 4 grid whose top is gridTop in an area of areaWidth × areaHeight (the
// window below its menu bar); the bars lie on the area's right and bottom edges.
struct FullGridLayout
{
    GridFit Fit = GridFit::Fits;
    double GridWidth = 0;
    double GridHeight = 0;
    BarPlace Vertical;   // VScroll2
    BarPlace Horizontal; // HScroll1
    FillerPlace Filler;  // FullFiller
};

FullGridLayout DecideFullGridLayout(const GridMeasures& measures, double areaWidth, double areaHeight,
                                    double gridTop);

} // namespace conjugator
