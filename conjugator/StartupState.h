// Values the conjugator's start-up sets and the main window reads.
#pragma once

#include <cstdint>
#include <string>

namespace conjugator
{

// True from the start of the splash's Load handler to the end of the start-up: meanwhile the
// main window records no rectangle and closing it does not end the program.
inline bool StartingUp = false;

// Number of colours of the display (planes × 2^bits per pixel); wide enough for 32 bits.
inline std::uint64_t ScreenColors = 0;

} // namespace conjugator
