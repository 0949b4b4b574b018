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

} // namespace lexicon
