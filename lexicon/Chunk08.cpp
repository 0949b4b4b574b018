// Lexicon entries 1751 to 2000: not yet transcribed.
#include "lexicon/VerbLexicon.h"

namespace lexicon
{

void LoadLexiconChunk08()
{
}

} // namespace lexicon
