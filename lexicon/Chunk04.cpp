// Lexicon entries 751 to 1000: not yet transcribed.
#include "lexicon/VerbLexicon.h"

namespace lexicon
{

void LoadLexiconChunk04()
{
}

} // namespace lexicon
