// The pronominal infinitive, named with the same pronoun the conjugation gives the verb.
#include "conjugation/PronominalInfinitive.h"

#include "conjugation/ConjugateVerb.h"
#include "conjugation/Elision.h"
#include "conjugation/EngineState.h"
#include "lexicon/VerbLexicon.h"

namespace conjugation
{

std::u16string PronominalInfinitive;

std::u16string PronominalInfinitiveOf(std::int16_t verb)
{
    const std::u16string& infinitive = lexicon::InfinitiveOf(verb);
    std::u16string result;
    if (lexicon::IsVerb(verb) && TakesSenAuxiliary(lexicon::UsageClass(verb), verb))
        result = u"s'en ";
    else
        result = ElidesBefore(infinitive, verb) ? u"s'" : u"se ";
    result.append(infinitive);
    return result;
}

void BuildPronominalInfinitive()
{
    PronominalInfinitive = PronominalInfinitiveOf(CurrentVerb);
}

} // namespace conjugation
