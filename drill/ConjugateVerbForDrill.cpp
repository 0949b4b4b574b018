// The drill's conjugation driver: auxiliary selection without buttons, the engine's model
// procedures and pronoun steps, and a restrictions step that leaves missing forms empty.
#include "drill/ConjugateVerbForDrill.h"

#include "conjugation/ConjugateVerb.h"
#include "conjugation/EngineState.h"
#include "conjugation/FormRestrictions.h"
#include "lexicon/VerbLexicon.h"

namespace drill
{

using conjugation::BlankBlock;
using conjugation::BlankPersonsInEveryBlock;
using conjugation::CompoundForms;
using conjugation::FormRestrictions;
using conjugation::PersonCode;
using conjugation::SimpleForms;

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
        BlankPersonsInEveryBlock({1, 2, 4, 5});
    if (personCode == 4)
    {
        BlankPersonsInEveryBlock({1, 2, 4, 5, 6});
        conjugation::ReplaceThirdPersonsByCa();
    }
    // The présent without nous and vous: "ils closent" stays in its own cell.
    if (personCode == 2)
    {
        SimpleForms[4].clear();
        SimpleForms[5].clear();
    }
    if (personCode == 1)
        BlankBlock(SimpleForms, conjugation::Present);

    // Flags 2 to 14 alternate: even flags a compound block, odd flags the simple block of the
    // same tense.
    for (int flag = 2; flag <= 14; ++flag)
    {
        if (FormRestrictions[flag] != 1)
            continue;
        if (flag % 2 == 0)
            BlankBlock(CompoundForms, flag / 2 - 1);
        else
            BlankBlock(SimpleForms, (flag - 1) / 2);
    }

    if (personCode == 3)
        BlankPersonsInEveryBlock({1, 2, 4, 5, 6});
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
