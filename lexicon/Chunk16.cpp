// Lexicon entries 3751 to 4000: not yet transcribed.
#include "lexicon/VerbLexicon.h"

namespace lexicon
{

void LoadLexiconChunk16()
{
}

} // namespace lexicon
