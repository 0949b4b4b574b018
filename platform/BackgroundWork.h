// Work that may wait on another program (the print service) runs on a thread of its own, while
// the window thread waits for its result in a nested loop that the shut-down knows.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <system_error>
#include <thread>

namespace platform
{

// Waits in a nested event loop until `done` says so, the deadline passes or the program is asked
// to stop (RequestShutDown, EndProgram). Windows keep painting and timers keep firing; the
// pointer is the hourglass; the user's keys and clicks wait until the loop has returned. True
// when `done` said so.
bool WaitInEventLoop(const std::function<bool()>& done, std::chrono::steady_clock::time_point deadline);

// Runs `work` on a thread of its own and waits for its result as WaitInEventLoop does. The work
// is given copies of what it needs and touches nothing of the program's, so that a wait cut short
// can leave it to end on its own; its result is then dropped. None when the wait was cut short
// or no thread could be started.
template <typename Result>
std::optional<Result> RunInBackground(std::function<Result()> work,
                                      std::chrono::steady_clock::time_point deadline)
{
    std::packaged_task<Result()> task(std::move(work));
    std::future<Result> result = task.get_future();
    try
    {
        std::thread(std::move(task)).detach();
    }
    catch (const std::system_error&)
    {
        return std::nullopt;
    }
    const auto ready = [&result] {
        return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    if (!WaitInEventLoop(ready, deadline))
        return std::nullopt;
    return result.get();
}

} // namespace platform
