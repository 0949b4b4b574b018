// The conjugation engine's module-level state: the form tables one conjugation fills, the
// working tables it uses on the way, and the inputs the program's shell owns.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace conjugation
{

// Persons 1 to 6 (je, tu, il, nous, vous, ils); a tense block is six cells,
// cell = person + 6 * block.
enum TenseBlock
{
    Present = 0,
    Imperfect = 1,
    PastSimple = 2,
    Future = 3,
    PresentSubjunctive = 4,
    ImperfectSubjunctive = 5,
    Conditional = 6,
};
inline constexpr int PresentParticipleCell = 43;
inline constexpr int Cell(int block, int person) { return person + 6 * block; }

// Form tables, 1-based; "" means no form.
extern std::array<std::u16string, 44> SimpleForms;   // 1-42 tenses, 43 participe présent
extern std::array<std::u16string, 51> CompoundForms; // 1-42 tenses, 43 participe passé composé,
                                                     // 44 infinitif passé, 45-50 conditionnel passé 2
extern std::array<std::u16string, 5> ParticipleForms; // 1 persons 1-3, 2 persons 4-6, 3 feminine, 4 line

// Cell 1 is the person code, cells 2-15 one flag per missing tense; all 0 between conjugations.
extern std::array<std::int16_t, 16> FormRestrictions;
inline std::int16_t& PersonCode() { return FormRestrictions[1]; }

extern std::u16string VerbStem;
extern std::int16_t UsesEtre; // -1 when the loaded auxiliary table is of the être kind

// Which auxiliary table the conjugation in progress loaded.
enum class AuxiliaryTable
{
    None,
    Avoir,
    Etre,
    Pronominal,
    SenAller,
};
extern AuxiliaryTable LoadedAuxiliary;

// Flags the engine sets for the main window's button handlers.
extern std::int16_t ChoiceButtonTarget;      // 0: choice buttons set AuxiliaryChoice; 1: SpellingVariant
extern std::int16_t SettingPronominalButton; // -1 while the engine sets the pronominal button

// Inputs owned by the program's shell.
extern std::int16_t CurrentVerb;
extern int PronominalMode;
// Any value but 0 is the pronominal use, in every step alike.
inline bool IsPronominal() { return PronominalMode != 0; }
extern int AuxiliaryChoice;
extern int SpellingVariant;

// Set by the verb search while it runs; the spelling-variant models then leave the buttons alone.
extern std::int16_t SearchRunning;

} // namespace conjugation
