// Lexicon entries 4251 to 4500: not yet transcribed.
#include "lexicon/VerbLexicon.h"

namespace lexicon
{

void LoadLexiconChunk18()
{
}

} // namespace lexicon
