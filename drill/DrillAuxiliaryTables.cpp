// The drill's auxiliary tables are the engine's: the same cells, the same UsesEtre.
#include "drill/DrillAuxiliaryTables.h"

#include "conjugation/AuxiliaryTables.h"

namespace drill
{

void SetAuxiliaryAvoirForDrill()
{
    conjugation::SetAuxiliaryAvoir();
}

void SetAuxiliaryEtreForDrill()
{
    conjugation::SetAuxiliaryEtre();
}

void SetAuxiliaryPronominalForDrill()
{
    conjugation::SetAuxiliaryPronominal();
}

} // namespace drill
