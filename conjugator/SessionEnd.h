// What the conjugator does when the session asks it to stop (SIGTERM at a logout, SIGHUP).
#pragma once

namespace conjugator
{

// Closes the main window as its close box does, so that the preferences are written when
// "Save Preferences" is on, and ends the program; during the start-up it ends the program too.
void EndSession();

} // namespace conjugator
