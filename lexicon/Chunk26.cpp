// Lexicon entries 6251 to 6468: not yet transcribed.
#include "lexicon/VerbLexicon.h"

namespace lexicon
{

void LoadLexiconChunk26()
{
}

} // namespace lexicon
