// The papers the verb sheet fits on, from the sheet's own layout.
#include "printing/PaperFit.h"

#include "printing/VerbSheet.h"

#include <algorithm>

namespace printing
{

bool SheetFitsPaper(const PaperArea& paper, double linePitch, const BodyTextWidth& width)
{
    const double left = paper.PrintableLeft;
    const double top = paper.PrintableTop;
    const double right = paper.PrintableLeft + paper.PrintableWidth;
    const double foot = paper.PrintableTop + paper.PrintableHeight;

    // From the title's top to the foot of the lowest line of the last block.
    double bottom = 0;
    double leftWidest = width(WidestSimpleForm, false);
    double rightWidest = width(WidestCompoundForm, false);
    for (std::size_t k = 1; k < SheetBlocks.size(); ++k)
    {
        const SheetBlock& block = SheetBlocks[k];
        const int lines = block.RightHeading == nullptr ? block.LeftLines : std::max(block.LeftLines, 6);
        bottom = std::max(bottom, FirstBlockTop +
                                      (BlockPitches * static_cast<double>(k - 1) + lines + 1) * linePitch);
        leftWidest = std::max(leftWidest, width(block.LeftHeading, true));
        if (block.RightHeading != nullptr)
            rightWidest = std::max(rightWidest, width(block.RightHeading, true));
    }
    if (TitleY < top || bottom > foot)
        return false;

    const double rightColumnX = RightColumnShare * paper.Width;
    return std::min(LeftColumnX, RuleInset) >= left && paper.Width - RuleInset <= right &&
           LeftColumnX + leftWidest < rightColumnX && rightColumnX + rightWidest <= right;
}

} // namespace printing
