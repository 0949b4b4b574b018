// Lexicon entries 4001 to 4250: not yet transcribed.
#include "lexicon/VerbLexicon.h"

namespace lexicon
{

void LoadLexiconChunk17()
{
}

} // namespace lexicon
