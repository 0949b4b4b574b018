// In-place edits of the form tables' texts. Every cell keeps its buffer from one conjugation to
// the next, so once the buffers have grown to the longest forms these edits allocate nothing.
#pragma once

#include <string>
#include <string_view>

namespace conjugation
{

// text = prefix + text. The prefix must not lie inside text.
inline void Prepend(std::u16string& text, std::u16string_view prefix)
{
    const std::size_t added = prefix.size();
    const std::size_t old = text.size();
    if (added == 0)
        return;
    // Grown by the prefix itself, then moved into place: no fill, no second buffer.
    text.append(prefix);
    char16_t* data = text.data();
    std::char_traits<char16_t>::move(data + added, data, old);
    std::char_traits<char16_t>::copy(data, prefix.data(), added);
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
