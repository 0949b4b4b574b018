// The pieces of the restriction step that the engine's ApplyFormRestrictions and the drill's own
// restriction step share: emptying persons and blocks, and the impersonal "ça" subject.
#pragma once

#include <initializer_list>
#include <span>
#include <string>

namespace conjugation
{

// Empties these persons (1 to 6) in the seven tense blocks of SimpleForms and CompoundForms 1-42.
void BlankPersonsInEveryBlock(std::initializer_list<int> persons);

// Empties the six cells of a tense block (0 présent to 6 conditionnel) of a form table.
void BlankBlock(std::span<std::u16string> table, int block);

// The impersonal subject of person code 4: in the person-3 cell of each block of both tables
// "il boume" becomes "ça boume" and, in the subjunctive, "qu'il boume" "que ça boume". An empty
// cell stays empty.
void ReplaceThirdPersonsByCa();

} // namespace conjugation
