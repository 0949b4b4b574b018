// Lexicon entries 1001 to 1250: not yet transcribed.
#include "lexicon/VerbLexicon.h"

namespace lexicon
{

void LoadLexiconChunk05()
{
}

} // namespace lexicon
