// The conjugation driver: the steps of one conjugation in their order.
#include "conjugation/ConjugateVerb.h"

#include "conjugation/EngineState.h"
#include "conjugation/MainWindowButtons.h"
#include "lexicon/VerbLexicon.h"

namespace conjugation
{

void ClearFormTables()
{
    for (auto& cell : SimpleForms)
        cell.clear();
    for (auto& cell : CompoundForms)
        cell.clear();
    for (auto& cell : ParticipleForms)
        cell.clear();
    VerbStem.clear();
    FormRestrictions.fill(0);
    LoadedAuxiliary = AuxiliaryTable::None;
}

void ConjugateVerb()
{
    ClearFormTables();
    if (!lexicon::IsVerb(CurrentVerb))
        return;

    // A press of a choice button by code hands the conjugation over to the one that the
    // button's click handler ran: its tables stand and this run stops.
    SelectAuxiliary();
    if (TakeHandOver())
        return;
    RunModelProcedure(lexicon::ConjugationModel(CurrentVerb), CurrentVerb);
    if (TakeHandOver())
        return;

    if (LoadedAuxiliary == AuxiliaryTable::SenAller)
        VerbStem.insert(0, u"en ");
    MarkDefectiveTenses(CurrentVerb);
    AttachStemAndReflexive();
    AddPronounsAndCompounds();
    ApplyFormRestrictions();
}

} // namespace conjugation
