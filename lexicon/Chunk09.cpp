// Lexicon entries 2001 to 2250: not yet transcribed.
#include "lexicon/VerbLexicon.h"

namespace lexicon
{

void LoadLexiconChunk09()
{
}

} // namespace lexicon
