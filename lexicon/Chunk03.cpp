// Lexicon entries 501 to 750: not yet transcribed.
#include "lexicon/VerbLexicon.h"

namespace lexicon
{

void LoadLexiconChunk03()
{
}

} // namespace lexicon
