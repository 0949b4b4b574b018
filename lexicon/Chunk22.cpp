// Lexicon entries 5251 to 5500: not yet transcribed.
#include "lexicon/VerbLexicon.h"

namespace lexicon
{

void LoadLexiconChunk22()
{
}

} // namespace lexicon
