// Missing forms: the two defective verbs marked by name, and the step that turns the person
// code and the missing-tense flags into blank cells, "N'existe pas" and "ça".
#include "conjugation/FormRestrictions.h"

#include "conjugation/ConjugateVerb.h"
#include "conjugation/EngineState.h"
#include "conjugation/ModelSupport.h"
#include "conjugation/TextBuffers.h"
#include "lexicon/VerbLexicon.h"

#include <span>
#include <string_view>

namespace conjugation
{

// The names compared on every conjugation as sized views: a verb of another length is told
// apart at once, and no literal's length is counted at run time.
using namespace std::string_view_literals;

namespace
{

constexpr std::u16string_view DoesNotExist = u"N'existe pas";

void BlankCells(std::array<std::u16string, 51>& table, std::initializer_list<int> cells)
{
    for (int cell : cells)
        table[cell].clear();
}

// "il boume" becomes "ça boume"; in the subjunctive "qu'il boume" becomes "que ça boume".
void ReplaceSubjectByCa(std::u16string& cell)
{
    if (cell.empty())
        return;
    // Edited in place, so the cell keeps its buffer.
    if (std::u16string_view(cell).starts_with(u"qu'il "))
        ReplaceStart(cell, 6, u"que ça ");
    else
        ReplaceStart(cell, 3, u"ça ");
}

void BlankPersons(std::span<std::u16string> table, std::initializer_list<int> persons)
{
    for (int block = Present; block <= Conditional; ++block)
        for (int person : persons)
            table[Cell(block, person)].clear();
}

void BlankParticiplesOfModel62(int model)
{
    if (model != 62)
        return;
    SimpleForms[PresentParticipleCell].clear();
    BlankCells(CompoundForms, {43, 44});
}

// Blanks the six cells of a tense block and writes "N'existe pas" into its person-3 cell.
void MarkBlockMissing(std::span<std::u16string> table, int block)
{
    BlankBlock(table, block);
    table[Cell(block, 3)].assign(DoesNotExist);
}

} // namespace

void BlankPersonsInEveryBlock(std::initializer_list<int> persons)
{
    BlankPersons(SimpleForms, persons);
    BlankPersons(CompoundForms, persons);
}

void BlankBlock(std::span<std::u16string> table, int block)
{
    for (int person = 1; person <= 6; ++person)
        table[Cell(block, person)].clear();
}

void ReplaceThirdPersonsByCa()
{
    for (int block = Present; block <= Conditional; ++block)
    {
        ReplaceSubjectByCa(SimpleForms[Cell(block, 3)]);
        ReplaceSubjectByCa(CompoundForms[Cell(block, 3)]);
    }
}

void MarkDefectiveTenses(std::int16_t verb)
{
    const std::u16string& infinitive = InfinitiveOf(verb);
    if (infinitive == u"puer"sv)
    {
        for (int flag : {2, 4, 6, 8, 10, 12, 14, 5, 11})
            FormRestrictions[flag] = 1;
    }
    if (infinitive == u"dépourvoir"sv)
    {
        PersonCode() = 1;
        for (int flag : {3, 7, 9, 11, 13, 15})
            FormRestrictions[flag] = 1;
    }
}

void ApplyFormRestrictions()
{
    const std::u16string& infinitive = InfinitiveOf(CurrentVerb);
    const int model = lexicon::IsVerb(CurrentVerb) ? lexicon::ConjugationModel(CurrentVerb) : 0;
    const int personCode = PersonCode();

    if (personCode == 6)
    {
        BlankPersonsInEveryBlock({1, 2, 4, 5});
        BlankCells(CompoundForms, {45, 46, 48, 49});
        BlankParticiplesOfModel62(model);
    }
    if (personCode == 4)
    {
        BlankPersonsInEveryBlock({1, 2, 4, 5, 6});
        ReplaceThirdPersonsByCa();
        BlankCells(CompoundForms, {45, 46, 48, 49, 50});
        ReplaceSubjectByCa(CompoundForms[47]);
        BlankParticiplesOfModel62(model);
    }
    if (personCode == 2)
    {
        SimpleForms[4] = SimpleForms[6];
        SimpleForms[5].clear();
        SimpleForms[6].clear();
    }
    if (personCode == 1)
    {
        for (int cell = 1; cell <= 6; ++cell)
            SimpleForms[cell].clear();
        SimpleForms[3].assign(DoesNotExist);
    }

    // Flags 2 to 13 alternate: even flags a compound block, odd flags the simple block of
    // the same tense.
    for (int flag = 2; flag <= 13; ++flag)
    {
        if (FormRestrictions[flag] != 1)
            continue;
        if (flag % 2 == 0)
            MarkBlockMissing(CompoundForms, flag / 2 - 1);
        else
            MarkBlockMissing(SimpleForms, (flag - 1) / 2);
    }
    if (FormRestrictions[14] == 1)
    {
        MarkBlockMissing(CompoundForms, Conditional);
        const bool puer = infinitive == u"puer"sv;
        if (!puer)
            CompoundForms[43].clear();
        for (int cell = 44; cell <= 50; ++cell)
            CompoundForms[cell].clear();
        CompoundForms[47].assign(DoesNotExist);
        if (!puer)
            ParticipleForms[4].clear();
    }

    if (personCode == 3)
    {
        BlankPersonsInEveryBlock({1, 2, 4, 5, 6});
        BlankCells(CompoundForms, {45, 46, 48, 49, 50});
        BlankParticiplesOfModel62(model);
    }
    if (FormRestrictions[15] == 1)
        SimpleForms[PresentParticipleCell].clear();

    FormRestrictions.fill(0);
}

} // namespace conjugation
