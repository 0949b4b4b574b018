// The About box of both programs: icon, title line, and a System Info panel with the memory
// figures and the operating system's version.
#pragma once

namespace platform
{
class Form;
}

namespace common
{

// Shows the About box modally, centred over the owner; returns when it is closed.
void ShowAbout(const platform::Form& owner);

} // namespace common
