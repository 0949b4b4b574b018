// Lexicon entries 1 to 250: not yet transcribed.
#include "lexicon/VerbLexicon.h"

namespace lexicon
{

void LoadLexiconChunk01()
{
}

} // namespace lexicon
