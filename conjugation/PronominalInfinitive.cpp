// The pronominal infinitive of the current verb.
#include "conjugation/PronominalInfinitive.h"

#include "conjugation/EngineState.h"
#include "lexicon/VerbLexicon.h"

namespace conjugation
{

std::u16string PronominalInfinitive;

std::u16string PronominalInfinitiveOf(std::u16string_view infinitive)
{
    if (infinitive == u"aller")
        return u"s'en aller";
    // Only these letters take the elided pronoun; â, ê, ô, h and y keep "se ".
    constexpr std::u16string_view ElidingLetters = u"aeéèiou";
    const bool elides =
        !infinitive.empty() && ElidingLetters.find(infinitive.front()) != std::u16string_view::npos;
    std::u16string result(elides ? u"s'" : u"se ");
    result.append(infinitive);
    return result;
}

void BuildPronominalInfinitive()
{
    PronominalInfinitive = PronominalInfinitiveOf(lexicon::InfinitiveOf(CurrentVerb));
}

} // namespace conjugation
