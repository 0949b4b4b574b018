// Lexicon entries 1501 to 1750: not yet transcribed.
#include "lexicon/VerbLexicon.h"

namespace lexicon
{

void LoadLexiconChunk07()
{
}

} // namespace lexicon
