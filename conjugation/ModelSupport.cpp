// Building blocks of the model procedures.
#include "conjugation/ModelSupport.h"

#include "lexicon/VerbLexicon.h"

namespace conjugation
{

std::u16string_view CutLast(std::u16string_view text, std::size_t k)
{
    return text.size() > k ? text.substr(0, text.size() - k) : std::u16string_view();
}

void SetStem(std::int16_t verb, std::size_t k)
{
    VerbStem.assign(CutLast(InfinitiveOf(verb), k));
}

void SetParticiples(std::u16string_view ending, std::u16string_view feminine)
{
    ParticipleForms[1].assign(VerbStem).append(ending);
    ParticipleForms[2].assign(ParticipleForms[1]);
    ParticipleForms[3].assign(feminine);
}

void SetEndings(int block, std::u16string_view je, std::u16string_view tu, std::u16string_view il,
                std::u16string_view nous, std::u16string_view vous, std::u16string_view ils)
{
    const int first = Cell(block, 1);
    SimpleForms[first].assign(je);
    SimpleForms[first + 1].assign(tu);
    SimpleForms[first + 2].assign(il);
    SimpleForms[first + 3].assign(nous);
    SimpleForms[first + 4].assign(vous);
    SimpleForms[first + 5].assign(ils);
}

void SetEndingsOn(int block, std::u16string_view base, std::u16string_view je, std::u16string_view tu,
                  std::u16string_view il, std::u16string_view nous, std::u16string_view vous,
                  std::u16string_view ils)
{
    const std::u16string_view endings[6] = {je, tu, il, nous, vous, ils};
    for (int person = 1; person <= 6; ++person)
        SimpleForms[Cell(block, person)].assign(base).append(endings[person - 1]);
}

void ClearEndings(int block)
{
    for (int person = 1; person <= 6; ++person)
        SimpleForms[Cell(block, person)].clear();
}

void SetPresentParticiple(std::u16string_view ending)
{
    SimpleForms[PresentParticipleCell].assign(ending);
}

} // namespace conjugation
