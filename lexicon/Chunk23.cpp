// Lexicon entries 5501 to 5750: not yet transcribed.
#include "lexicon/VerbLexicon.h"

namespace lexicon
{

void LoadLexiconChunk23()
{
}

} // namespace lexicon
