// Lexicon entries 3001 to 3250: not yet transcribed.
#include "lexicon/VerbLexicon.h"

namespace lexicon
{

void LoadLexiconChunk13()
{
}

} // namespace lexicon
