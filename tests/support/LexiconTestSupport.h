// Helpers shared by the tests that read the lexicon: a loaded table, verbs by their infinitive,
// printable text, French dictionary order and the entries stored with corrected codes.
#pragma once

#include "lexicon/VerbLexicon.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace lexicontest
{

// Loads the lexicon once for the whole test program.
void EnsureLexiconLoaded();

// The first lexicon index whose infinitive is exactly this text; 0 when none.
std::int16_t FindVerb(std::u16string_view infinitive);

// UTF-8 for failure messages.
std::string Utf8(std::u16string_view text);

// The letter without its accent, or 0 for a character that dictionary order ignores.
char16_t BaseLetter(char16_t c);
bool IsAccented(char16_t c);

// French dictionary order: letters without accents, hyphens, apostrophes and blanks ignored;
// then fewer accented letters first, é before ê (by the accented letters themselves, in code
// order), and the spelling without a hyphen before the one with it. Returns <0, 0 or >0.
int DictionaryCompare(std::u16string_view a, std::u16string_view b);

// Entries stored with another model or usage class than the one they are listed with, because
// the listed code would not conjugate them as right French. Tests of the listed counts read
// the listed codes through ListedModel and ListedClass; the stored codes are checked on their own.
struct CorrectedCode
{
    int index;
    const char16_t* infinitive;
    int listedModel, storedModel;
    int listedClass, storedClass;
};

// clang-format off
inline constexpr CorrectedCode CorrectedCodes[] = {
    {365, u"arriérer", 2, 11, 3, 3},        // j'arrière
    {447, u"aurifier", 15, 2, 0, 0},        // an -ier verb
    {449, u"authentifier", 15, 2, 0, 0},
    {621, u"blackbouler", 20, 2, 0, 0},     // regular -er verbs
    {622, u"blaguer", 20, 2, 0, 0},
    {760, u"broyer", 9, 5, 0, 0},           // je broie
    {814, u"caleter", 33, 23, 3, 3},        // je calette
    {823, u"calorifuger", 23, 9, 0, 0},     // nous calorifugeons
    {984, u"chérer", 2, 11, 0, 0},          // je chère
    {1399, u"croître", 13, 13, 2, 0},       // j'ai crû
    {2567, u"empiéger", 9, 6, 0, 0},        // j'empiège
    {3097, u"faillir", 47, 3, 1, 1},        // je faillis, not je failois
    {3508, u"guillementer", 23, 2, 0, 0},   // je guillemente
    {4302, u"obtenir", 8, 8, 2, 0},         // j'ai obtenu
    {4662, u"policier", 19, 2, 0, 0},       // an -ier verb
    {4682, u"pontiller", 20, 2, 0, 0},      // a regular -er verb
    {4918, u"ralléger", 9, 6, 0, 0},        // je rallège
    {4919, u"rallier", 3, 2, 3, 3},         // an -ier verb
    {4962, u"raser", 11, 2, 3, 3},          // no é in its stem
    {4984, u"raveler", 2, 23, 3, 3},        // je ravelle
    {5037, u"recacheter", 2, 23, 0, 0},     // je recachette
    {5459, u"ressemer", 2, 17, 0, 0},       // je ressème
    {5749, u"sevrer", 2, 17, 0, 0},         // je sèvre
};
// clang-format on

const CorrectedCode* FindCorrection(int index);
int ListedModel(int index);
int ListedClass(int index);
// Row 1 the listed model, row 2 the listed class, any other row as stored.
int ListedCode(int row, int index);

} // namespace lexicontest
