// The scroll-bar decisions of the two table layouts.
#include "conjugator/TableLayout.h"

#include <algorithm>
#include <cmath>

namespace conjugator
{

namespace
{

int Whole(double twips)
{
    return static_cast<int>(std::lround(twips));
}

// A bar's maximum: a grid exactly as large as its area leaves nothing to scroll.
int Range(double twips)
{
    return std::max(0, Whole(twips));
}

} // namespace

TabGridLayout DecideTabGridLayout(const GridMeasures& m, double cw, double ch)
{
    TabGridLayout layout;
    const double gw = 2 * m.ColumnWidth;
    const double gh = 2 * m.RowPitch;
    const double hs = m.HorizontalBarHeight;
    const double vs = m.VerticalBarWidth;
    layout.GridWidth = gw;
    layout.GridHeight = gh;

    if (gw < cw && gh < ch)
    {
        layout.Fit = GridFit::Fits;
        layout.HolderWidth = gw;
        layout.HolderHeight = gh;
    }
    else if (gw > cw && gh <= ch - hs)
    {
        layout.Fit = GridFit::TooWide;
        layout.HolderWidth = cw;
        layout.HolderHeight = gh + hs;
        layout.Horizontal = {true, 0, gh, cw - m.BorderWidth, Range(gw - cw), Whole(m.ColumnWidth)};
    }
    else if (!(gw > cw) && gh > ch && gw <= cw - vs)
    {
        layout.Fit = GridFit::TooTall;
        layout.HolderWidth = gw + vs;
        layout.HolderHeight = ch;
        layout.Vertical = {true, gw, 0, ch + m.BorderHeight, Range(gh - ch), Whole(m.RowPitch)};
    }
    else
    {
        // Also a grid exactly as wide or exactly as high as the client area.
        layout.Fit = GridFit::BothBars;
        layout.HolderWidth = cw;
        layout.HolderHeight = ch;
        layout.Vertical = {
            true, cw - vs, 0, ch - hs + m.BorderHeight, Range(gh - ch + hs), Whole(m.RowPitch)};
        layout.Horizontal = {
            true, 0, ch - hs + m.BorderHeight, cw - vs, Range(gw - cw + vs), Whole(m.ColumnWidth)};
        layout.Filler = {true, cw - vs, ch - hs + m.BorderHeight, vs, hs};
    }
    return layout;
}

FullGridLayout DecideFullGridLayout(const GridMeasures& m, double aw, double ah, double t)
{
    FullGridLayout layout;
    const double gw = 4 * m.ColumnWidth;
    const double gh = 4 * m.RowPitch;
    const double hs = m.HorizontalBarHeight;
    const double vs = m.VerticalBarWidth;
    layout.GridWidth = gw;
    layout.GridHeight = gh;

    if (gw < aw && t + gh < ah)
        layout.Fit = GridFit::Fits;
    else if (gw > aw && t + gh <= ah - hs)
    {
        layout.Fit = GridFit::TooWide;
        layout.Horizontal = {true, -m.BorderWidth, ah - hs, aw, Range(gw - aw), Whole(m.ColumnWidth)};
    }
    else if (!(gw > aw) && t + gh > ah && gw <= aw - vs)
    {
        layout.Fit = GridFit::TooTall;
        layout.Vertical = {true, aw - vs, t, ah - t, Range(t + gh - ah), Whole(m.RowPitch)};
    }
    else
    {
        // Also a grid exactly as wide as the area or reaching exactly to its bottom.
        layout.Fit = GridFit::BothBars;
        const double verticalLeft = aw - vs;
        const double horizontalTop = ah - hs;
        layout.Vertical = {
            true, verticalLeft, t, horizontalTop - t, Range(t + gh - ah + hs), Whole(m.RowPitch)};
        layout.Horizontal = {true, 0, horizontalTop, verticalLeft, Range(gw - aw + vs), Whole(m.ColumnWidth)};
        layout.Filler = {true, verticalLeft, horizontalTop, vs, hs};
    }
    return layout;
}

} // namespace conjugator
