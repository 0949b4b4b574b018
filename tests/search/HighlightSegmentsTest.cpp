// The colour runs of a highlighted result text, overlapping patterns included.
#include "search/HighlightSegments.h"

#include "support/LexiconTestSupport.h"

#include <gtest/gtest.h>

using search::Highlight;
using search::HighlightSegment;

namespace
{

// The runs written as the text with the pattern pieces marked: [first] and {second}.
std::string Marked(std::u16string_view text, const std::vector<HighlightSegment>& segments)
{
    std::string out;
    std::size_t covered = 0;
    for (const HighlightSegment& segment : segments)
    {
        EXPECT_EQ(segment.Start, covered) << "runs cover the text in order";
        const std::string piece =
            lexicontest::Utf8(std::u16string(text.substr(segment.Start, segment.Length)));
        if (segment.Kind == Highlight::First)
            out += "[" + piece + "]";
        else if (segment.Kind == Highlight::Second)
            out += "{" + piece + "}";
        else
            out += piece;
        covered += segment.Length;
    }
    EXPECT_EQ(covered, text.size());
    return out;
}

TEST(HighlightSegmentsTest, PatternsAreColouredAndLaterPiecesCoverEarlierOnes)
{
    struct Case
    {
        const char16_t* text;
        const char16_t* first;
        const char16_t* second;
        const char* marked;
    };
    const Case cases[] = {
        {u"parlais", u"parl", u"ais", "[parl]{ais}"},
        {u"parlais", u"parlais", u"ais", "[parl]{ais}"}, // the second drawn over the first
        {u"parlais", u"parler", u"ais", "parl{ais}"},
        {u"parle", u"parle", u"", "[parle]"},
        {u"je parle", u"parle", u"", "je [parle]"},
        {u"je parle", u"e", u"", "j[e] parl[e]"},
        {u"across", u"s", u"", "acro[s]s"},          // no search starts at the last character
        {u"s", u"s", u"", "[s]"},                    // but a one-letter text is searched once
        {u"abcdef", u"abcdef", u"bc", "[a]{bc}def"}, // a shorter overlap leaves the rest black
        {u"aaaa", u"aa", u"", "[aaaa]"},             // occurrences follow one another
        {u"je parle", u"", u"parle", "je {parle}"},  // an empty first pattern colours nothing
        {u"parlais", u"zz", u"zz", "parlais"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Marked(c.text, search::BreakItUpSegments(c.text, c.first, c.second)), c.marked)
            << lexicontest::Utf8(c.text);
    EXPECT_TRUE(search::BreakItUpSegments(u"", u"a", u"b").empty());
}

TEST(HighlightSegmentsTest, OccurrencesAreSearchedAfterEachOther)
{
    EXPECT_EQ(search::PatternOccurrences(u"je parle", u"e"), (std::vector<std::size_t>{2, 8}));
    EXPECT_EQ(search::PatternOccurrences(u"across", u"s"), (std::vector<std::size_t>{5}));
    EXPECT_EQ(search::PatternOccurrences(u"aaa", u"aa"), (std::vector<std::size_t>{1}));
    EXPECT_EQ(search::PatternOccurrences(u"aaaa", u"aa"), (std::vector<std::size_t>{1, 3}));
    EXPECT_TRUE(search::PatternOccurrences(u"abc", u"").empty());
}

} // namespace
