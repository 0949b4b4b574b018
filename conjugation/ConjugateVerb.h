// The conjugation of one verb, CurrentVerb in the use PronominalMode chooses, into the form
// tables, and its steps.
#pragma once

#include <cstdint>

namespace conjugation
{

void ConjugateVerb();

void SelectAuxiliary();
// The parts of the auxiliary selection that touch no button, for drivers with no main window:
// whether a usage class has a pronominal use, and the auxiliary table and person code that the
// class gives the verb in the current use.
bool HasPronominalUse(int usageClass);
// True when the verb of this usage class takes the "s'en" auxiliary table in its pronominal use.
bool TakesSenAuxiliary(int usageClass, std::int16_t verb);
void LoadAuxiliaryForClass(int usageClass, std::int16_t verb);
void AttachStemAndReflexive();
void AddPronounsAndCompounds();
void MarkDefectiveTenses(std::int16_t verb);
void ApplyFormRestrictions();

// Empties every form and working table, so nothing of an earlier verb can show.
void ClearFormTables();

// The model procedure of a model number; nullptr for a number with no procedure (0, 63, 64 and
// anything outside 1 to 78). Other conjugation drivers swap in their own variants around it.
using ModelProcedure = void (*)(std::int16_t verb);
ModelProcedure ModelProcedureFor(int model);

// Runs the model procedure of the given model number for the verb; a number with no
// procedure runs nothing.
void RunModelProcedure(int model, std::int16_t verb);

} // namespace conjugation
