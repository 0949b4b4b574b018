// The signals that ask the program to stop (SIGTERM, as at a session logout, and SIGHUP), turned
// into an ordinary call from the event loop so that the program can close as the close box does.
#pragma once

#include <functional>

namespace platform
{

// The first line of main: SIGTERM and SIGHUP are held back until OnTerminationSignal catches
// them, so that one sent while the program is still starting (a logout a few milliseconds after
// the start) waits for the handler instead of killing the program. Threads started meanwhile keep
// them held back, so the signal comes to the user-interface thread.
void HoldTerminationSignals();

// From now on SIGTERM and SIGHUP call `handler` on the user-interface thread instead of ending
// the process on the spot: from the program's event loop, after every modal window and other
// nested loop has been left (RequestShutDown). A later call replaces the handler. Lets go of
// signals held back (HoldTerminationSignals): one that came meanwhile is handled as any other.
// Returns false when the signals could not be caught; they are let go of all the same.
bool OnTerminationSignal(std::function<void()> handler);

} // namespace platform
