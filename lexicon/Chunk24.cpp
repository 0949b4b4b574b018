// Lexicon entries 5751 to 6000: not yet transcribed.
#include "lexicon/VerbLexicon.h"

namespace lexicon
{

void LoadLexiconChunk24()
{
}

} // namespace lexicon
