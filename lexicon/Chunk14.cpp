// Lexicon entries 3251 to 3500: not yet transcribed.
#include "lexicon/VerbLexicon.h"

namespace lexicon
{

void LoadLexiconChunk14()
{
}

} // namespace lexicon
