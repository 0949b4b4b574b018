// Where the programs' files live, and their bounded reads and safe saves.
#include "common/ProgramFiles.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

namespace common
{

namespace
{

constexpr int MostLinksFollowed = 40;

// A save's temporary file goes by the first free of a few names derived from the target's name.
// Every save first removes what earlier saves of the same target left in them, so those names
// never pile up, and finding them needs no listing of the folder (which a folder of mode 0300
// refuses). They are short whatever the target's name, which may be near the length limit.
// Several copies of a program may save one file at the same moment (a logout ends them all
// together): a save holds an exclusive lock on its temporary file from before the file has a
// name until it has been renamed, and the removal takes only files that nobody holds locked, so
// each save finds its own file under its own name and the others take the next free names.
// There are names for eight saves at once; one more fails and leaves the file to the others.
constexpr int TemporaryNameSlots = 8;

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
// that never matches a file of the user's such as "vorlane.ini.tmp" or "vorlane.ini.backup.tmp".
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

// Whether the name, not followed, is the open file: the same inode on the same device.
bool NameIsFile(const std::filesystem::path& name, int fd)
{
    struct stat named
    {
    };
    struct stat open
    {
    };
    return ::lstat(name.c_str(), &named) == 0 && ::fstat(fd, &open) == 0 && S_ISREG(open.st_mode) &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// Marks a temporary file as a live save's until its last descriptor closes, waiting while
// another save holds it to check whether it is a leftover. A file system that keeps no locks
// leaves it unmarked; the save goes on, and RemoveLeftovers never takes an unlocked file there.
void LockAsLive(int fd)
{
    while (SaveCalls.Lock(fd, LOCK_EX) != 0 && errno == EINTR)
    {
    }
}

// What earlier saves of the target left behind when they were killed between naming their
// temporary file and renaming it: regular files (the saves make nothing else) under the names
// that no live save holds locked. The name is removed only while it is still the file that was
// locked, since a live save may have renamed it, and another made a new one, meanwhile. A
// leftover is opened for writing, as every temporary file of the program's own can be by its
// owner: on NFS a lock is a byte-range lock, which a file open only for reading cannot take
// (EBADF). Only EWOULDBLOCK says that a live save holds the file; any other failure, to open or
// to lock, leaves the name alone for this save, which then takes another. False when no name is
// left free for this save.
bool RemoveLeftovers(const std::filesystem::path& target)
{
    int taken = 0;
    for (int slot = 0; slot < TemporaryNameSlots; ++slot)
    {
        const std::filesystem::path name = TemporaryName(target, slot);
        struct stat facts
        {
        };
        if (::lstat(name.c_str(), &facts) != 0)
            continue;
        ++taken;
        if (!S_ISREG(facts.st_mode))
            continue;
        const int fd = ::open(name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        if (SaveCalls.Lock(fd, LOCK_EX | LOCK_NB) == 0 && NameIsFile(name, fd) && ::unlink(name.c_str()) == 0)
            --taken;
        ::close(fd);
    }
    return taken < TemporaryNameSlots;
}

// A save's temporary file under its name, held locked for as long as this object lives, through
// a descriptor of its own so that the one written can be closed, and its close checked, before
// the rename. The name is removed when the object goes, while the lock is still held, unless the
// save has moved the file away from it: the name may then be another save's.
class TemporaryFile
{
public:
    TemporaryFile(int lock, std::filesystem::path name) : lock_(lock), name_(std::move(name)) {}
    TemporaryFile(TemporaryFile&& other) noexcept
        : lock_(std::exchange(other.lock_, -1)), name_(std::exchange(other.name_, {}))
    {
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    TemporaryFile& operator=(TemporaryFile&&) = delete;
    ~TemporaryFile()
    {
        if (!name_.empty())
            ::unlink(name_.c_str());
        if (lock_ >= 0)
            ::close(lock_);
    }

    const std::filesystem::path& Name() const { return name_; }
    void Name(std::filesystem::path name) { name_ = std::move(name); }
    // The file has been renamed: the temporary name is no longer this save's.
    void Moved() { name_.clear(); }

private:
    int lock_;
    std::filesystem::path name_;
};

// A second descriptor of the same open file, which shares its lock; -1 when none can be made.
int KeepLock(int fd)
{
    return ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

int RealChangeMode(int fd, unsigned mode)
{
    return ::fchmod(fd, static_cast<mode_t>(mode));
}

int RealOpenUnnamedFile(const char* folder)
{
    return ::open(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
}

int RealRenameNoReplace(const char* from, const char* to)
{
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

// The permissions, then the bytes, then the sync; false at the first failure.
bool FillFile(int fd, std::string_view bytes, std::optional<mode_t> mode)
{
    if (mode && SaveCalls.ChangeMode(fd, *mode) != 0)
        return false;
    return WriteAll(fd, bytes) && SaveCalls.SyncData(fd) == 0;
}

enum class Naming
{
    Named,
    AllTaken,   // every temporary name has a file
    CannotLink, // the file system cannot link an unnamed file (no /proc)
};

// Gives a written unnamed file the first free temporary name.
Naming NameUnnamedFile(int fd, const std::filesystem::path& target, TemporaryFile& file)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    for (int slot = 0; slot < TemporaryNameSlots; ++slot)
    {
        std::filesystem::path name = TemporaryName(target, slot);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
        {
            file.Name(std::move(name));
            return Naming::Named;
        }
        if (errno != EEXIST)
            return Naming::CannotLink;
    }
    return Naming::AllTaken;
}

// The first free temporary name, created exclusively so that nothing already there (the user's
// file, a link, a pipe) is ever opened, and locked; -1 when none can be made. Until the lock is
// taken another save may take the new file for a leftover and remove it, and yet another may
// make a file by that name: the name is then no longer this save's, and the next one is tried.
int CreateNamedFile(const std::filesystem::path& target, std::filesystem::path& made)
{
    for (int slot = 0; slot < TemporaryNameSlots; ++slot)
    {
        const std::filesystem::path name = TemporaryName(target, slot);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST)
            return -1;
        if (fd < 0)
            continue;
        LockAsLive(fd);
        if (NameIsFile(name, fd))
        {
            made = name;
            return fd;
        }
        ::close(fd);
    }
    return -1;
}

// The new file, whole and synced, beside the target under a temporary name and locked; nothing,
// and nothing left behind, on any failure. Written unnamed where the file system offers that,
// so that only a kill between the naming and the caller's rename leaves the name behind. When
// no temporary name is free, nothing is written at all.
std::optional<TemporaryFile> WriteTemporaryFile(const std::filesystem::path& target, std::string_view bytes,
                                                std::optional<mode_t> mode)
{
    if (!RemoveLeftovers(target))
        return std::nullopt;

    const std::filesystem::path folder = FolderOf(target);
    if (const int fd = SaveCalls.OpenUnnamedFile(folder.c_str()); fd >= 0)
    {
        // Locked before it has a name, so that no other save ever finds it unlocked.
        LockAsLive(fd);
        const int lock = KeepLock(fd);
        if (lock < 0)
        {
            ::close(fd);
            return std::nullopt;
        }
        TemporaryFile file(lock, {});
        if (!FillFile(fd, bytes, mode))
        {
            ::close(fd);
            return std::nullopt;
        }
        const Naming naming = NameUnnamedFile(fd, target, file);
        if (::close(fd) == 0 && naming == Naming::Named)
            return file;
        if (naming != Naming::CannotLink)
            return std::nullopt;
        // Written but not linkable: written again below under a name.
    }

    std::filesystem::path name;
    const int fd = CreateNamedFile(target, name);
    if (fd < 0)
        return std::nullopt;
    const int lock = KeepLock(fd);
    if (lock < 0)
    {
        ::unlink(name.c_str());
        ::close(fd);
        return std::nullopt;
    }
    TemporaryFile file(lock, name);
    const bool filled = FillFile(fd, bytes, mode);
    if (::close(fd) != 0 || !filled)
        return std::nullopt;
    return file;
}

// A file the user made read-only: no write permission left for anyone, or none for us. The mode
// bits count even for a user whom the system would let write anyway.
bool IsReadOnly(const std::filesystem::path& path, mode_t mode)
{
    return (mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

// The rename lives in the folder's own entries: until they reach the disk, a power cut can
// bring the old file back after a save said it was done. Only a sync that reports a failed
// write counts (false). A folder that cannot be synced does not: one this process may not read
// (mode 0300) cannot be opened for it, since a folder opened with O_PATH refuses fsync, and some
// file systems keep their entries by other means (EINVAL, EROFS). The new file is in place
// either way, and its own bytes were synced before the rename.
bool SyncFolderOf(const std::filesystem::path& file)
{
    const std::filesystem::path folder = FolderOf(file);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool failed = SaveCalls.SyncFolder(fd) != 0 && (errno == EIO || errno == ENOSPC || errno == EDQUOT);
    ::close(fd);
    return !failed;
}

// Moves the temporary file to the new file's name unless something has that name: RENAME_NOREPLACE,
// or where the file system refuses that flag, a hard link, whose temporary name then goes with
// the temporary file.
NewFileResult ClaimName(TemporaryFile& temporary, const std::filesystem::path& path)
{
    const char* name = temporary.Name().c_str();
    if (SaveCalls.RenameNoReplace(name, path.c_str()) == 0)
    {
        temporary.Moved();
        return NewFileResult::Created;
    }
    if ((errno == EINVAL || errno == ENOSYS) && SaveCalls.Link(name, path.c_str()) == 0)
        return NewFileResult::Created;
    return errno == EEXIST ? NewFileResult::NameTaken : NewFileResult::Failed;
}

NewFileResult NewFileSynced(const std::filesystem::path& path)
{
    return SyncFolderOf(path) ? NewFileResult::Created : NewFileResult::CreatedFolderUnsynced;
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

ReplaceResult ReplaceFileSafely(const std::filesystem::path& path, std::string_view bytes,
                                std::optional<std::filesystem::perms> permissions)
{
    const std::optional<std::filesystem::path> target = FileToReplace(path);
    if (!target || target->filename().empty())
        return ReplaceResult::Failed;

    // The file the user had: a read-only one is left as it is, and the new one keeps its modes
    // unless others are asked for.
    std::optional<mode_t> mode;
    struct stat old
    {
    };
    if (::stat(target->c_str(), &old) == 0)
    {
        if (!S_ISREG(old.st_mode) || IsReadOnly(*target, old.st_mode))
            return ReplaceResult::Failed;
        mode = old.st_mode & 07777;
    }
    else if (errno != ENOENT)
        return ReplaceResult::Failed;
    if (permissions)
        mode = static_cast<mode_t>(*permissions & std::filesystem::perms::mask);

    std::optional<TemporaryFile> temporary = WriteTemporaryFile(*target, bytes, mode);
    if (!temporary || SaveCalls.Rename(temporary->Name().c_str(), target->c_str()) != 0)
        return ReplaceResult::Failed;
    temporary->Moved();
    temporary.reset();
    return SyncFolderOf(*target) ? ReplaceResult::Replaced : ReplaceResult::ReplacedFolderUnsynced;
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
    std::optional<TemporaryFile> temporary = WriteTemporaryFile(path, bytes, mode);
    if (!temporary)
        return NewFileResult::Failed;
    const NewFileResult claimed = ClaimName(*temporary, path);
    temporary.reset();
    if (claimed != NewFileResult::Created)
        return claimed;
    return NewFileSynced(path);
}

NewFileResult LinkFileSafely(const std::filesystem::path& file, const std::filesystem::path& name)
{
    const std::optional<std::filesystem::path> target = FileToReplace(file);
    struct stat facts
    {
    };
    if (!target || ::lstat(target->c_str(), &facts) != 0 || !S_ISREG(facts.st_mode) ||
        name.filename().empty())
        return NewFileResult::Failed;
    if (SaveCalls.Link(target->c_str(), name.c_str()) != 0)
        return errno == EEXIST ? NewFileResult::NameTaken : NewFileResult::Failed;
    return NewFileSynced(name);
}

SaveFileCalls SaveCalls{RealChangeMode, RealOpenUnnamedFile, ::rename, ::fsync,
                        ::fsync,        RealRenameNoReplace, ::flock,  ::link};

} // namespace common
