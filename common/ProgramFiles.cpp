// Where the programs' files live, and their bounded reads and safe saves.
#include "common/ProgramFiles.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <random>
#include <system_error>

namespace common
{

namespace
{

constexpr std::string_view TemporarySuffix = ".tmp";
constexpr int MostLinksFollowed = 40;
constexpr int MostTemporaryNamesTried = 100;

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty())
    {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The path a save replaces: the file itself, or for a symbolic link the file the chain of links
// ends at. Nothing for a chain that loops or runs too long.
std::optional<std::filesystem::path> FileToReplace(std::filesystem::path path)
{
    for (int followed = 0; followed <= MostLinksFollowed; ++followed)
    {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error)))
            return path;
        const std::filesystem::path next = std::filesystem::read_symlink(path, error);
        if (error)
            return std::nullopt;
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return std::nullopt;
}

// A new empty file beside the target, named after it with six random letters and ".tmp" added,
// open for writing; -1 when none can be made. Created exclusively, so no file that is already
// there (the user's own, a link, a pipe) is ever opened, replaced or removed.
int CreateTemporaryFile(const std::filesystem::path& target, std::filesystem::path& made)
{
    constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, Letters.size() - 1);
    for (int tried = 0; tried < MostTemporaryNamesTried; ++tried)
    {
        std::string name = target.string() + '.';
        for (int letter = 0; letter < 6; ++letter)
            name += Letters[pick(random)];
        name += TemporarySuffix;
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0)
        {
            made = name;
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

// A file the user made read-only: no write permission left for anyone, or none for us. The mode
// bits count even for a user whom the system would let write anyway.
bool IsReadOnly(const std::filesystem::path& path, mode_t mode)
{
    return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// The rename lives in the folder's own entries: until they reach the disk, a power cut can
// bring the old file back after a save said it was done. A file system that cannot sync a
// folder (EINVAL) keeps its entries by other means.
bool SyncFolderOf(const std::filesystem::path& file)
{
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return synced;
}

} // namespace

std::filesystem::path ProgramDataFolder(const std::filesystem::path& executableFolder, std::string_view program)
{
    if (IsWritableFolder(executableFolder))
        return executableFolder;

    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome != nullptr && std::filesystem::path(configHome).is_absolute())
        return std::filesystem::path(configHome) / program;

    std::string home;
    if (const char* variable = std::getenv("HOME"); variable != nullptr && *variable != '\0')
        home = variable;
    else if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr)
        home = user->pw_dir;
    if (!home.empty())
        return std::filesystem::path(home) / ".config" / program;

    // Nowhere better to go: saving there fails quietly and the defaults apply next time.
    return executableFolder;
}

bool IsWritableFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    return !folder.empty() && std::filesystem::is_directory(folder, error) &&
           ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t largestSize)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat facts
    {
    };
    std::optional<std::string> text;
    if (::fstat(fd, &facts) == 0 && S_ISREG(facts.st_mode) && facts.st_size >= 0 &&
        static_cast<std::size_t>(facts.st_size) <= largestSize)
    {
        text.emplace();
        char buffer[65536];
        for (;;)
        {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            // A file that grows past the bound while it is read is no file of ours either.
            if (got < 0 || text->size() + static_cast<std::size_t>(got) > largestSize)
            {
                text.reset();
                break;
            }
            if (got == 0)
                break;
            text->append(buffer, static_cast<std::size_t>(got));
        }
    }
    ::close(fd);
    return text;
}

bool ReplaceFileSafely(const std::filesystem::path& path, std::string_view bytes)
{
    const std::optional<std::filesystem::path> target = FileToReplace(path);
    if (!target || target->filename().empty())
        return false;

    // The file the user had: a read-only one is left as it is, and the new one keeps its modes.
    std::optional<mode_t> oldMode;
    struct stat old
    {
    };
    if (::stat(target->c_str(), &old) == 0)
    {
        if (!S_ISREG(old.st_mode) || IsReadOnly(*target, old.st_mode))
            return false;
        oldMode = old.st_mode & 07777;
    }
    else if (errno != ENOENT)
        return false;

    std::filesystem::path temporary;
    const int fd = CreateTemporaryFile(*target, temporary);
    if (fd < 0)
        return false;
    if (oldMode)
        ::fchmod(fd, *oldMode);

    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), target->c_str()) != 0)
    {
        ::unlink(temporary.c_str());
        return false;
    }
    return SyncFolderOf(*target);
}

} // namespace common
