// Where the patterns stand in a result text: the runs of a text that the results window draws
// in the first pattern's colour, the "and:" pattern's colour, or black.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace search
{

enum class Highlight
{
    Plain,
    First,
    Second,
};

struct HighlightSegment
{
    std::size_t Start; // 0-based
    std::size_t Length;
    Highlight Kind;

    friend bool operator==(const HighlightSegment&, const HighlightSegment&) = default;
};

// 1-based start positions of the pattern's occurrences, searched from position 1 on: they
// never overlap, and no search starts at the last character, except that a one-character text
// equal to the pattern is an occurrence. An empty pattern has none.
std::vector<std::size_t> PatternOccurrences(std::u16string_view text, std::u16string_view pattern);

// The text split into runs of one colour, in order and covering it wholly (an empty text has
// none). The pieces are laid one over the other as they are drawn: plain text up to each
// occurrence, the occurrence of the first pattern, then one of the second pattern that starts
// at the same place or inside it, and the plain rest; each character keeps the colour of the
// last piece laid over it.
std::vector<HighlightSegment> BreakItUpSegments(std::u16string_view text, std::u16string_view first,
                                                std::u16string_view second);

} // namespace search
