// The numbered string table both programs carry: the title, the tab captions, the tense
// headings, the colour-example pieces and the help file's name.
#pragma once

#include <array>
#include <string>

namespace common
{

enum class Program
{
    Vorlane,
    Memorel,
};

extern std::u16string AppTitle;               // id 2
extern std::array<std::u16string, 5> TabNames; // ids 3 to 6, as TabNames[1..4]
// Tense headings by their string id, 7 to 23 (TenseNames[13] is "Futur"); 0 to 6 hold nothing.
extern std::array<std::u16string, 24> TenseNames;
extern std::u16string ColorExampleFind;   // id 24
extern std::u16string ColorExampleAnd;    // id 25
extern std::u16string ColorExampleMiddle; // id 26
extern std::u16string HelpFileName;       // id 30

// Fixed words that are not in the table: column headers of the search results.
extern std::u16string InfinitiveLabel;
extern std::u16string ConjugationLabel;
extern std::u16string TenseLabel;

// The text of one string id, "" for an id the table does not hold.
std::u16string ResourceString(int id, Program program);

// Loads ids 2 to 26 and 30 into the values above and sets the fixed words.
void LoadResourceStrings(Program program);

} // namespace common
