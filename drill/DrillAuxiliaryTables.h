// The three auxiliary tables the drill loads into CompoundForms before a conjugation; for
// "aller" in pronominal use it loads the engine's "s'en" table.
#pragma once

namespace drill
{

void SetAuxiliaryAvoirForDrill();
void SetAuxiliaryEtreForDrill();
void SetAuxiliaryPronominalForDrill();

} // namespace drill
