// Lexicon entries 4751 to 5000: not yet transcribed.
#include "lexicon/VerbLexicon.h"

namespace lexicon
{

void LoadLexiconChunk20()
{
}

} // namespace lexicon
