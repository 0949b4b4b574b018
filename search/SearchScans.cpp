// The search scans. The conjugation scans conjugate every verb with the search's own
// conjugation and compare the forms without pronouns; the rows are built apart and put in
// place when the scan ends, so a results window drawn meanwhile keeps reading the last search.
#include "search/SearchScans.h"

#include "common/ResourceStrings.h"
#include "conjugation/Elision.h"
#include "conjugation/EngineGuards.h"
#include "conjugation/EngineState.h"
#include "conjugation/PronominalInfinitive.h"
#include "conjugation/TextBuffers.h"
#include "lexicon/VerbLexicon.h"
#include "search/SearchConjugation.h"
#include "search/SearchResults.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace search
{

namespace
{

using conjugation::ParticipleForms;
using conjugation::SimpleForms;

constexpr int PastParticipleSlot = 44;

bool Contains(std::u16string_view text, std::u16string_view pattern)
{
    return text.find(pattern) != std::u16string_view::npos;
}

bool HasSpellingVariants(int model)
{
    return model == 29 || model == 32;
}

// Element 0 of ResultVerbs as the scan found it: the scans that empty the array clear it.
void NothingFoundUnlessRows(ConjugationRows& rows)
{
    if (rows.Count() == 0)
        rows.Verbs.push_back(0);
}

// One pass of a conjugation scan over the verb just conjugated. The second pass of a verb
// with two spellings shares the texts of the first where a slot shows the same form.
class ConjugationPass
{
public:
    ConjugationPass(ConjugationRows& rows, std::u16string_view pattern, bool exact)
        : rows_(rows), pattern_(pattern), exact_(exact)
    {
    }

    bool Matches(std::u16string_view text) const
    {
        return exact_ ? text == pattern_ : Contains(text, pattern_);
    }

    void Run(std::int16_t verb, bool secondPass)
    {
        choosesearchverb(verb);
        if (Matches(ParticipleForms[1]))
            AddRow(verb, PastParticipleSlot, ParticipleForms[1], secondPass);
        for (int slot = 1; slot <= conjugation::PresentParticipleCell; ++slot)
            if (Matches(SimpleForms[slot]))
                AddRow(verb, slot, AddSearchSubs(slot, verb), secondPass);
    }

private:
    void AddRow(std::int16_t verb, int slot, std::u16string_view shown, bool secondPass)
    {
        const FormText earlier = firstPass_[slot];
        const std::u16string_view text(rows_.Text);
        if (secondPass && earlier.Length == shown.size() &&
            text.substr(earlier.Start, earlier.Length) == shown)
        {
            rows_.AddShared(verb, earlier, HeadingOfSlot(slot));
            return;
        }
        rows_.Add(verb, shown, HeadingOfSlot(slot));
        if (!secondPass)
            firstPass_[slot] = rows_.Forms.back();
    }

    ConjugationRows& rows_;
    std::u16string_view pattern_;
    bool exact_;
    std::array<FormText, PastParticipleSlot + 1> firstPass_{};
};

// Conjugates the verb once, or for models 29 and 32 once in each spelling; the main window's
// spelling comes back afterwards.
void ConjugateForScan(ConjugationPass& pass, std::int16_t verb)
{
    if (!HasSpellingVariants(lexicon::ConjugationModel(verb)))
    {
        pass.Run(verb, false);
        return;
    }
    const conjugation::ScopedEngineInputs noted;
    conjugation::SpellingVariant = 0;
    pass.Run(verb, false);
    conjugation::SpellingVariant = 1;
    pass.Run(verb, true);
}

// The verbs that the exact search examines: a form's first letters are those of its
// infinitive for most models, so the others are skipped without conjugating them.
bool PassesModelFilter(std::u16string_view infinitive, std::u16string_view pattern, int model)
{
    // Models whose forms all begin with the first two letters of the infinitive.
    static constexpr int TwoLetterModels[] = {2, 3, 5, 6, 9, 11, 16, 17, 19, 22, 23, 32, 57, 59};
    if (model == 1 || model == 61)
        return true;
    if (std::find(std::begin(TwoLetterModels), std::end(TwoLetterModels), model) != std::end(TwoLetterModels))
        return pattern.size() >= 2 && infinitive.substr(0, 2) == pattern.substr(0, 2);
    return !pattern.empty() && !infinitive.empty() && infinitive.front() == pattern.front();
}

// Before verb i: every tenth verb the gauge moves and the caller may stop the scan.
bool StopBefore(int verb, ScanCallbacks& callbacks)
{
    if (verb % 10 != 0)
        return false;
    return callbacks.ShouldStop(verb * 100 / lexicon::VerbCount);
}

} // namespace

void SearchInfinitives(std::u16string_view pattern)
{
    ResultVerbs.assign(1, 0);
    for (int verb = 1; verb <= lexicon::VerbCount; ++verb)
        if (Contains(lexicon::Infinitives[verb], pattern))
            ResultVerbs.push_back(static_cast<std::int16_t>(verb));
    if (ResultVerbs.size() == 1)
        ResultVerbs.push_back(0);
}

void SearchConjugations(std::u16string_view pattern, ScanCallbacks& callbacks)
{
    const std::u16string noted(pattern);
    callbacks.StartLongScan();
    ConjugationRows rows;
    ConjugationPass pass(rows, noted, false);
    for (int verb = 1; verb <= lexicon::VerbCount; ++verb)
    {
        if (StopBefore(verb, callbacks))
            break;
        const auto index = static_cast<std::int16_t>(verb);
        if (Contains(lexicon::Infinitives[verb], noted))
            rows.Add(index, {}, InfinitiveHeading);
        ConjugateForScan(pass, index);
    }
    callbacks.EndLongScan();
    NothingFoundUnlessRows(rows);
    callbacks.Yield();
    PutConjugationRows(std::move(rows));
}

void SearchConjExact(std::u16string_view pattern)
{
    ConjugationRows rows;
    ConjugationPass pass(rows, pattern, true);
    for (int verb = 1; verb <= lexicon::VerbCount; ++verb)
    {
        const std::u16string& infinitive = lexicon::Infinitives[verb];
        if (!PassesModelFilter(infinitive, pattern, lexicon::ConjugationModel(verb)))
            continue;
        const auto index = static_cast<std::int16_t>(verb);
        if (infinitive == pattern)
            rows.Add(index, {}, InfinitiveHeading);
        ConjugateForScan(pass, index);
    }
    NothingFoundUnlessRows(rows);
    PutConjugationRows(std::move(rows));
}

void SearchEnglish(std::u16string_view pattern, ScanCallbacks& callbacks)
{
    const std::u16string noted(pattern);
    callbacks.StartLongScan();
    std::vector<std::u16string> labels{u""};
    std::vector<std::u16string> texts{u""};
    std::vector<DefinitionUse> uses{DefinitionUse{}};
    for (int verb = 1; verb <= lexicon::VerbCount; ++verb)
    {
        if (StopBefore(verb, callbacks))
            break;
        const auto index = static_cast<std::int16_t>(verb);
        const std::u16string& plain = lexicon::Definitions[1][verb];
        const std::u16string& pronominal = lexicon::Definitions[2][verb];
        if (Contains(plain, noted))
        {
            labels.push_back(lexicon::Infinitives[verb]);
            texts.push_back(plain);
            uses.push_back({index, 0});
        }
        if (Contains(pronominal, noted))
        {
            labels.push_back(conjugation::PronominalInfinitiveOf(index));
            texts.push_back(pronominal);
            uses.push_back({index, 1});
        }
    }
    callbacks.EndLongScan();
    callbacks.Yield();
    const std::int16_t code = ResultVerbs.empty() ? std::int16_t{0} : ResultVerbs[0];
    const bool found = labels.size() > 1;
    DefinitionVerbs = std::move(labels);
    DefinitionTexts = std::move(texts);
    DefinitionUses = std::move(uses);
    ResultVerbs = {code, static_cast<std::int16_t>(found ? -1 : 0)};
}

bool SearchConjLike(std::u16string_view pattern)
{
    ResultVerbs.assign(1, 0);
    for (int verb = 1; verb <= lexicon::VerbCount; ++verb)
    {
        if (lexicon::Infinitives[verb] != pattern)
            continue;
        const std::int16_t model = lexicon::ConjugationModel(verb);
        for (int other = 1; other <= lexicon::VerbCount; ++other)
            if (lexicon::ConjugationModel(other) == model)
                ResultVerbs.push_back(static_cast<std::int16_t>(other));
        return true;
    }
    ResultVerbs.push_back(0);
    return false;
}

const std::u16string& AddSearchSubs(int slot, std::int16_t verb)
{
    static constexpr std::u16string_view Subjects[7] = {u"",      u"je ",   u"tu ", u"il ",
                                                        u"nous ", u"vous ", u"ils "};
    // A slot outside the table has no form to give a pronoun to.
    static const std::u16string NoForm;
    if (slot < 1 || slot >= static_cast<int>(SimpleForms.size()))
        return NoForm;
    std::u16string& form = SimpleForms[slot];
    if (slot > 42)
        return form;
    const int person = (slot - 1) % 6 + 1;
    if (person == 1 && conjugation::ElidesBefore(form, verb))
        conjugation::Prepend(form, u"j'");
    else
        conjugation::Prepend(form, Subjects[person]);
    return form;
}

std::uint8_t HeadingOfSlot(int slot)
{
    if (slot >= 1 && slot <= 42)
        return static_cast<std::uint8_t>(7 + 2 * ((slot - 1) / 6));
    if (slot == conjugation::PresentParticipleCell)
        return 21;
    if (slot == PastParticipleSlot)
        return 22;
    return 0;
}

const std::u16string& getconj(int slot)
{
    return common::TenseNames[HeadingOfSlot(slot)];
}

} // namespace search
