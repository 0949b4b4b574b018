// The rows of the last search, kept until the next search replaces them: the verbs with their
// shown forms and tense headings, or the definition rows, and the search code in element 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace search
{

// The search codes, kept in element 0 of ResultVerbs.
inline constexpr std::int16_t InfinitiveSearch = 0;
inline constexpr std::int16_t ConjugationSearch = 1;
inline constexpr std::int16_t DefinitionSearch = 2;
inline constexpr std::int16_t ConjugatedLikeSearch = -1;

// Where a conjugation row's shown form lies in ResultFormText. Rows that show the same text
// point at the same place; an infinitive row has an empty form.
struct FormText
{
    std::uint32_t Start = 0;
    std::uint32_t Length = 0;
};

// The heading of a conjugation row: a TenseNames id (7 to 22), or InfinitiveHeading for a row
// whose infinitive matched; 0 in element 0.
inline constexpr std::uint8_t InfinitiveHeading = 1;

// Element 0 = the search code; in codes 0, 1 and -1 elements 1.. the verb of each row, and
// exactly (code, 0) when nothing was found. Code 2 keeps (2, found, 0): found is -1 when the
// scan met a definition.
extern std::vector<std::int16_t> ResultVerbs;
// Code 1 only, parallel to ResultVerbs.
extern std::vector<FormText> ResultForms;
extern std::vector<std::uint8_t> ResultTenses;
extern std::u16string ResultFormText;
// Code 2: the verb label (the pronominal infinitive for a pronominal definition) and the whole
// definition of each row; element 0 holds "".
extern std::vector<std::u16string> DefinitionVerbs;
extern std::vector<std::u16string> DefinitionTexts;

// The verb and the use a definition row names, which a click on the row opens.
struct DefinitionUse
{
    std::int16_t Verb = 0;
    int Pronominal = 0;
};
// Code 2, parallel to DefinitionVerbs; element 0 holds no verb.
extern std::vector<DefinitionUse> DefinitionUses;
// The use of a definition row; no verb outside the rows.
DefinitionUse DefinitionUseOf(std::size_t row);

inline std::int16_t SearchMode()
{
    return ResultVerbs.empty() ? InfinitiveSearch : ResultVerbs[0];
}

// Number of rows of codes 0, 1 and -1 (the upper bound of ResultVerbs) and of code 2. The
// "nothing found" shape (code, 0) holds no row: a redraw after an empty search (a change of
// the colours) shows an empty list, not a row for verb 0.
inline std::size_t ResultRowCount()
{
    if (ResultVerbs.size() == 2 && ResultVerbs[1] == 0)
        return 0;
    return ResultVerbs.empty() ? 0 : ResultVerbs.size() - 1;
}
inline std::size_t DefinitionRowCount()
{
    return DefinitionVerbs.empty() ? 0 : DefinitionVerbs.size() - 1;
}

// The shown form and the tense heading of a conjugation row; "" outside the rows.
std::u16string_view ResultForm(std::size_t row);
const std::u16string& ResultTense(std::size_t row);
// The heading text of a heading number.
const std::u16string& HeadingText(std::uint8_t heading);

// The conjugation rows as a scan or a filter builds them, put in place in one step.
struct ConjugationRows
{
    std::vector<std::int16_t> Verbs{0};
    std::vector<FormText> Forms{FormText{}};
    std::vector<std::uint8_t> Tenses{0};
    std::u16string Text;

    // Appends a row whose form is a new text.
    void Add(std::int16_t verb, std::u16string_view form, std::uint8_t heading);
    // Appends a row that shows a text already held.
    void AddShared(std::int16_t verb, FormText form, std::uint8_t heading);
    std::size_t Count() const { return Verbs.size() - 1; }
};

// Replaces ResultVerbs, ResultForms, ResultTenses and ResultFormText by the rows; element 0 of
// ResultVerbs becomes the rows' element 0.
void PutConjugationRows(ConjugationRows&& rows);

// Empties every result array, as before the first search.
void ClearSearchResults();

} // namespace search
