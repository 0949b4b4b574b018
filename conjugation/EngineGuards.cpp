// Guards for the engine's inputs, the search flag and the choice buttons' target.
#include "conjugation/EngineGuards.h"

#include "conjugation/EngineState.h"

namespace conjugation
{

ScopedEngineInputs::ScopedEngineInputs()
    : verb_(CurrentVerb), pronominal_(PronominalMode), choice_(AuxiliaryChoice), spelling_(SpellingVariant)
{
}

ScopedEngineInputs::ScopedEngineInputs(std::int16_t verb, int pronominal, int choice, int spelling)
    : ScopedEngineInputs()
{
    CurrentVerb = verb;
    PronominalMode = pronominal;
    AuxiliaryChoice = choice;
    SpellingVariant = spelling;
}

ScopedEngineInputs::~ScopedEngineInputs()
{
    CurrentVerb = verb_;
    PronominalMode = pronominal_;
    AuxiliaryChoice = choice_;
    SpellingVariant = spelling_;
}

ScopedSearchRunning::ScopedSearchRunning() : saved_(SearchRunning)
{
    SearchRunning = -1;
}

ScopedSearchRunning::~ScopedSearchRunning()
{
    SearchRunning = saved_;
}

ScopedChoiceButtonTarget::ScopedChoiceButtonTarget() : saved_(ChoiceButtonTarget)
{
}

ScopedChoiceButtonTarget::~ScopedChoiceButtonTarget()
{
    ChoiceButtonTarget = saved_;
}

} // namespace conjugation
