// Loaders of the four auxiliary tables into CompoundForms 1 to 50 (and UsesEtre).
#pragma once

namespace conjugation
{

void SetAuxiliaryAvoir();
void SetAuxiliaryEtre();
void SetAuxiliaryPronominal();
void SetAuxiliarySenAller();

} // namespace conjugation
