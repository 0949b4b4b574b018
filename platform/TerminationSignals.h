// The signals that ask the program to stop (SIGTERM, as at a session logout, and SIGHUP), turned
// into an ordinary call from the event loop so that the program can close as the close box does.
#pragma once

#include <functional>

namespace platform
{

// From now on SIGTERM and SIGHUP call `handler` on the user-interface thread instead of ending
// the process on the spot: from the program's event loop, after every modal window and other
// nested loop has been left (RequestShutDown). A later call replaces the handler. Returns false
// when the signals could not be caught.
bool OnTerminationSignal(std::function<void()> handler);

} // namespace platform
