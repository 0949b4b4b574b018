// The search filters. The conjugation rows keep pointing at their form texts, so filtering
// copies no text.
#include "search/SearchFilters.h"

#include "lexicon/VerbLexicon.h"
#include "search/SearchResults.h"

#include <functional>
#include <string>
#include <vector>

namespace search
{

namespace
{

// Narrows the rows of a search in place. A pass walks the rows from 1 up, asks a predicate about
// the text of each, and then replaces the shared result arrays with the rows that passed, in their
// old order. Infinitive and conjugation rows share one routine, definition rows have another, and
// the public functions choose the predicates and the passes. Slot 0 is no row: the rebuilt verb
// list starts with the search mode, the definition lists with a filler. A second pass sees only
// what the first one left. Patterns are compared code unit by code unit, so case and accents
// count.
bool Contains(std::u16string_view text, std::u16string_view pattern)
{
    return text.find(pattern) != std::u16string_view::npos;
}

// The text the "and:" and "But not:" patterns are tested on: the shown form, or the infinitive
// of an infinitive row.
std::u16string_view TestedText(std::size_t row, bool infinitivesOnly)
{
    const std::u16string_view form = infinitivesOnly ? std::u16string_view() : ResultForm(row);
    return form.empty() ? std::u16string_view(lexicon::InfinitiveOf(ResultVerbs[row])) : form;
}

void KeepConjugationRows(bool infinitivesOnly, const std::function<bool(std::u16string_view)>& keep)
{
    const std::size_t count = ResultRowCount();
    if (infinitivesOnly)
    {
        std::vector<std::int16_t> verbs{SearchMode()};
        for (std::size_t row = 1; row <= count; ++row)
            if (keep(TestedText(row, true)))
                verbs.push_back(ResultVerbs[row]);
        ResultVerbs = std::move(verbs);
        return;
    }
    ConjugationRows rows;
    rows.Verbs[0] = SearchMode();
    for (std::size_t row = 1; row <= count; ++row)
    {
        if (!keep(TestedText(row, false)))
            continue;
        // The form and tense arrays may be shorter than the row count; a row beyond their end is
        // kept with an empty form or heading 0.
        const FormText form = row < ResultForms.size() ? ResultForms[row] : FormText{};
        const std::uint8_t heading = row < ResultTenses.size() ? ResultTenses[row] : 0;
        rows.AddShared(ResultVerbs[row], form, heading);
    }
    // The text is handed over whole, so the text of dropped rows stays in it.
    rows.Text = std::move(ResultFormText);
    PutConjugationRows(std::move(rows));
}

void KeepDefinitionRows(const std::function<bool(std::u16string_view)>& keep)
{
    std::vector<std::u16string> labels{u""};
    std::vector<std::u16string> texts{u""};
    std::vector<DefinitionUse> uses{DefinitionUse{}};
    for (std::size_t row = 1; row <= DefinitionRowCount() && row < DefinitionTexts.size(); ++row)
    {
        if (!keep(DefinitionTexts[row]))
            continue;
        // Moving the row's strings out is possible because each row is visited once and keep has
        // already read the text.
        labels.push_back(std::move(DefinitionVerbs[row]));
        texts.push_back(std::move(DefinitionTexts[row]));
        uses.push_back(DefinitionUseOf(row));
    }
    DefinitionVerbs = std::move(labels);
    DefinitionTexts = std::move(texts);
    DefinitionUses = std::move(uses);
}

bool IsWordStart(char16_t before)
{
    return before == u' ' || before == u',' || before == u'(';
}

} // namespace

void ReCheckSearch(std::u16string_view andPattern, std::u16string_view butNotPattern, bool infinitivesOnly)
{
    if (!andPattern.empty())
        KeepConjugationRows(infinitivesOnly,
                            [&](std::u16string_view text) { return Contains(text, andPattern); });
    if (!butNotPattern.empty())
        KeepConjugationRows(infinitivesOnly,
                            [&](std::u16string_view text) { return !Contains(text, butNotPattern); });
}

void ReCheckEnglishSearch(std::u16string_view andPattern, std::u16string_view butNotPattern)
{
    if (!andPattern.empty())
        KeepDefinitionRows([&](std::u16string_view text) { return Contains(text, andPattern); });
    if (!butNotPattern.empty())
        KeepDefinitionRows([&](std::u16string_view text) { return !Contains(text, butNotPattern); });
}

// With "car", the text "scar, car" fails: the first match follows an "s", and the later whole word
// is not tried.
bool StandsAsWord(std::u16string_view definition, std::u16string_view pattern)
{
    const std::size_t at = definition.find(pattern);
    if (at == std::u16string_view::npos)
        return false;
    // Nothing after the match is tested here, so "car" passes in "carry". An empty pattern also
    // matches at 0 and passes.
    if (at == 0)
        return true;
    if (!IsWordStart(definition[at - 1]))
        return false;
    // The delimiters after the match are looked for from the match on, so a pattern that holds
    // one of them meets its own first.
    const std::size_t end = at + pattern.size();
    // With "go out" in "to go out, leave" the match runs from 3 to 9 and the first comma is at 9,
    // so it passes. In "to go out now" the first blank from 3 on is the pattern's own at 5, not 9,
    // so it fails.
    return end == definition.size() || definition.find(u' ', at) == end || definition.find(u',', at) == end ||
           definition.find(u')', at) == end;
}

void ExactEnglishSearch(std::u16string_view findWhat, std::u16string_view andPattern)
{
    KeepDefinitionRows([&](std::u16string_view text) { return StandsAsWord(text, findWhat); });
    if (!andPattern.empty())
        KeepDefinitionRows([&](std::u16string_view text) { return StandsAsWord(text, andPattern); });
}

} // namespace search
