// Lexicon entries 4501 to 4750: not yet transcribed.
#include "lexicon/VerbLexicon.h"

namespace lexicon
{

void LoadLexiconChunk19()
{
}

} // namespace lexicon
