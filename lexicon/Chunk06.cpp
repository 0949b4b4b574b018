// Lexicon entries 1251 to 1500: not yet transcribed.
#include "lexicon/VerbLexicon.h"

namespace lexicon
{

void LoadLexiconChunk06()
{
}

} // namespace lexicon
