// Building blocks of the model procedures.
#include "conjugation/ModelSupport.h"

#include "conjugation/TextBuffers.h"
#include "lexicon/VerbLexicon.h"

namespace conjugation
{

std::u16string_view CutLast(std::u16string_view text, std::size_t k)
{
    return text.size() > k ? text.substr(0, text.size() - k) : std::u16string_view();
}

void SetStem(std::int16_t verb, std::size_t k)
{
    SetText(VerbStem, CutLast(InfinitiveOf(verb), k));
}

void SetParticiples(std::u16string_view ending, std::u16string_view feminine)
{
    SetText(ParticipleForms[1], VerbStem);
    ParticipleForms[1].append(ending);
    SetText(ParticipleForms[2], ParticipleForms[1]);
    SetText(ParticipleForms[3], feminine);
}

void SetEndings(int block, std::u16string_view je, std::u16string_view tu, std::u16string_view il,
                std::u16string_view nous, std::u16string_view vous, std::u16string_view ils)
{
    const int first = Cell(block, 1);
    SetText(SimpleForms[first], je);
    SetText(SimpleForms[first + 1], tu);
    SetText(SimpleForms[first + 2], il);
    SetText(SimpleForms[first + 3], nous);
    SetText(SimpleForms[first + 4], vous);
    SetText(SimpleForms[first + 5], ils);
}

void SetEndingsOn(int block, std::u16string_view base, std::u16string_view je, std::u16string_view tu,
                  std::u16string_view il, std::u16string_view nous, std::u16string_view vous,
                  std::u16string_view ils)
{
    const std::u16string_view endings[6] = {je, tu, il, nous, vous, ils};
    for (int person = 1; person <= 6; ++person)
    {
        std::u16string& form = SimpleForms[Cell(block, person)];
        SetText(form, base);
        form.append(endings[person - 1]);
    }
}

void WriteEndings(const EndingTable& table)
{
    for (int block = Present; block <= Conditional; ++block)
        for (int person = 1; person <= 6; ++person)
            SetText(SimpleForms[Cell(block, person)], table.blocks[block][person - 1]);
    SetText(SimpleForms[PresentParticipleCell], table.presentParticiple);
}

void ClearEndings(int block)
{
    for (int person = 1; person <= 6; ++person)
        SimpleForms[Cell(block, person)].clear();
}

void SetPresentParticiple(std::u16string_view ending)
{
    SetText(SimpleForms[PresentParticipleCell], ending);
}

} // namespace conjugation
