// Lexicon entries 5001 to 5250: not yet transcribed.
#include "lexicon/VerbLexicon.h"

namespace lexicon
{

void LoadLexiconChunk21()
{
}

} // namespace lexicon
