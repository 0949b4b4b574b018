// The one-page sheet of the current verb: a centred title in capitals, a rule, and eight blocks
// of two columns (each simple tense beside its compound tense), drawn through the printing
// layer so that paper and preview get the same page.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace printing
{

// One block of the sheet: its headings and the first cells of SimpleForms and CompoundForms it
// prints, six lines each; block 8 prints the participe présent alone.
struct SheetBlock
{
    const char16_t* LeftHeading;
    int FirstSimpleCell;
    int LeftLines;
    const char16_t* RightHeading; // nullptr: no right column
    int FirstCompoundCell;
};

// Blocks 1 to 8 from the top of the sheet; element 0 holds nothing.
extern const std::array<SheetBlock, 9> SheetBlocks;

// Layout values in page inches and points.
inline constexpr double TitleY = 0.6;
inline constexpr double TitlePoints = 18;
inline constexpr double RuleY = 0.9;
inline constexpr double RuleInset = 1;
inline constexpr double BodyPoints = 10;
inline constexpr double FirstBlockTop = 1.05;
inline constexpr double LeftColumnX = 1;
inline constexpr double RightColumnShare = 0.48;        // of the paper's width
inline constexpr double BlockPitches = 7.5;             // line pitches from one heading to the next
inline constexpr std::uint32_t HeadingColor = 0xFF0000; // blue, as 0xBBGGRR
inline constexpr std::uint32_t FormColor = 0;
// The text whose height in Arial 10 points is the sheet's line pitch.
inline constexpr const char16_t* PitchSample = u"This is a Test";

// The text in capitals, accented letters included ("ÉCOUTER", "S'ÉCRIER", "SE ŒUVRER").
std::u16string Capitals(std::u16string_view text);

// The sheet's title: the current verb's infinitive, or its pronominal infinitive in pronominal
// mode, in capitals.
std::u16string VerbSheetTitle();

// Draws the sheet on the document begun by OutBeginDoc: the title, the rule and the blocks, from
// SimpleForms and CompoundForms as they stand. linePitch is in inches.
void DrawVerbSheet(double pageWidthInches, double linePitch);

} // namespace printing
