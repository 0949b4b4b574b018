// Helpers shared by the lexicon tests: a loaded table and printable text.
#pragma once

#include "lexicon/VerbLexicon.h"

#include <string>

namespace lexicontest
{

// Loads the lexicon once for the whole test program.
inline void EnsureLexiconLoaded()
{
    if (lexicon::VerbCount == 0)
        lexicon::LoadVerbLexicon();
}

// UTF-8 for failure messages.
inline std::string Utf8(const std::u16string& text)
{
    std::string out;
    for (char16_t c : text)
    {
        if (c < 0x80)
            out += static_cast<char>(c);
        else if (c < 0x800)
        {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        else
        {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace lexicontest
