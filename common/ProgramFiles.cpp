// Where the programs' files live, and their bounded reads and safe saves.
#include "common/ProgramFiles.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace common
{

namespace
{

constexpr int MostLinksFollowed = 40;

// A save's temporary file goes by the first free of a few names derived from the target's name.
// Every save first removes what earlier saves of the same target left in them, so those names
// never pile up, and finding them needs no listing of the folder (which a folder of mode 0300
// refuses). They are short whatever the target's name, which may be near the length limit.
// Two saves of one file at the very same moment (two copies of a program closing together) are
// not provided for: one may remove the other's temporary name, so that the other save fails, or
// on the named road renames a file the first has not finished.
constexpr int TemporaryNameSlots = 4;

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

std::filesystem::path FolderOf(const std::filesystem::path& file)
{
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

// ".~" and 16 hexadecimal digits of the target's name (FNV-1a), then the slot: a hidden name
// that no file of the user's has by chance, such as "vorlane.ini.tmp" or "vorlane.ini.backup.tmp".
std::filesystem::path TemporaryName(const std::filesystem::path& target, int slot)
{
    const std::string name = target.filename().native();
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char temporary[32];
    std::snprintf(temporary, sizeof temporary, ".~%016llx-%d.tmp", static_cast<unsigned long long>(hash),
                  slot);
    return FolderOf(target) / temporary;
}

// What earlier saves of the target left behind when they were killed between naming their
// temporary file and renaming it. Only regular files: the saves make nothing else.
void RemoveLeftovers(const std::filesystem::path& target)
{
    for (int slot = 0; slot < TemporaryNameSlots; ++slot)
    {
        const std::filesystem::path name = TemporaryName(target, slot);
        struct stat facts
        {
        };
        if (::lstat(name.c_str(), &facts) == 0 && S_ISREG(facts.st_mode))
            ::unlink(name.c_str());
    }
}

int RealChangeMode(int fd, unsigned mode)
{
    return ::fchmod(fd, static_cast<mode_t>(mode));
}

int RealOpenUnnamedFile(const char* folder)
{
    return ::open(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

// The permissions, then the bytes, then the sync; false at the first failure.
bool FillFile(int fd, std::string_view bytes, std::optional<mode_t> mode)
{
    if (mode && SaveCalls.ChangeMode(fd, *mode) != 0)
        return false;
    return WriteAll(fd, bytes) && ::fsync(fd) == 0;
}

// Gives a written unnamed file the first free temporary name. Nothing when every name is taken
// or the file system cannot link it (no /proc).
std::optional<std::filesystem::path> NameUnnamedFile(int fd, const std::filesystem::path& target)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int slot = 0; slot < TemporaryNameSlots; ++slot)
    {
        std::filesystem::path name = TemporaryName(target, slot);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return name;
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

// The first free temporary name, created exclusively so that nothing already there (the user's
// file, a link, a pipe) is ever opened; -1 when none can be made.
int CreateNamedFile(const std::filesystem::path& target, std::filesystem::path& made)
{
    for (int slot = 0; slot < TemporaryNameSlots; ++slot)
    {
        const std::filesystem::path name = TemporaryName(target, slot);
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

// The new file, whole and synced, beside the target under a temporary name; nothing, and nothing
// left behind, on any failure. Written unnamed where the file system offers that, so that only
// a kill between the naming and the caller's rename leaves the name behind.
std::optional<std::filesystem::path> WriteTemporaryFile(const std::filesystem::path& target,
                                                        std::string_view bytes, std::optional<mode_t> mode)
{
    RemoveLeftovers(target);

    const std::filesystem::path folder = FolderOf(target);
    if (const int fd = SaveCalls.OpenUnnamedFile(folder.c_str()); fd >= 0)
    {
        if (!FillFile(fd, bytes, mode))
        {
            ::close(fd);
            return std::nullopt;
        }
        std::optional<std::filesystem::path> name = NameUnnamedFile(fd, target);
        if (::close(fd) != 0 && name)
        {
            ::unlink(name->c_str());
            return std::nullopt;
        }
        if (name)
            return name;
        // Written but not linkable: written again below under a name.
    }

    std::filesystem::path name;
    const int fd = CreateNamedFile(target, name);
    if (fd < 0)
        return std::nullopt;
    const bool filled = FillFile(fd, bytes, mode);
    if (::close(fd) != 0 || !filled)
    {
        ::unlink(name.c_str());
        return std::nullopt;
    }
    return name;
}

// A file the user made read-only: no write permission left for anyone, or none for us. The mode
// bits count even for a user whom the system would let write anyway.
bool IsReadOnly(const std::filesystem::path& path, mode_t mode)
{
    return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// The rename lives in the folder's own entries: until they reach the disk, a power cut can
// bring the old file back after a save said it was done. Only a sync that reports a failed
// write fails the save. A folder that cannot be synced does not: one this process may not read
// (mode 0300) cannot be opened for it, since a folder opened with O_PATH refuses fsync, and some
// file systems keep their entries by other means (EINVAL, EROFS). The new file is in place and
// its own bytes were synced before the rename.
bool SyncFolderOf(const std::filesystem::path& file)
{
    const std::filesystem::path folder = FolderOf(file);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool failed = ::fsync(fd) != 0 && (errno == EIO || errno == ENOSPC || errno == EDQUOT);
    ::close(fd);
    return !failed;
}

// Moves the temporary file to the new file's name unless something has that name: RENAME_NOREPLACE,
// or where the file system refuses that flag, a hard link and the removal of the temporary name.
NewFileResult ClaimName(const std::filesystem::path& temporary, const std::filesystem::path& path)
{
    int result = ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS))
    {
        result = ::link(temporary.c_str(), path.c_str());
        if (result == 0)
            ::unlink(temporary.c_str());
    }
    if (result == 0)
        return NewFileResult::Created;
    const bool taken = errno == EEXIST;
    ::unlink(temporary.c_str());
    return taken ? NewFileResult::NameTaken : NewFileResult::Failed;
}

} // namespace

std::filesystem::path ProgramDataFolder(const std::filesystem::path& executableFolder,
                                        std::string_view program)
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

    const std::optional<std::filesystem::path> temporary = WriteTemporaryFile(*target, bytes, oldMode);
    if (!temporary)
        return false;
    if (::rename(temporary->c_str(), target->c_str()) != 0)
    {
        ::unlink(temporary->c_str());
        return false;
    }
    return SyncFolderOf(*target);
}

NewFileResult CreateFileSafely(const std::filesystem::path& path, std::string_view bytes,
                               std::optional<std::filesystem::perms> permissions)
{
    if (path.filename().empty())
        return NewFileResult::Failed;
    struct stat facts
    {
    };
    if (::lstat(path.c_str(), &facts) == 0)
        return NewFileResult::NameTaken;

    std::optional<mode_t> mode;
    if (permissions)
        mode = static_cast<mode_t>(*permissions & std::filesystem::perms::mask);
    const std::optional<std::filesystem::path> temporary = WriteTemporaryFile(path, bytes, mode);
    if (!temporary)
        return NewFileResult::Failed;
    const NewFileResult claimed = ClaimName(*temporary, path);
    if (claimed != NewFileResult::Created)
        return claimed;
    return SyncFolderOf(path) ? NewFileResult::Created : NewFileResult::Failed;
}

SaveFileCalls SaveCalls{RealChangeMode, RealOpenUnnamedFile};

} // namespace common
