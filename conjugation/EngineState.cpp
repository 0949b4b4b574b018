// Storage of the engine's module-level state.
#include "conjugation/EngineState.h"

namespace conjugation
{

std::array<std::u16string, 44> SimpleForms;
std::array<std::u16string, 51> CompoundForms;
std::array<std::u16string, 5> ParticipleForms;
std::array<std::int16_t, 16> FormRestrictions{};
std::u16string VerbStem;
std::int16_t UsesEtre = 0;
AuxiliaryTable LoadedAuxiliary = AuxiliaryTable::None;
std::int16_t ChoiceButtonTarget = 0;
std::int16_t SettingPronominalButton = 0;
std::int16_t CurrentVerb = 1;
int PronominalMode = 0;
int AuxiliaryChoice = 0;
int SpellingVariant = 0;
std::int16_t SearchRunning = 0;

} // namespace conjugation
