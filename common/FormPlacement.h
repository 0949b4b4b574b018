// Placing real windows: the geometry of WindowPlacement.h applied to forms and the screen,
// and the window metrics read from the platform.
#pragma once

#include "common/WindowPlacement.h"

#include <optional>

namespace platform
{
class Form;
}

namespace common
{

// The form's rectangle with the frame the window manager draws around it.
FormRect FramedRectOf(const platform::Form& form);
// The usable area (without panels and docks) of the screen the form stands on; none when there
// is no screen.
std::optional<FormRect> ScreenAreaOf(const platform::Form& form);
// Moves the form so that its centre is the owner's centre.
void CenterForm(platform::Form& form, const platform::Form& owner);
// Moves the form, with its frame, wholly onto the screen.
void KeepFormOnScreen(platform::Form& form);
// Makes the form no larger than its screen's usable area and moves it wholly onto it.
void FitFormOnScreen(platform::Form& form);
// Centred over the owner, or over the screen when there is none, then kept on the screen.
void CenterAndKeepFormOnScreen(platform::Form& form, const platform::Form* owner);
// Sets MenuHeight and the other metrics: the real menu bar's height, the frame parts as 0.
void ReadSystemMetrics();

} // namespace common
