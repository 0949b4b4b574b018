// The print preview's zoom and layout arithmetic.
#include "printing/PreviewLayout.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace printing
{

namespace
{

bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

std::u16string_view Trimmed(std::u16string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// A plain decimal number: an optional sign, digits, and an optional fraction after a point.
std::optional<double> ParseDecimal(std::u16string_view text)
{
    std::string ascii;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ascii += static_cast<char>(text[i++]);
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i)
    {
        if (IsDigit(text[i]))
            digits = true;
        else if (text[i] == u'.' && !point)
            point = true;
        else
            return std::nullopt;
        ascii += static_cast<char>(text[i]);
    }
    if (!digits)
        return std::nullopt;
    return std::strtod(ascii.c_str(), nullptr);
}

int Half(double length)
{
    return static_cast<int>(std::floor(length / 2));
}

ScrollBarPlace Bar(double left, double top, double length, double maximum)
{
    return {true, left, top, length, static_cast<int>(std::lround(maximum)), Half(length)};
}

} // namespace

std::optional<int> ParseZoomPercent(std::u16string_view text)
{
    text = Trimmed(text);
    if (!text.empty() && text.back() == u'%')
        text = Trimmed(text.substr(0, text.size() - 1));
    const std::optional<double> value = ParseDecimal(text);
    if (!value)
        return std::nullopt;
    const double whole = std::floor(*value);
    if (whole < 1 || whole > MaxZoomPercent)
        return std::nullopt;
    return static_cast<int>(whole);
}

double ZoomPageHeight(int percent, double pageHeightInches)
{
    return percent * 1440 * pageHeightInches / 100;
}

int FittingZoomPercent(double pictureHeight, double pageHeightInches)
{
    return static_cast<int>(std::floor(100 * pictureHeight / (1440 * pageHeightInches)));
}

PreviewLayout LayoutPreviewPage(double pw, double ph, const PreviewWindowMeasures& window)
{
    const double cw = window.ClientWidth;
    const double ch = window.ClientHeight;
    const double hsh = window.HScrollHeight;
    const double vsw = window.VScrollWidth;
    const double avail = window.AvailHeight();
    const double barsTop = ch - hsh;

    PreviewLayout layout;
    if (pw < cw && ph < avail)
    {
        layout.Case = PreviewLayoutCase::Fits;
        layout.PageLeft = (cw - pw) / 2 - window.BorderHeight;
        layout.PageTop = PageAreaTop + (avail - ph) / 2;
    }
    else if (pw > cw && ph <= avail - hsh - 30)
    {
        layout.Case = PreviewLayoutCase::TooWide;
        layout.HScroll = Bar(0, barsTop, cw, pw - cw + 45);
        layout.PageLeft = 45;
        layout.PageTop = PageAreaTop + (avail - hsh - ph) / 2;
    }
    else if (ph > avail && pw <= cw - vsw - 30)
    {
        layout.Case = PreviewLayoutCase::TooTall;
        layout.VScroll = Bar(cw - vsw, PageAreaTop, avail, ph - (ch - PageAreaTop) + 75);
        layout.PageLeft = (cw - vsw - pw) / 2 - window.BorderHeight;
        layout.PageTop = PageAreaTop;
    }
    else
    {
        layout.Case = PreviewLayoutCase::Both;
        layout.VScroll =
            Bar(cw - vsw, PageAreaTop, barsTop - PageAreaTop, std::abs(ph - (ch - PageAreaTop - hsh) + 75));
        layout.HScroll = Bar(0, barsTop, cw - vsw, pw - (cw - vsw) + 45);
        layout.CornerShown = true;
        layout.CornerLeft = cw - vsw;
        layout.CornerTop = barsTop;
        layout.PageLeft = 45;
        layout.PageTop = PageAreaTop;
    }
    return layout;
}

} // namespace printing
