// The model procedures the drill runs: the engine's, with the two spelling-variant models run
// so that they leave the main window's choice buttons alone.
#include "drill/ConjugateVerbForDrill.h"

#include "conjugation/ConjugateVerb.h"
#include "conjugation/EngineGuards.h"
#include "conjugation/EngineState.h"
#include "conjugation/ModelProcedures.h"

namespace drill
{

namespace
{

// The spelling models drive the choice buttons only while no search runs, and they set the
// flag that tells the main window what its buttons choose: neither is the drill's business.
template <void (*Procedure)(std::int16_t)> void RunWithoutButtons(std::int16_t verb)
{
    const conjugation::ScopedSearchRunning noButtons;
    const conjugation::ScopedChoiceButtonTarget keepTarget;
    Procedure(verb);
}

} // namespace

void ConjugateModel29ForDrill(std::int16_t verb)
{
    RunWithoutButtons<conjugation::ConjugateModel29>(verb);
}

void ConjugateModel32ForDrill(std::int16_t verb)
{
    RunWithoutButtons<conjugation::ConjugateModel32>(verb);
}

DrillModelProcedure DrillModelProcedureFor(int model)
{
    switch (model)
    {
    case 29:
        return ConjugateModel29ForDrill;
    case 32:
        return ConjugateModel32ForDrill;
    default:
        // Models 2, 47 and 77 end with the same forms as the drill's own once the driver has
        // run, so the engine's procedures serve for them as for every other model.
        return conjugation::ModelProcedureFor(model);
    }
}

} // namespace drill
