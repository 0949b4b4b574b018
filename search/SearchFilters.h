// The filters that narrow a search's rows: the "and:" / "But not:" patterns and the
// whole-word test of an exact definition search. Each keeps the rows that pass, in order.
#pragma once

#include <string_view>

namespace search
{

// Codes 0 and 1: keeps the rows whose tested text (the shown form, or the infinitive for an
// infinitive row) contains andPattern, then those that do not contain butNotPattern; an
// empty pattern skips its pass. infinitivesOnly: the rows are verbs alone (code 0).
void ReCheckSearch(std::u16string_view andPattern, std::u16string_view butNotPattern, bool infinitivesOnly);

// Code 2: the same two passes on the definitions; the verb labels are never tested.
void ReCheckEnglishSearch(std::u16string_view andPattern, std::u16string_view butNotPattern);

// Code 2 with "Exact Word Search": keeps the definitions in which the first occurrence of the
// first pattern, then (when it is not empty) of the "and:" pattern, stands as a word.
void ExactEnglishSearch(std::u16string_view findWhat, std::u16string_view andPattern);

// The whole-word test of one definition: only the first occurrence of the pattern counts; at
// the start of the text it always stands.
bool StandsAsWord(std::u16string_view definition, std::u16string_view pattern);

} // namespace search
