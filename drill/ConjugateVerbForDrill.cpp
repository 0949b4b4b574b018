// The drill's conjugation driver: auxiliary selection without buttons, the engine's model
// procedures and pronoun steps, and a restrictions step that leaves missing forms empty.
#include "drill/ConjugateVerbForDrill.h"

#include "conjugation/ConjugateVerb.h"
#include "conjugation/EngineState.h"
#include "lexicon/VerbLexicon.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace drill
{

using conjugation::Cell;
using conjugation::CompoundForms;
using conjugation::FormRestrictions;
using conjugation::PersonCode;
using conjugation::SimpleForms;

namespace
{

template <std::size_t N>
void EmptyPersons(std::array<std::u16string, N>& table, std::initializer_list<int> persons)
{
    for (int block = conjugation::Present; block <= conjugation::Conditional; ++block)
        for (int person : persons)
            table[Cell(block, person)].clear();
}

void EmptyPersonsInBothTables(std::initializer_list<int> persons)
{
    EmptyPersons(SimpleForms, persons);
    EmptyPersons(CompoundForms, persons);
}

template <std::size_t N> void EmptyBlock(std::array<std::u16string, N>& table, int block)
{
    for (int person = 1; person <= 6; ++person)
        table[Cell(block, person)].clear();
}

// "il boume" becomes "ça boume"; in the subjunctive "qu'il boume" becomes "que ça boume", as
// the conjugator shows it. An empty cell stays empty.
void PutCaForIl(std::u16string& cell)
{
    if (cell.empty())
        return;
    std::u16string_view text(cell);
    if (text.starts_with(u"qu'il "))
        cell = std::u16string(u"que ça ").append(text.substr(6));
    else
        cell = std::u16string(u"ça ").append(text.size() > 3 ? text.substr(3) : std::u16string_view());
}

} // namespace

void SelectAuxiliaryForDrill()
{
    // The conjugator's selection less its buttons: the drill asks with the stored choice.
    const std::int16_t verb = conjugation::CurrentVerb;
    const int usageClass = lexicon::UsageClass(verb);
    if (!conjugation::HasPronominalUse(usageClass))
        conjugation::PronominalMode = 0;
    conjugation::LoadAuxiliaryForClass(usageClass, verb);
}

void AttachStemAndReflexiveForDrill()
{
    conjugation::AttachStemAndReflexive();
}

void AddPronounsAndCompoundsForDrill()
{
    conjugation::AddPronounsAndCompounds();
}

void ApplyFormRestrictionsForDrill()
{
    const std::int16_t verb = conjugation::CurrentVerb;
    const int model = lexicon::IsVerb(verb) ? lexicon::ConjugationModel(verb) : 0;
    const int personCode = PersonCode();

    if (personCode == 6)
        EmptyPersonsInBothTables({1, 2, 4, 5});
    if (personCode == 4)
    {
        EmptyPersonsInBothTables({1, 2, 4, 5, 6});
        for (int block = conjugation::Present; block <= conjugation::Conditional; ++block)
        {
            PutCaForIl(SimpleForms[Cell(block, 3)]);
            PutCaForIl(CompoundForms[Cell(block, 3)]);
        }
    }
    // The présent without nous and vous: "ils closent" stays in its own cell.
    if (personCode == 2)
    {
        SimpleForms[4].clear();
        SimpleForms[5].clear();
    }
    if (personCode == 1)
        EmptyBlock(SimpleForms, conjugation::Present);

    // Flags 2 to 14 alternate: even flags a compound block, odd flags the simple block of the
    // same tense.
    for (int flag = 2; flag <= 14; ++flag)
    {
        if (FormRestrictions[flag] != 1)
            continue;
        if (flag % 2 == 0)
            EmptyBlock(CompoundForms, flag / 2 - 1);
        else
            EmptyBlock(SimpleForms, (flag - 1) / 2);
    }

    if (personCode == 3)
        EmptyPersonsInBothTables({1, 2, 4, 5, 6});
    if (model == 62 && (personCode == 3 || personCode == 4 || personCode == 6))
        SimpleForms[conjugation::PresentParticipleCell].clear();
    if (FormRestrictions[15] == 1)
        SimpleForms[conjugation::PresentParticipleCell].clear();

    FormRestrictions.fill(0);
}

void ConjugateVerbForDrill()
{
    conjugation::ClearFormTables();
    const std::int16_t verb = conjugation::CurrentVerb;
    if (!lexicon::IsVerb(verb))
        return;

    SelectAuxiliaryForDrill();
    if (const DrillModelProcedure procedure = DrillModelProcedureFor(lexicon::ConjugationModel(verb)))
        procedure(verb);
    if (conjugation::LoadedAuxiliary == conjugation::AuxiliaryTable::SenAller)
        conjugation::VerbStem.insert(0, u"en ");
    conjugation::MarkDefectiveTenses(verb);
    AttachStemAndReflexiveForDrill();
    AddPronounsAndCompoundsForDrill();
    ApplyFormRestrictionsForDrill();
}

} // namespace drill
