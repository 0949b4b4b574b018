// The in-place text edits against the library's own insert, over every short length: the block
// copies take different paths below four, between four and eight, and above eight characters.
#include "conjugation/TextBuffers.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// "abcd..." of the given length, so a character in the wrong place shows.
std::u16string Letters(std::size_t length, char16_t first)
{
    std::u16string text;
    for (std::size_t i = 0; i < length; ++i)
        text.push_back(static_cast<char16_t>(first + i));
    return text;
}

TEST(TextBuffersTest, PrependMatchesInsertForEveryShortLength)
{
    for (std::size_t length = 0; length <= 20; ++length)
        for (std::size_t added = 0; added <= 12; ++added)
        {
            const std::u16string prefix = Letters(added, u'A');
            std::u16string text = Letters(length, u'a');
            std::u16string expected = text;
            expected.insert(0, prefix);
            conjugation::Prepend(text, prefix);
            EXPECT_EQ(text, expected) << "length " << length << ", prefix " << added;
        }
}

TEST(TextBuffersTest, PrependOfTwoPiecesMatchesInsert)
{
    for (std::size_t length = 0; length <= 12; ++length)
        for (std::size_t first = 0; first <= 6; ++first)
            for (std::size_t second = 0; second <= 9; ++second)
            {
                const std::u16string a = Letters(first, u'A');
                const std::u16string b = Letters(second, u'0');
                std::u16string text = Letters(length, u'a');
                const std::u16string expected = a + b + text;
                conjugation::Prepend(text, a, b);
                EXPECT_EQ(text, expected) << "length " << length << ", pieces " << first << " + " << second;
            }
}

TEST(TextBuffersTest, ReplaceStartKeepsTheRestOrReplacesAll)
{
    std::u16string text = u"qu'il boume";
    conjugation::ReplaceStart(text, 6, u"que ça ");
    EXPECT_EQ(text, u"que ça boume");
    conjugation::ReplaceStart(text, 99, u"x");
    EXPECT_EQ(text, u"x");
}

} // namespace
