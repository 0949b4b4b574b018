// Building blocks of the model procedures: the stem cut, the participles and the endings.
#pragma once

#include "conjugation/EngineState.h"
#include "lexicon/VerbLexicon.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace conjugation
{

using lexicon::InfinitiveOf; // "" for an index outside the lexicon

// The text less its last k characters; "" when it is not longer than that.
std::u16string_view CutLast(std::u16string_view text, std::size_t k);

// VerbStem = the verb's infinitive less its last k characters.
void SetStem(std::int16_t verb, std::size_t k);

// ParticipleForms 1 and 2 = VerbStem + ending, 3 = the feminine ending shown on the line.
void SetParticiples(std::u16string_view ending, std::u16string_view feminine);

// The six endings of one tense block.
void SetEndings(int block, std::u16string_view je, std::u16string_view tu, std::u16string_view il,
                std::u16string_view nous, std::u16string_view vous, std::u16string_view ils);

// The six endings of one tense block, each after the same base ("buv" + "ais").
void SetEndingsOn(int block, std::u16string_view base, std::u16string_view je, std::u16string_view tu,
                  std::u16string_view il, std::u16string_view nous, std::u16string_view vous,
                  std::u16string_view ils);

// The 43 endings of one model: seven tense blocks of six persons, then the participe présent.
// Kept as constant views, their lengths are counted once by the compiler rather than on every
// call, as a u"" literal passed for a view is.
struct EndingTable
{
    std::u16string_view blocks[7][6];
    std::u16string_view presentParticiple;
};

void WriteEndings(const EndingTable& table);

// Empties one tense block: no form, or a tense marked missing.
void ClearEndings(int block);

void SetPresentParticiple(std::u16string_view ending);

} // namespace conjugation
