// The About box's memory figures and system line, from fixture texts of the kernel's files.
#include "common/SystemFacts.h"

#include "support/LexiconTestSupport.h"

#include <gtest/gtest.h>

#include <locale>

using namespace common;
using lexicontest::Utf8;

namespace
{

// The first lines of a real /proc/meminfo.
constexpr std::string_view MemInfo = "MemTotal:       16384000 kB\n"
                                     "MemFree:         1024000 kB\n"
                                     "MemAvailable:    8192000 kB\n"
                                     "Buffers:          100000 kB\n"
                                     "Cached:          2000000 kB\n"
                                     "SwapCached:            0 kB\n"
                                     "SwapTotal:       4096000 kB\n"
                                     "SwapFree:        1024000 kB\n"
                                     "HugePages_Total:       0\n";

} // namespace

TEST(SystemFactsTest, ParsesMemInfo)
{
    const std::optional<MemoryStatus> status = ParseMemInfo(MemInfo);
    ASSERT_TRUE(status);
    EXPECT_EQ(status->TotalPhysical, 16384000u);
    EXPECT_EQ(status->AvailablePhysical, 8192000u);
    EXPECT_EQ(status->FreePhysical, 1024000u);
    EXPECT_EQ(status->TotalSwap, 4096000u);
    EXPECT_EQ(status->FreeSwap, 1024000u);

    const MemoryStats stats = DescribeMemory(status);
    EXPECT_EQ(Utf8(stats.TotalPhysicalMemory), "16,384,000 KBytes");
    EXPECT_EQ(Utf8(stats.PhysicalMemoryAvailable), "8,192,000 KBytes");
    EXPECT_EQ(Utf8(stats.VirtualMemoryFree), "45.00%"); // (8192000 + 1024000) / (16384000 + 4096000)
    EXPECT_EQ(Utf8(stats.SystemResourcesAvailable), "25.00%");
}

TEST(SystemFactsTest, OldKernelWithoutMemAvailable)
{
    const std::optional<MemoryStatus> status =
        ParseMemInfo("MemTotal: 1000000 kB\nMemFree: 200000 kB\nBuffers: 50000 kB\nCached: 250000 kB\n");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->AvailablePhysical, 500000u);
    EXPECT_EQ(status->TotalSwap, 0u);
}

TEST(SystemFactsTest, NoSwapAndNoMemInfoShowNotAvailable)
{
    const MemoryStats noSwap = DescribeMemory(ParseMemInfo("MemTotal: 2048 kB\nMemAvailable: 512 kB\n"
                                                           "SwapTotal: 0 kB\nSwapFree: 0 kB\n"));
    EXPECT_EQ(Utf8(noSwap.SystemResourcesAvailable), "n/a");
    EXPECT_EQ(Utf8(noSwap.VirtualMemoryFree), "25.00%");
    EXPECT_EQ(Utf8(noSwap.PhysicalMemoryAvailable), "0,512 KBytes");

    for (std::string_view broken : {"", "MemFree: 100 kB\n", "MemTotal: 0 kB\n", "MemTotal: lots\n"})
        EXPECT_FALSE(ParseMemInfo(broken)) << broken;
    const MemoryStats unknown = DescribeMemory(std::nullopt);
    EXPECT_EQ(Utf8(unknown.TotalPhysicalMemory), "n/a");
    EXPECT_EQ(Utf8(unknown.VirtualMemoryFree), "n/a");
}

TEST(SystemFactsTest, NumberFormats)
{
    struct Thousands
    {
        std::uint64_t value;
        const char* text;
    };
    for (const Thousands& c : {Thousands{0, "0,000"},
                               {7, "0,007"},
                               {512, "0,512"},
                               {999, "0,999"},
                               {1000, "1,000"},
                               {65536, "65,536"},
                               {1234567, "1,234,567"}})
        EXPECT_EQ(Utf8(FormatThousands(c.value)), c.text);

    struct Percent
    {
        double ratio;
        const char* text;
    };
    for (const Percent& c : {Percent{0.9512, "95.12%"},
                             {2.0 / 3, "66.67%"},
                             {1, "100.00%"},
                             {0, "0.00%"},
                             {0.000049, "0.00%"},
                             {1.5, "100.00%"}})
        EXPECT_EQ(Utf8(FormatPercent(c.ratio)), c.text) << c.ratio;
}

TEST(SystemFactsTest, PercentIgnoresTheLocale)
{
    struct DecimalComma : std::numpunct<char>
    {
        char do_decimal_point() const override { return ','; }
    };
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    const std::string text = Utf8(FormatPercent(0.5));
    std::locale::global(previous);
    EXPECT_EQ(text, "50.00%");
}

TEST(SystemFactsTest, OsReleaseName)
{
    struct Case
    {
        const char* what;
        const char* text;
        const char* name;
    };
    const Case cases[] = {
        {"double quotes", "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n",
         "Debian GNU/Linux 12 (bookworm)"},
        {"single quotes", "PRETTY_NAME='Fedora Linux 40 (Workstation Edition)'",
         "Fedora Linux 40 (Workstation Edition)"},
        {"bare value", "PRETTY_NAME=Arch\n", "Arch"},
        {"escapes", "PRETTY_NAME=\"Say \\\"hi\\\" \\\\ \\$HOME\"\n", "Say \"hi\" \\ $HOME"},
        {"comment and CR LF", "# PRETTY_NAME=\"Commented\"\r\nPRETTY_NAME=\"Real\"\r\n", "Real"},
        {"name and version", "NAME=\"Alpine Linux\"\nVERSION=\"3.19\"\n", "Alpine Linux 3.19"},
        {"nothing usable", "ID=x\n", "Linux"},
        {"empty file", "", "Linux"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseOsReleaseName(c.text), c.name) << c.what;
}

TEST(SystemFactsTest, SystemLine)
{
    EXPECT_EQ(Utf8(DescribeSystemVersion("Debian GNU/Linux 12 (bookworm)", "Linux", "6.1.0-18-amd64")),
              "Debian GNU/Linux 12 (bookworm) running Linux 6.1.0-18-amd64");
    EXPECT_EQ(Utf8(DescribeSystemVersion("Debian", "", "")), "Debian");
    // A hostile or damaged release file cannot put control characters or bad UTF-8 in the box.
    EXPECT_EQ(Utf8(DescribeSystemVersion("Ubuntu\n\x1b[31m \xE9t\xC3\xA9", "Linux", "6.8")),
              "Ubuntu[31m \xEF\xBF\xBDt\xC3\xA9 running Linux 6.8");
}

TEST(SystemFactsTest, RunningSystem)
{
    const std::optional<MemoryStatus> status = ReadMemoryStatus();
    ASSERT_TRUE(status) << "/proc/meminfo is unreadable";
    EXPECT_GT(status->TotalPhysical, 0u);
    EXPECT_LE(status->AvailablePhysical, status->TotalPhysical);
    EXPECT_NE(Utf8(DescribeSystemVersion()).find(" running Linux "), std::string::npos);
}
