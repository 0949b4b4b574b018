// The prefix index: maps the first letters of a typed text to the block of lexicon
// indexes whose infinitives begin with them, so a lookup scans one block, not the lexicon.
#pragma once

#include <cstdint>
#include <string>

namespace lexicon
{

// The range found by the last lookup that had a row; 0 to 0 before any.
extern std::int16_t PrefixRangeFirst;
extern std::int16_t PrefixRangeLast;

// Sets PrefixRangeFirst/PrefixRangeLast from the row that the text selects, or leaves
// both unchanged when it selects none.
void FindPrefixRange(std::u16string text);

// The verb a text typed into the verb box selects: the first verb of the prefix range whose
// infinitive is exactly the text (case and accents count). The prefix rows do not reach every
// verb whose first letters carry an accent (décider, écrire, bâtir), so a text the range misses
// is looked up among all infinitives. 0 when no verb is spelled so, or for an empty text.
std::int16_t MatchTypedInfinitive(const std::u16string& text);

} // namespace lexicon
