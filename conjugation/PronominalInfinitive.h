// The pronominal infinitive of a verb ("se lever", "s'habiller", "s'en aller"): the caption of
// the pronominal display, the title of its English definition and of the printed sheet, the
// search's definition labels and the drill's card word.
#pragma once

#include <cstdint>
#include <string>

namespace conjugation
{

// The current verb's pronominal infinitive, set by BuildPronominalInfinitive.
extern std::u16string PronominalInfinitive;

// The infinitive after "s'en " for a verb that the engine conjugates with "s'en" (aller,
// falloir), after "s'" where the engine elides the reflexive pronoun before it (a vowel or a
// mute h), and after "se " otherwise (an aspirated h, y, a consonant). A verb index outside the
// lexicon gives "se ".
std::u16string PronominalInfinitiveOf(std::int16_t verb);

// Sets PronominalInfinitive for CurrentVerb.
void BuildPronominalInfinitive();

} // namespace conjugation
