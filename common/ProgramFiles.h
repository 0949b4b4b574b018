// The files both programs keep: where they live, and reading and saving them so that a bad
// file never blocks the program and a failed save never loses the file that was there.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace common
{

// The executable's folder when the program may write there, else $XDG_CONFIG_HOME/<program>, or
// ~/.config/<program> when that variable is unset or not an absolute path.
std::filesystem::path ProgramDataFolder(const std::filesystem::path& executableFolder,
                                        std::string_view program);

// A folder this process may create files in.
bool IsWritableFolder(const std::filesystem::path& folder);

// The whole of a regular file of at most largestSize bytes; nothing for anything else. Opened
// without blocking, so a named pipe or a device by that name gives nothing instead of waiting.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t largestSize);

// Replaces the file with the bytes through a temporary file beside it that is then renamed over
// it, so the old file stays whole until the new one is. The temporary file is written unnamed
// where the file system offers that (a kill while it is written leaves nothing), else under a
// temporary name of the program's own; only the moment between naming and renaming can leave
// such a name behind, and the next save of the same file removes it. Saves of the same file at
// the same moment (copies of a program closing together) each rename only their own whole file,
// so the file is always one of them whole. The temporary names are short, so a file whose name
// is near the file system's limit saves too, and no other file is ever touched. When every
// temporary name is held (by live saves, or by leftovers that cannot be checked), the save fails
// before it writes anything. Every write, the permission copy, the sync and the close are
// checked, and on any failure the temporary file is removed. The new file gets the permissions
// given, else the old one's. A symbolic link keeps pointing at its target, which gets the new
// contents. A file the user made read-only, or anything that is not a regular file, is left as
// it is: that is a failed save, as is a chain of links that loops. After the rename the folder
// is synced too, so that the new file is the one a power cut leaves; a folder that cannot be
// synced (one this process may not read, or a file system without folder syncs) does not count,
// a sync that reports a failed write gives ReplacedFolderUnsynced. The folder must exist.
enum class ReplaceResult
{
    Replaced,
    // The file holds the new bytes, but the folder's sync reported a failed write, so a power cut
    // may yet bring the old file back. The file was replaced: a save, never one to do elsewhere.
    ReplacedFolderUnsynced,
    Failed, // the old file is as it was
};
ReplaceResult ReplaceFileSafely(const std::filesystem::path& path, std::string_view bytes,
                                std::optional<std::filesystem::perms> permissions = std::nullopt);

enum class NewFileResult
{
    Created,
    // The file has its name and its bytes, but the folder's sync reported a failed write.
    CreatedFolderUnsynced,
    NameTaken, // something already had the name, or took it while the file was written
    Failed,
};

// Writes the bytes as a new file at path by the same safe steps as ReplaceFileSafely, and gives
// it the name only where nothing has it, without replacing anything that took the name while
// the file was written. A symbolic link at the name counts as taken and is not followed. The
// file gets the permissions given, else those of any new file.
NewFileResult CreateFileSafely(const std::filesystem::path& path, std::string_view bytes,
                               std::optional<std::filesystem::perms> permissions = std::nullopt);

// Gives the regular file at `file` (for a symbolic link, the file a save through the link would
// replace) a second name, `name`, only where nothing has that name, and syncs the name's folder.
// The file is neither opened nor read, so one that cannot be read, or of any size, gets its name
// all the same; a later ReplaceFileSafely of `file` renames a new file over it and leaves this
// one under `name` as it was. Failed where the file system has no hard links, where the two
// names lie on different file systems, and for anything that is not a regular file.
NewFileResult LinkFileSafely(const std::filesystem::path& file, const std::filesystem::path& name);

// Whether the result is a file that holds the bytes (and, for a new file, has its name).
inline bool Saved(ReplaceResult result)
{
    return result != ReplaceResult::Failed;
}
inline bool Saved(NewFileResult result)
{
    return result == NewFileResult::Created || result == NewFileResult::CreatedFolderUnsynced;
}

// The calls of a save that tests replace to bring about faults a user's machine may have; each
// holds the real call until a test puts another in.
struct SaveFileCalls
{
    // Gives the new file the old one's permissions (fchmod).
    int (*ChangeMode)(int fd, unsigned mode);
    // Opens an unnamed file in the folder for writing (O_TMPFILE); -1 where the file system has
    // none, and the save then writes under a temporary name.
    int (*OpenUnnamedFile)(const char* folder);
    // Moves the written temporary file over the old one (rename).
    int (*Rename)(const char* from, const char* to);
    // Syncs the written temporary file's bytes to the disk (fsync).
    int (*SyncData)(int fd);
    // Syncs the folder's entries after a rename or a new name (fsync of the folder).
    int (*SyncFolder)(int fd);
    // Gives a new file its name unless something has it (renameat2 with RENAME_NOREPLACE).
    int (*RenameNoReplace)(const char* from, const char* to);
    // Locks a temporary file (flock): a save's own lock, and the try at a leftover's.
    int (*Lock)(int fd, int operation);
    // Gives a file a second name unless something has it (link).
    int (*Link)(const char* from, const char* to);
};
extern SaveFileCalls SaveCalls;

} // namespace common
