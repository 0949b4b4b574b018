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
std::filesystem::path ProgramDataFolder(const std::filesystem::path& executableFolder, std::string_view program);

// A folder this process may create files in.
bool IsWritableFolder(const std::filesystem::path& folder);

// The whole of a regular file of at most largestSize bytes; nothing for anything else. Opened
// without blocking, so a named pipe or a device by that name gives nothing instead of waiting.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t largestSize);

// Replaces the file with the bytes, through a temporary file beside it, created under a name of
// its own, that is then renamed over it, so the old file stays whole until the new one is; every
// write, the sync and the close are checked, and on any failure the temporary file is removed.
// The new file keeps the old one's permissions. A symbolic link keeps pointing at its target,
// which gets the new contents. A file the user made read-only, or anything that is not a regular
// file, is left as it is: that is a failed save, as is a chain of links that loops. After the
// rename the folder is synced too, so that the new file is the one a power cut leaves. The folder
// must exist.
bool ReplaceFileSafely(const std::filesystem::path& path, std::string_view bytes);

} // namespace common
