// The search's conjugation: the verb's model procedure and defective-tense marks, the stem on
// every simple form, then the person code and the missing-tense flags as empty forms.
#include "search/SearchConjugation.h"

#include "conjugation/ConjugateVerb.h"
#include "conjugation/EngineState.h"
#include "conjugation/TextBuffers.h"
#include "lexicon/VerbLexicon.h"

namespace search
{

namespace
{

using conjugation::FormRestrictions;
using conjugation::SimpleForms;

void ClearSlots(int first, int last)
{
    for (int slot = first; slot <= last; ++slot)
        SimpleForms[slot].clear();
}

// Person codes 1 to 3 as empty forms; 4 to 6 come from the auxiliary selection, which the
// search does not run.
void ApplyPersonCode(int model)
{
    switch (conjugation::PersonCode())
    {
    case 1:
        ClearSlots(1, 6);
        break;
    case 2:
        // The ils form stays in slot 6, where the scans give it its own pronoun.
        SimpleForms[4].clear();
        SimpleForms[5].clear();
        break;
    case 3:
        for (int block = 0; block <= 6; ++block)
            for (int person : {1, 2, 4, 5, 6})
                SimpleForms[conjugation::Cell(block, person)].clear();
        if (model == 62)
            SimpleForms[conjugation::PresentParticipleCell].clear();
        break;
    default:
        break;
    }
}

// The odd flags 3 to 13 are the simple tenses after the présent; flag 15 the participe présent.
void ApplyTenseFlags()
{
    for (int flag = 3; flag <= 13; flag += 2)
        if (FormRestrictions[flag] == 1)
            ClearSlots(6 * (flag - 1) / 2 + 1, 6 * (flag - 1) / 2 + 6);
    if (FormRestrictions[15] == 1)
        SimpleForms[conjugation::PresentParticipleCell].clear();
}

} // namespace

void choosesearchverb(std::int16_t verb)
{
    // Clearing keeps every cell's capacity, so a scan reuses the same buffers verb after verb.
    for (auto& cell : SimpleForms)
        cell.clear();
    for (auto& cell : conjugation::ParticipleForms)
        cell.clear();
    conjugation::VerbStem.clear();
    FormRestrictions.fill(0);
    if (!lexicon::IsVerb(verb))
        return;

    const int model = lexicon::ConjugationModel(verb);
    conjugation::RunModelProcedure(model, verb);
    conjugation::MarkDefectiveTenses(verb);
    for (int slot = 1; slot <= conjugation::PresentParticipleCell; ++slot)
        conjugation::Prepend(SimpleForms[slot], conjugation::VerbStem);
    ApplyPersonCode(model);
    ApplyTenseFlags();
    FormRestrictions.fill(0);
}

} // namespace search
