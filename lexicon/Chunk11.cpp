// Lexicon entries 2501 to 2750: not yet transcribed.
#include "lexicon/VerbLexicon.h"

namespace lexicon
{

void LoadLexiconChunk11()
{
}

} // namespace lexicon
