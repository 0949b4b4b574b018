// Lexicon entries 3501 to 3750: not yet transcribed.
#include "lexicon/VerbLexicon.h"

namespace lexicon
{

void LoadLexiconChunk15()
{
}

} // namespace lexicon
