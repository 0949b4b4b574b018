// The colours of a result text, worked out one character at a time in the order in which the
// pieces would be drawn over one another.
#include "search/HighlightSegments.h"

#include <algorithm>

namespace search
{

// Splits a text into coloured runs for two patterns. PatternOccurrences lists where each pattern
// starts, then BreakItUpSegments walks the text from left to right, paints one colour per
// character and joins equal neighbours into segments. Occurrence starts count from 1, while the
// colour array and the segments count from 0, so positions shift by one between them.
std::vector<std::size_t> PatternOccurrences(std::u16string_view text, std::u16string_view pattern)
{
    std::vector<std::size_t> starts;
    if (pattern.empty())
        return starts;
    // A text of one character is searched once, from its only character.
    if (text.size() == 1)
    {
        if (text == pattern)
            starts.push_back(1);
        return starts;
    }
    std::size_t from = 1;
    while (from < text.size())
    {
        const std::size_t at = text.find(pattern, from - 1);
        if (at == std::u16string_view::npos)
            break;
        starts.push_back(at + 1);
        // The next search starts just past this match: "aa" in "aaaa" gives 1 and 3, not 2.
        from = at + 1 + pattern.size();
    }
    return starts;
}

std::vector<HighlightSegment> BreakItUpSegments(std::u16string_view text, std::u16string_view first,
                                                std::u16string_view second)
{
    const std::size_t length = text.size();
    std::vector<Highlight> colours(length, Highlight::Plain);
    const auto lay = [&](std::size_t from, std::size_t count, Highlight kind) {
        for (std::size_t i = from; i < from + count && i < length; ++i)
            colours[i] = kind;
    };

    const std::vector<std::size_t> firstStarts = PatternOccurrences(text, first);
    const std::vector<std::size_t> secondStarts = PatternOccurrences(text, second);
    std::size_t nextFirst = 0;
    std::size_t nextSecond = 0;
    std::size_t end = 0; // the last character of the occurrence laid last, 1-based
    const auto layOccurrence = [&](std::size_t k, std::size_t patternLength, Highlight kind) {
        if (end == 0)
            lay(0, k - 1, Highlight::Plain);
        else if (k > end)
            lay(end, k - 1 - end, Highlight::Plain);
        lay(k - 1, patternLength, kind);
        end = k - 1 + patternLength;
    };
    for (std::size_t k = 1; k <= length; ++k)
    {
        if (nextFirst < firstStarts.size() && firstStarts[nextFirst] == k)
        {
            layOccurrence(k, first.size(), Highlight::First);
            ++nextFirst;
        }
        // Tested after the first pattern, so the second one wins where both start together or
        // overlap. In "parlais" with "parl" and "la", the second starts at 4 and repaints the "l":
        // three characters First, two Second, two Plain.
        if (nextSecond < secondStarts.size() && secondStarts[nextSecond] == k)
        {
            layOccurrence(k, second.size(), Highlight::Second);
            ++nextSecond;
        }
    }
    // With no occurrence end is still 0 and the whole text is laid plain; the min keeps the
    // unsigned subtraction from wrapping.
    lay(end, length - std::min(end, length), Highlight::Plain);

    std::vector<HighlightSegment> segments;
    for (std::size_t i = 0; i < length; ++i)
    {
        if (!segments.empty() && segments.back().Kind == colours[i])
            ++segments.back().Length;
        else
            segments.push_back({i, 1, colours[i]});
    }
    return segments;
}

} // namespace search
