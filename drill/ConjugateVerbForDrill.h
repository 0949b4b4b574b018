// The drill's conjugation of one verb: the engine's steps without the main window's buttons,
// with the inputs of the current card, and with an empty cell wherever a form does not exist.
#pragma once

#include <cstdint>

namespace drill
{

// Conjugates conjugation::CurrentVerb under conjugation::PronominalMode, AuxiliaryChoice and
// SpellingVariant into the engine's SimpleForms 1-43, CompoundForms 1-42 and ParticipleForms 1
// (the cells the drill reads). A verb with no pronominal use sets PronominalMode to 0 first.
// A form that does not exist is the empty text. FormRestrictions is all 0 afterwards. An index
// that is not a lexicon verb leaves every table empty.
void ConjugateVerbForDrill();

// Its steps, in the order ConjugateVerbForDrill runs them.
void SelectAuxiliaryForDrill();
void AttachStemAndReflexiveForDrill();
void AddPronounsAndCompoundsForDrill();
void ApplyFormRestrictionsForDrill();

// The model procedures of the drill: the engine's, except that models 29 and 32 leave the main
// window's choice buttons alone. nullptr for a model with no procedure.
using DrillModelProcedure = void (*)(std::int16_t verb);
DrillModelProcedure DrillModelProcedureFor(int model);

void ConjugateModel29ForDrill(std::int16_t verb);
void ConjugateModel32ForDrill(std::int16_t verb);

} // namespace drill
