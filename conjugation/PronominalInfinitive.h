// The pronominal infinitive of a verb ("se laver", "s'habiller" is written "se habiller",
// "s'en aller"): the caption of the pronominal display, the title of its English definition and
// the heading of the printed sheet.
#pragma once

#include <string>
#include <string_view>

namespace conjugation
{

// The current verb's pronominal infinitive, set by BuildPronominalInfinitive.
extern std::u16string PronominalInfinitive;

// "s'en aller" for "aller"; "s'" before a, e, é, è, i, o and u; "se " before anything else,
// h, â, ê, ô and y included.
std::u16string PronominalInfinitiveOf(std::u16string_view infinitive);

// Sets PronominalInfinitive for CurrentVerb; a verb index outside the lexicon gives
// the text for an empty infinitive.
void BuildPronominalInfinitive();

} // namespace conjugation
