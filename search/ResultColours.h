// The colours the results window draws matches in: the "Find What" pattern and the "and:"
// pattern, as 0xBBGGRR values. The preferences file of the conjugator reads and writes them.
#pragma once

#include <cstdint>

namespace search
{

inline constexpr std::uint32_t DefaultFindWhatColor = 255;    // red
inline constexpr std::uint32_t DefaultAndColor = 16711680;    // blue

extern std::uint32_t FindWhatColor;
extern std::uint32_t AndColor;

} // namespace search
