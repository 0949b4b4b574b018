// In-place edits of the form tables' texts. Every cell keeps its buffer from one conjugation to
// the next, so once the buffers have grown to the longest forms these edits allocate nothing.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace conjugation
{

namespace detail
{

// Forms are a few characters long: copied in blocks of four here, they cost less than a call
// to the library's memmove or memcpy for each.
inline std::uint64_t LoadBlock(const char16_t* at)
{
    std::uint64_t block;
    std::memcpy(&block, at, sizeof block);
    return block;
}

inline void StoreBlock(char16_t* at, std::uint64_t block)
{
    std::memcpy(at, &block, sizeof block);
}

// The first `count` characters moved `by` places to the right.
inline void MoveCharsRight(char16_t* data, std::size_t count, std::size_t by)
{
    if (count < 4)
    {
        for (std::size_t i = count; i > 0; --i)
            data[i - 1 + by] = data[i - 1];
        return;
    }
    // Blocks from the end: each lands to the right of the characters still to move.
    std::size_t i = count;
    while (i >= 8)
    {
        i -= 4;
        StoreBlock(data + i + by, LoadBlock(data + i));
    }
    // Four to seven characters remain: two blocks that may overlap, both read before either
    // is written.
    const std::uint64_t head = LoadBlock(data);
    const std::uint64_t tail = LoadBlock(data + i - 4);
    StoreBlock(data + i - 4 + by, tail);
    StoreBlock(data + by, head);
}

// GCC 12 sees the block copies below even where a constant count of less than four skips
// them, and warns of a read past a short literal that never happens.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#endif
inline void CopyChars(char16_t* to, const char16_t* from, std::size_t count)
{
    if (count < 4)
    {
        for (std::size_t i = 0; i < count; ++i)
            to[i] = from[i];
        return;
    }
    // Whole blocks, then a last block that ends at the last character and may copy again
    // some of the block before it.
    for (std::size_t i = 0; i + 4 < count; i += 4)
        StoreBlock(to + i, LoadBlock(from + i));
    StoreBlock(to + count - 4, LoadBlock(from + count - 4));
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

} // namespace detail

// text = prefix + text, in text's own buffer. The prefix must not lie inside text.
inline void Prepend(std::u16string& text, std::u16string_view prefix)
{
    const std::size_t added = prefix.size();
    const std::size_t old = text.size();
    if (added == 0)
        return;
    // Grown by a fill, then moved into place: appending the prefix instead would call the
    // library's memcpy for characters overwritten at once.
    text.append(added, u' ');
    char16_t* data = text.data();
    detail::MoveCharsRight(data, old, added);
    detail::CopyChars(data, prefix.data(), added);
}

// text = first + second + text: one move of text's characters instead of two.
inline void Prepend(std::u16string& text, std::u16string_view first, std::u16string_view second)
{
    const std::size_t added = first.size() + second.size();
    const std::size_t old = text.size();
    if (added == 0)
        return;
    text.append(added, u' ');
    char16_t* data = text.data();
    detail::MoveCharsRight(data, old, added);
    detail::CopyChars(data, first.data(), first.size());
    detail::CopyChars(data + first.size(), second.data(), second.size());
}

// text = replacement, in text's own buffer. Cheaper than assign, which must allow for the
// replacement lying inside text.
inline void SetText(std::u16string& text, std::u16string_view replacement)
{
    text.clear();
    text.append(replacement);
}

// The first `count` characters of text replaced by replacement.
inline void ReplaceStart(std::u16string& text, std::size_t count, std::u16string_view replacement)
{
    if (count > text.size())
        count = text.size();
    text.replace(0, count, replacement.data(), replacement.size());
}

} // namespace conjugation
