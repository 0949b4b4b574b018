// Running a piece of a test in a child process: to let it die by a signal mid-way, or to give
// it the rights of an ordinary user when the tests run as root.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace childtest
{

// What became of a child: its exit code, or the signal that ended it.
struct ChildEnd
{
    int exitCode = -1; // -1 when it did not exit
    int signal = 0;    // 0 when it exited
};

// Runs body in a child process, which exits with body's result; the parent waits for it.
inline ChildEnd RunInChild(const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    ChildEnd end;
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return end;
    if (WIFEXITED(status))
        end.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        end.signal = WTERMSIG(status);
    return end;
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
