// Which papers the verb sheet fits on: every line of it within the printable area, and its two
// columns apart for the widest forms the lexicon gives.
#pragma once

#include <functional>
#include <string>

namespace printing
{

// The widest cell the lexicon puts in each column of the sheet, in Arial 10 points: over every
// verb, plain and pronominal, with either choice of auxiliary or spelling.
inline constexpr const char16_t* WidestSimpleForm = u"que nous nous autosuggestionnassions";
inline constexpr const char16_t* WidestCompoundForm = u"que nous nous fussions autosuggestionnés";

// A sheet of paper and its printable area, in inches: the area's top-left corner measured from
// the paper's, and its size. A printer's margins need not be equal on opposite sides.
struct PaperArea
{
    double Width;
    double Height;
    double PrintableLeft;
    double PrintableTop;
    double PrintableWidth;
    double PrintableHeight;
};

// The width in inches of a text in the sheet's body font, bold for a heading.
using BodyTextWidth = std::function<double(const std::u16string& text, bool bold)>;

// True when the sheet drawn on the paper with the line pitch (inches) keeps every line and the
// rule inside the printable area, and the widest text of the left column ends before the right
// column begins and that of the right column within the printable area.
bool SheetFitsPaper(const PaperArea& paper, double linePitch, const BodyTextWidth& width);

} // namespace printing
