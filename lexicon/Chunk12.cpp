// Lexicon entries 2751 to 3000: not yet transcribed.
#include "lexicon/VerbLexicon.h"

namespace lexicon
{

void LoadLexiconChunk12()
{
}

} // namespace lexicon
