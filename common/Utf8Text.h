// Conversions between the core's UTF-16 text and the UTF-8 of the files the core reads and
// writes itself (the preferences file, the system's release file).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace common
{

// The text as UTF-8; a lone surrogate becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view text);

// The UTF-8 text as UTF-16, or nothing when it is not well-formed UTF-8 (overlong forms,
// surrogates and values above U+10FFFF count as malformed).
std::optional<std::u16string> DecodeUtf8(std::string_view text);

// As DecodeUtf8, but every malformed sequence becomes U+FFFD.
std::u16string DecodeUtf8Lossy(std::string_view text);

} // namespace common
