// The statistics window's rows and figures, read from the statistics store.
#include "drill/StatisticsGrid.h"

#include "drill/CardSetFile.h"
#include "drill/StatisticsStore.h"

#include <cmath>
#include <string_view>

namespace drill
{

namespace
{

// The tense slots in row order, with the text their rows carry; a slot of one row has no
// persons.
struct RowBlock
{
    int TenseSlot;
    bool SixPersons;
    std::u16string_view Text;
};

constexpr std::array<RowBlock, 17> RowBlocks = {{
    {1, true, u"présent ind."},
    {2, true, u"imparfait ind."},
    {3, true, u"passé simple"},
    {4, true, u"futur"},
    {5, true, u"conditionnel"},
    {6, true, u"présent subj."},
    {7, true, u"imparfait subj."},
    {8, false, u"part. présent"},
    {9, true, u"passé composé"},
    {10, true, u"plus-que-parfait ind."},
    {11, true, u"passé antérieur"},
    {12, true, u"futur antérieur"},
    {13, true, u"conditionnel passé"},
    {14, true, u"passé du subj"},
    {15, true, u"plus-que-parfait subj"},
    {16, false, u"participe passé"},
    {17, false, u"english definition"},
}};

constexpr std::array<std::u16string_view, 7> PersonTexts = {u"",    u"1s ", u"2s ", u"3s ",
                                                            u"1p ", u"2p ", u"3p "};

// The block of a row and the row's person within it (6 for a single row); nothing outside.
const RowBlock* BlockOf(int row, int& person)
{
    if (row < 1 || row > StatisticsRowCount)
        return nullptr;
    int first = 1;
    for (const RowBlock& block : RowBlocks)
    {
        const int rows = block.SixPersons ? 6 : 1;
        if (row < first + rows)
        {
            person = block.SixPersons ? row - first + 1 : 6;
            return &block;
        }
        first += rows;
    }
    return nullptr;
}

} // namespace

StatisticsRowSlot StatisticsRowAt(int row)
{
    int person = 0;
    const RowBlock* block = BlockOf(row, person);
    if (block == nullptr)
        return {};
    return {block->TenseSlot, person};
}

std::u16string StatisticsRowLabel(int row)
{
    int person = 0;
    const RowBlock* block = BlockOf(row, person);
    if (block == nullptr)
        return {};
    std::u16string label(block->SixPersons ? PersonTexts[person] : u"");
    label += block->Text;
    return label;
}

int PercentCorrect(int right, int wrong)
{
    const int judged = right + wrong;
    if (judged == 0)
        return 0;
    return static_cast<int>(std::floor(100.0 * right / judged + 0.5));
}

std::array<StatisticsLine, StatisticsRowCount + 1> StatisticsLinesFor(int verb)
{
    std::array<StatisticsLine, StatisticsRowCount + 1> lines{};
    for (int row = 1; row <= StatisticsRowCount; ++row)
    {
        const StatisticsRowSlot slot = StatisticsRowAt(row);
        StatisticsLine& line = lines[row];
        line.Right = GetStat(verb, slot.TenseSlot, slot.Person, RightAnswers);
        line.InARow = GetStat(verb, slot.TenseSlot, slot.Person, RightInARow);
        line.Wrong = GetStat(verb, slot.TenseSlot, slot.Person, WrongAnswers);
        line.Total = line.Right + line.Wrong;
        line.Percent = PercentCorrect(line.Right, line.Wrong);
    }
    return lines;
}

void ClearStats()
{
    const int verbs = std::min<int>(CardSet.GroupVerbCount, static_cast<int>(CardSet.GroupVerbs.size()) - 1);
    for (int position = 1; position <= verbs; ++position)
        for (int slot = 1; slot <= TenseSlotCount; ++slot)
            for (int person = 1; person <= 6; ++person)
                for (int field = RightAnswers; field <= WrongAnswers; ++field)
                    SetStat(CardSet.GroupVerbs[position], slot, person, field, 0);
}

} // namespace drill
