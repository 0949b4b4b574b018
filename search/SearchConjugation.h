// The search's own conjugation of one verb: the simple forms with their stems and the past
// participle, with missing forms left empty, and nothing of the main window touched.
#pragma once

#include <cstdint>

namespace search
{

// Fills SimpleForms 1 to 43 (stem and ending, no pronoun) and ParticipleForms for the lexicon
// verb, and leaves FormRestrictions all 0. Call it while SearchRunning is -1, so that the
// spelling-variant models leave the choice buttons alone. An index outside the lexicon leaves
// the tables empty.
void choosesearchverb(std::int16_t verb);

} // namespace search
