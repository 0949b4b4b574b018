// The verb sheet's layout: what goes where, in which font and colour.
#include "printing/VerbSheet.h"

#include "conjugation/EngineState.h"
#include "conjugation/PronominalInfinitive.h"
#include "lexicon/VerbLexicon.h"
#include "printing/PrintOutput.h"

namespace printing
{

// The sheet's own headings, spelled right: "Futur Simple", and "Subjonctif" in every
// subjunctive heading, as the rest of the program spells it.
const std::array<SheetBlock, 9> SheetBlocks = {{
    {nullptr, 0, 0, nullptr, 0},
    {u"Présent de l'Indicatif", 1, 6, u"Passé Composé", 1},
    {u"Imparfait de l'Indicatif", 7, 6, u"Plus-que-parfait de l'Indicatif", 7},
    {u"Passé Simple", 13, 6, u"Passé Antérieur", 13},
    {u"Futur Simple", 19, 6, u"Futur Antérieur", 19},
    {u"Présent du Subjonctif", 25, 6, u"Passé du Subjonctif", 25},
    {u"Imparfait du Subjonctif", 31, 6, u"Plus-que-parfait du Subjonctif", 31},
    {u"Conditionnel", 37, 6, u"Conditionnel Passé", 37},
    {u"Participe Présent", conjugation::PresentParticipleCell, 1, nullptr, 0},
}};

namespace
{

char16_t Capital(char16_t letter)
{
    if (letter >= u'a' && letter <= u'z')
        return static_cast<char16_t>(letter - 0x20);
    // à to þ in Latin-1, all but the division sign.
    if (letter >= 0xE0 && letter <= 0xFE && letter != 0xF7)
        return static_cast<char16_t>(letter - 0x20);
    if (letter == 0xFF) // ÿ
        return 0x178;
    if (letter == 0x153) // œ
        return 0x152;
    return letter;
}

// A heading in bold blue, then the pen back to regular black for the forms.
void DrawHeading(double x, double y, const char16_t* text)
{
    OutSetX(x);
    OutSetY(y);
    OutSetBold(true);
    OutSetForeColor(HeadingColor);
    OutPrintLine(text);
    OutSetBold(false);
    OutSetForeColor(FormColor);
}

template <std::size_t N>
void DrawLines(double x, double blockLine, double linePitch, const std::array<std::u16string, N>& cells,
               int firstCell, int count)
{
    for (int j = 1; j <= count; ++j)
    {
        OutSetX(x);
        OutSetY(FirstBlockTop + (blockLine + j) * linePitch);
        OutPrintLine(cells[static_cast<std::size_t>(firstCell + j - 1)]);
    }
}

} // namespace

std::u16string Capitals(std::u16string_view text)
{
    std::u16string capitals(text);
    for (char16_t& letter : capitals)
        letter = Capital(letter);
    return capitals;
}

std::u16string VerbSheetTitle()
{
    if (conjugation::IsPronominal())
    {
        conjugation::BuildPronominalInfinitive();
        return Capitals(conjugation::PronominalInfinitive);
    }
    return Capitals(lexicon::InfinitiveOf(conjugation::CurrentVerb));
}

void DrawVerbSheet(double pageWidthInches, double linePitch)
{
    OutSetFontSize(TitlePoints);
    OutSetFontName(u"Arial");
    OutSetY(TitleY);
    // The title keeps the weight and colour the target has: regular black after any sheet.
    const std::u16string title = VerbSheetTitle();
    OutCenterX(title);
    OutPrintLine(title);

    const double rightColumnX = RightColumnShare * pageWidthInches;
    OutSetFontSize(BodyPoints);
    OutSetFontName(u"Arial");
    OutDrawLine(RuleInset, RuleY, pageWidthInches - RuleInset, RuleY);

    for (int k = 1; k < static_cast<int>(SheetBlocks.size()); ++k)
    {
        const SheetBlock& block = SheetBlocks[static_cast<std::size_t>(k)];
        const double blockLine = BlockPitches * (k - 1);
        const double headingY = FirstBlockTop + blockLine * linePitch;
        DrawHeading(LeftColumnX, headingY, block.LeftHeading);
        DrawLines(LeftColumnX, blockLine, linePitch, conjugation::SimpleForms, block.FirstSimpleCell,
                  block.LeftLines);
        if (block.RightHeading == nullptr)
            continue;
        DrawHeading(rightColumnX, headingY, block.RightHeading);
        DrawLines(rightColumnX, blockLine, linePitch, conjugation::CompoundForms, block.FirstCompoundCell, 6);
    }
}

} // namespace printing
