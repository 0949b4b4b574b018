// The statistics window's figures: its 87 rows (one per tense slot and person the drill can ask
// about), their labels and counts for one verb, and the clearing of a card set's counters.
#pragma once

#include <array>
#include <string>

namespace drill
{

inline constexpr int StatisticsRowCount = 87;

// Where a row's counters live in the store: the tense slot (the DrillTense, 17 for the English
// definition) and the person slot (6 for the single rows of the participles and the definition).
struct StatisticsRowSlot
{
    int TenseSlot = 0;
    int Person = 0;
};

// Rows 1 to 87; row 0 and rows outside give slot 0.
StatisticsRowSlot StatisticsRowAt(int row);

// "1s présent ind." for a row of six persons, the tense text alone for a single row.
std::u16string StatisticsRowLabel(int row);

// The text that sets the width of the label column: the longest label with room to spare.
inline constexpr std::u16string_view WidestStatisticsLabel = u"3s plus-que-parfait subj. ";

// The share of right answers as a whole percentage, rounded half up; 0 when nothing was judged.
int PercentCorrect(int right, int wrong);

struct StatisticsLine
{
    int Right = 0;
    int Wrong = 0;
    int Total = 0;
    int Percent = 0;
    int InARow = 0;

    friend bool operator==(const StatisticsLine&, const StatisticsLine&) = default;
};

// The five figures of every row for a lexicon verb; element 0 holds nothing.
std::array<StatisticsLine, StatisticsRowCount + 1> StatisticsLinesFor(int verb);

// Every counter (tense slots 1 to 17, persons 1 to 6, all three fields) of the current card
// set's verbs back to 0; other verbs keep theirs.
void ClearStats();

} // namespace drill
