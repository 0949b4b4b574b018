// The result arrays of the search.
#include "search/SearchResults.h"

#include "common/ResourceStrings.h"

namespace search
{

// Holds the last search's rows in parallel arrays whose element 0 is no row, so row numbers start
// at 1. Conjugation rows are gathered apart in a ConjugationRows and moved in together, their
// forms being slices of one shared text. Lookups outside the arrays give an empty value.
std::vector<std::int16_t> ResultVerbs{0};
std::vector<FormText> ResultForms{FormText{}};
std::vector<std::uint8_t> ResultTenses{0};
std::u16string ResultFormText;
std::vector<std::u16string> DefinitionVerbs{u""};
std::vector<std::u16string> DefinitionTexts{u""};
std::vector<DefinitionUse> DefinitionUses{DefinitionUse{}};

namespace
{
// HeadingText and ResultTense return references, so their empty answer must outlive the call.
const std::u16string NoText;
}

// The view points into ResultFormText and holds only until that text changes.
std::u16string_view ResultForm(std::size_t row)
{
    if (row >= ResultForms.size())
        return {};
    const FormText form = ResultForms[row];
    if (static_cast<std::size_t>(form.Start) + form.Length > ResultFormText.size())
        return {};
    return std::u16string_view(ResultFormText).substr(form.Start, form.Length);
}

DefinitionUse DefinitionUseOf(std::size_t row)
{
    return row < DefinitionUses.size() ? DefinitionUses[row] : DefinitionUse{};
}

const std::u16string& HeadingText(std::uint8_t heading)
{
    if (heading == InfinitiveHeading)
        return common::InfinitiveLabel;
    if (heading < common::TenseNames.size())
        return common::TenseNames[heading];
    return NoText;
}

const std::u16string& ResultTense(std::size_t row)
{
    return row < ResultTenses.size() ? HeadingText(ResultTenses[row]) : NoText;
}

void ConjugationRows::Add(std::int16_t verb, std::u16string_view form, std::uint8_t heading)
{
    // The start is read before the append: with 5 characters held, a form of 4 gets {5, 4}.
    const FormText text{static_cast<std::uint32_t>(Text.size()), static_cast<std::uint32_t>(form.size())};
    Text.append(form);
    AddShared(verb, text, heading);
}

void ConjugationRows::AddShared(std::int16_t verb, FormText form, std::uint8_t heading)
{
    Verbs.push_back(verb);
    Forms.push_back(form);
    Tenses.push_back(heading);
}

void PutConjugationRows(ConjugationRows&& rows)
{
    // Forms are offsets into Text, so replacing one without the other would show wrong slices.
    ResultVerbs = std::move(rows.Verbs);
    ResultForms = std::move(rows.Forms);
    ResultTenses = std::move(rows.Tenses);
    ResultFormText = std::move(rows.Text);
}

void ClearSearchResults()
{
    // One element stays, so a row count of size less one gives 0.
    ResultVerbs.assign(1, 0);
    ResultForms.assign(1, FormText{});
    ResultTenses.assign(1, 0);
    ResultFormText.clear();
    DefinitionVerbs.assign(1, std::u16string());
    DefinitionTexts.assign(1, std::u16string());
    DefinitionUses.assign(1, DefinitionUse{});
}

} // namespace search
