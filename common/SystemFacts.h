// What the About box's system panel shows: memory figures from the kernel and a line naming
// the operating system and its kernel. The parsers take the file texts so they can be fed
// fixtures; the Read functions read the live system.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common
{

// Memory sizes in KiB, as the kernel's memory report gives them.
struct MemoryStatus
{
    std::uint64_t TotalPhysical = 0;
    std::uint64_t AvailablePhysical = 0; // what can be given to programs without swapping
    std::uint64_t FreePhysical = 0;      // not in use at all
    std::uint64_t TotalSwap = 0;
    std::uint64_t FreeSwap = 0;
};

// Reads the text of /proc/meminfo. Nothing when it has no usable MemTotal line. Kernels older
// than 3.14 have no MemAvailable line; the available figure is then MemFree + Buffers + Cached.
std::optional<MemoryStatus> ParseMemInfo(std::string_view text);

// /proc/meminfo of the running system; nothing when it cannot be read.
std::optional<MemoryStatus> ReadMemoryStatus();

// The four texts of the panel.
struct MemoryStats
{
    std::u16string VirtualMemoryFree;        // free share of RAM and swap together, "95.12%"
    std::u16string PhysicalMemoryAvailable;  // "1,234,567 KBytes"
    std::u16string TotalPhysicalMemory;      // "24,680,652 KBytes"
    std::u16string SystemResourcesAvailable; // free share of swap
};

// The panel's texts; a share whose total is 0 (no swap) and every figure of an unknown status
// read "n/a".
MemoryStats DescribeMemory(const std::optional<MemoryStatus>& status);

// Number formats of the panel: the ratio as a percentage with two decimals ("95.12%"), and a
// count with at least four digits and thousands separators ("0,512", "16,384,000"). Both are
// the same in every locale.
std::u16string FormatPercent(double ratio);
std::u16string FormatThousands(std::uint64_t value);

// The operating system's name from the text of an os-release file: PRETTY_NAME; failing that
// NAME with VERSION; failing that "Linux". Quotes and backslash escapes are removed.
std::string ParseOsReleaseName(std::string_view text);

// The panel's last line: the system's name, then " running " and the kernel's name and
// release when they are known: "Debian GNU/Linux 12 (bookworm) running Linux 6.1.0-18-amd64".
// Control characters are dropped and malformed UTF-8 shows as U+FFFD.
std::u16string DescribeSystemVersion(std::string_view systemName, std::string_view kernelName,
                                     std::string_view kernelRelease);

// The line for the running system, from /etc/os-release (or /usr/lib/os-release) and uname.
std::u16string DescribeSystemVersion();

} // namespace common
