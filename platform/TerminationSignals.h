// The signals that ask the program to stop (SIGTERM, as at a session logout, and SIGHUP), turned
// into an ordinary call from the event loop so that the program can close as the close box does.
#pragma once

#include <functional>

namespace platform
{

// From now on SIGTERM and SIGHUP call `handler` on the user-interface thread, from the event
// loop (also from a modal window's loop), instead of ending the process on the spot. A later
// call replaces the handler. Returns false when the signals could not be caught.
bool OnTerminationSignal(std::function<void()> handler);

} // namespace platform
