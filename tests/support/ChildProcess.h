// Running a piece of a test in a child process: to let it die by a signal mid-way, to run it
// beside others, or to give it the rights of an ordinary user when the tests run as root.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

namespace childtest
{

// What became of a child: its exit code, or the signal that ended it.
struct ChildEnd
{
    int exitCode = -1; // -1 when it did not exit
    int signal = 0;    // 0 when it exited
};

// Starts body in a child process, which exits with body's result; -1 when none could be made.
inline pid_t StartChild(const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    return child;
}

// How the child ended; with wait false, nothing while it still runs.
inline std::optional<ChildEnd> EndOfChild(pid_t child, bool wait = true)
{
    ChildEnd end;
    int status = 0;
    if (child < 0)
        return end;
    const pid_t ended = ::waitpid(child, &status, wait ? 0 : WNOHANG);
    if (ended == 0)
        return std::nullopt;
    if (ended != child)
        return end;
    if (WIFEXITED(status))
        end.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        end.signal = WTERMSIG(status);
    return end;
}

// Runs body in a child process, which exits with body's result; the parent waits for it.
inline ChildEnd RunInChild(const std::function<int()>& body)
{
    return *EndOfChild(StartChild(body));
}

// The user and group "nobody" that a child drops to.
inline constexpr uid_t Nobody = 65534;

// Gives this process the rights of "nobody" when it runs as root, so that file permissions
// bind it as they bind a user; false when that failed.
inline bool DropToNobody()
{
    if (::geteuid() != 0)
        return true;
    return ::setgroups(0, nullptr) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0;
}

} // namespace childtest
