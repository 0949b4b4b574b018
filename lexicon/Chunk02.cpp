// Lexicon entries 251 to 500: not yet transcribed.
#include "lexicon/VerbLexicon.h"

namespace lexicon
{

void LoadLexiconChunk02()
{
}

} // namespace lexicon
