// Memory figures and the system line of the About box, from /proc/meminfo, os-release and uname.
#include "common/SystemFacts.h"

#include "common/Utf8Text.h"

#include <sys/utsname.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>

namespace common
{

namespace
{

constexpr std::u16string_view NotAvailable = u"n/a";

std::string_view TrimBlanks(std::string_view s)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::u16string Ascii(std::string_view s)
{
    return std::u16string(s.begin(), s.end());
}

// The lines of a text, each without its line end.
template <typename Visit> void ForEachLine(std::string_view text, Visit visit)
{
    while (!text.empty())
    {
        const std::size_t end = text.find('\n');
        visit(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
}

std::optional<std::string> ReadSmallFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // Both files are a few kilobytes; anything far larger is not what we expect.
    std::string text;
    constexpr std::size_t Limit = 1 << 20;
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
    {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > Limit)
            return std::nullopt;
    }
    return text;
}

// One os-release value: double- or single-quoted, or bare, with backslash escapes.
std::string UnquoteOsReleaseValue(std::string_view value)
{
    value = TrimBlanks(value);
    char quote = 0;
    if (!value.empty() && (value.front() == '"' || value.front() == '\''))
    {
        quote = value.front();
        value.remove_prefix(1);
    }
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i)
    {
        const char c = value[i];
        if (quote != 0 && c == quote)
            break;
        if (c == '\\' && quote != '\'' && i + 1 < value.size())
        {
            out += value[++i];
            continue;
        }
        out += c;
    }
    return out;
}

} // namespace

std::optional<MemoryStatus> ParseMemInfo(std::string_view text)
{
    std::map<std::string_view, std::uint64_t> fields;
    ForEachLine(text, [&](std::string_view line) {
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            return;
        const std::string_view number = TrimBlanks(line.substr(colon + 1));
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (error == std::errc())
            fields.emplace(line.substr(0, colon), value);
    });

    const auto field = [&](std::string_view name) -> std::optional<std::uint64_t> {
        const auto it = fields.find(name);
        if (it == fields.end())
            return std::nullopt;
        return it->second;
    };

    const std::optional<std::uint64_t> total = field("MemTotal");
    if (!total || *total == 0)
        return std::nullopt;

    MemoryStatus status;
    status.TotalPhysical = *total;
    status.FreePhysical = field("MemFree").value_or(0);
    if (const std::optional<std::uint64_t> available = field("MemAvailable"))
        status.AvailablePhysical = *available;
    else
        status.AvailablePhysical =
            status.FreePhysical + field("Buffers").value_or(0) + field("Cached").value_or(0);
    status.AvailablePhysical = std::min(status.AvailablePhysical, status.TotalPhysical);
    status.TotalSwap = field("SwapTotal").value_or(0);
    status.FreeSwap = std::min(field("SwapFree").value_or(0), status.TotalSwap);
    return status;
}

std::optional<MemoryStatus> ReadMemoryStatus()
{
    const std::optional<std::string> text = ReadSmallFile("/proc/meminfo");
    if (!text)
        return std::nullopt;
    return ParseMemInfo(*text);
}

std::u16string FormatPercent(double ratio)
{
    if (!std::isfinite(ratio))
        return std::u16string(NotAvailable);
    ratio = std::clamp(ratio, 0.0, 1.0);
    char buffer[32];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, ratio * 100, std::chars_format::fixed, 2);
    if (error != std::errc())
        return std::u16string(NotAvailable);
    return Ascii(std::string_view(buffer, end)) + u'%';
}

std::u16string FormatThousands(std::uint64_t value)
{
    std::string digits = std::to_string(value);
    if (digits.size() < 4)
        digits.insert(0, 4 - digits.size(), '0');
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i)
    {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return Ascii(out);
}

MemoryStats DescribeMemory(const std::optional<MemoryStatus>& status)
{
    MemoryStats stats;
    if (!status)
    {
        stats.VirtualMemoryFree = stats.PhysicalMemoryAvailable = stats.TotalPhysicalMemory =
            stats.SystemResourcesAvailable = std::u16string(NotAvailable);
        return stats;
    }

    const auto share = [](std::uint64_t part, std::uint64_t whole) {
        if (whole == 0)
            return std::u16string(NotAvailable);
        return FormatPercent(static_cast<double>(part) / static_cast<double>(whole));
    };

    // What a program can still get: the available RAM plus the free swap, of all RAM and swap.
    stats.VirtualMemoryFree =
        share(status->AvailablePhysical + status->FreeSwap, status->TotalPhysical + status->TotalSwap);
    stats.PhysicalMemoryAvailable = FormatThousands(status->AvailablePhysical) + u" KBytes";
    stats.TotalPhysicalMemory = FormatThousands(status->TotalPhysical) + u" KBytes";
    stats.SystemResourcesAvailable = share(status->FreeSwap, status->TotalSwap);
    return stats;
}

std::string ParseOsReleaseName(std::string_view text)
{
    std::map<std::string, std::string, std::less<>> values;
    ForEachLine(text, [&](std::string_view line) {
        line = TrimBlanks(line);
        if (line.empty() || line.front() == '#')
            return;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            return;
        values[std::string(TrimBlanks(line.substr(0, equals)))] =
            UnquoteOsReleaseValue(line.substr(equals + 1));
    });

    const auto value = [&](std::string_view key) -> std::string {
        const auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    };

    if (std::string pretty = value("PRETTY_NAME"); !pretty.empty())
        return pretty;
    std::string name = value("NAME");
    if (name.empty())
        return "Linux";
    if (const std::string version = value("VERSION"); !version.empty())
        name += ' ' + version;
    return name;
}

std::u16string DescribeSystemVersion(std::string_view systemName, std::string_view kernelName,
                                     std::string_view kernelRelease)
{
    std::string line(TrimBlanks(systemName));
    if (line.empty())
        line = "Linux";
    const std::string_view kernel = TrimBlanks(kernelName);
    const std::string_view release = TrimBlanks(kernelRelease);
    if (!kernel.empty())
    {
        line += " running ";
        line += kernel;
        if (!release.empty())
        {
            line += ' ';
            line += release;
        }
    }

    std::u16string text = DecodeUtf8Lossy(line);
    std::erase_if(text, [](char16_t c) { return c < 0x20 || c == 0x7F; });
    return text;
}

std::u16string DescribeSystemVersion()
{
    std::optional<std::string> osRelease = ReadSmallFile("/etc/os-release");
    if (!osRelease)
        osRelease = ReadSmallFile("/usr/lib/os-release");
    const std::string name = ParseOsReleaseName(osRelease.value_or(std::string()));

    utsname system{};
    if (uname(&system) != 0)
        return DescribeSystemVersion(name, "", "");
    return DescribeSystemVersion(name, system.sysname, system.release);
}

} // namespace common
