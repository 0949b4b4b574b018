// Lexicon entries 6001 to 6250: not yet transcribed.
#include "lexicon/VerbLexicon.h"

namespace lexicon
{

void LoadLexiconChunk25()
{
}

} // namespace lexicon
