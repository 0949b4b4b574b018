// The conjugation of one verb, CurrentVerb in the use PronominalMode chooses, into the form
// tables, and its steps.
#pragma once

#include <cstdint>

namespace conjugation
{

void ConjugateVerb();

void SelectAuxiliary();
void AttachStemAndReflexive();
void AddPronounsAndCompounds();
void MarkDefectiveTenses(std::int16_t verb);
void ApplyFormRestrictions();

// Empties every form and working table, so nothing of an earlier verb can show.
void ClearFormTables();

// Runs the model procedure of the given model number for the verb; a number with no
// procedure runs nothing.
void RunModelProcedure(int model, std::int16_t verb);

} // namespace conjugation
