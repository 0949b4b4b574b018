// Lexicon entries 2251 to 2500: not yet transcribed.
#include "lexicon/VerbLexicon.h"

namespace lexicon
{

void LoadLexiconChunk10()
{
}

} // namespace lexicon
