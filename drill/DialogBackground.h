// The background picture of the drill's option dialogs, which displays of 256 colours or fewer
// go without, and the display's colour count the splash reads for them.
#pragma once

#include <cstdint>

class QWidget;

namespace drill
{

// Colours of the display (planes × 2^bits per pixel), read by the splash when it loads.
inline std::uint64_t ScreenColors = 0;

// The number of colours of a display of that depth; 32 bits and more saturate.
std::uint64_t ScreenColorsForDepth(int bitsPerPixel);

// Gives the dialog its shaded background, or the plain window colour on a display of 256
// colours or fewer.
void ApplyDialogBackground(QWidget& dialog);

} // namespace drill
