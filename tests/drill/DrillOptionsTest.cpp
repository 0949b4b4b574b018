// The drill's options file: defaults on a first start, the round trip of every value, a table
// of bad files that all give the defaults, and saves that never lose the old file.
#include "drill/DrillOptions.h"

#include "drill/CardSetFile.h"
#include "drill/DrillFiles.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

using namespace drill;
using filetest::ReadBytes;
using filetest::WriteBytes;

namespace
{

// The eleven values as one comparable record.
struct Options
{
    // The first four members and the last follow the order of the file's lines. Limit is a 16-bit
    // number that stands in the file as a Boolean: -1 is #TRUE# and 0 is #FALSE#.
    std::u16string Path;
    std::u16string Title;
    std::int16_t Limit;
    std::int16_t Streak;
    bool Input;
    bool Random;
    bool Display;
    bool Keep;
    bool Query;
    bool ShowAll;
    long PerSession;

    friend bool operator==(const Options&, const Options&) = default;
    // Googletest prints a failed comparison through this. The two texts appear only by length, so
    // records that differ in a path of equal length print alike.
    friend std::ostream& operator<<(std::ostream& out, const Options& o)
    {
        return out << o.Path.size() << "-char path, " << o.Title.size() << "-char title, " << o.Limit << ' '
                   << o.Streak << ' ' << o.Input << o.Random << o.Display << o.Keep << o.Query << o.ShowAll
                   << ' ' << o.PerSession;
    }
};

// The initialiser is positional, so its order has to match the members of Options. The six
// Booleans stand side by side, and two swapped here would still compile.
Options Current()
{
    return Options{CardSet.CardSetPath,   CardSet.CardSetTitle, LimitCorrectlyAnswered, CorrectStreakLimit,
                   InputAnswers,          RandomOrder,          CorrectAnswerDisplay,   KeepStatistics,
                   QueryIncorrectAnswers, ShowAllCards,         CardsPerSession};
}

// The inverse of Current(). Tests call it before a read that should fail, so that a default found
// afterwards was really set and not just left over.
void Store(const Options& o)
{
    CardSet.CardSetPath = o.Path;
    CardSet.CardSetTitle = o.Title;
    LimitCorrectlyAnswered = o.Limit;
    CorrectStreakLimit = o.Streak;
    InputAnswers = o.Input;
    RandomOrder = o.Random;
    CorrectAnswerDisplay = o.Display;
    KeepStatistics = o.Keep;
    QueryIncorrectAnswers = o.Query;
    ShowAllCards = o.ShowAll;
    CardsPerSession = o.PerSession;
}

// The options of a first start, with DataFolder at /data.
const Options Defaults{u"/data/default.mrl", u"default.mrl", -1, 3, true, true, true, true, true, true, 20};

// A file with every value away from its default.
constexpr std::string_view Changed = "\"/home/léa/sets/verbes, été.mrl\"\r\n"
                                     "\"verbes, été.mrl\"\r\n"
                                     "#FALSE#\r\n"
                                     "5\r\n"
                                     "#FALSE#\r\n"
                                     "#FALSE#\r\n"
                                     "#FALSE#\r\n"
                                     "#FALSE#\r\n"
                                     "#FALSE#\r\n"
                                     "#FALSE#\r\n"
                                     "75\r\n";
// Has to stay in step with Changed, line by line. The comma in both texts belongs to the value,
// because the quotes and not the comma delimit it.
const Options ChangedValues{u"/home/léa/sets/verbes, été.mrl",
                            u"verbes, été.mrl",
                            0,
                            5,
                            false,
                            false,
                            false,
                            false,
                            false,
                            false,
                            75};

// The options are globals shared by the whole test program, so each test starts with its own empty
// folder and TearDown puts the globals back.
class DrillOptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedFolder = DataFolder;
        // The process id and the test name keep test processes that run at the same time out of
        // each other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("drill-options-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        // Only the default path is built from this name. Tests that read or write a file set
        // DataFolder to the temporary folder first.
        DataFolder = "/data";
    }

    void TearDown() override
    {
        // Gives the owner full access again so that remove_all can list and empty the folder. This
        // overload throws if the folder is gone, so a test must not delete it.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(folder);
        // The folder comes back before SetDefaultOptions, which builds the default path from it.
        // The empty record comes last, or that path and title would stay in CardSet for later
        // tests.
        DataFolder = savedFolder;
        SetDefaultOptions();
        CardSet = CardSetRecord{};
    }

    std::filesystem::path savedFolder;
    std::filesystem::path folder;
};

} // namespace

TEST_F(DrillOptionsTest, AFirstStartUsesTheDefaults)
{
    DataFolder = folder;
    Store(ChangedValues);
    // False means that nothing was read, yet the options are usable: the stored values have given
    // way to the defaults.
    EXPECT_FALSE(ReadOptions());
    Options expected = Defaults;
    expected.Path = TextFromPath(folder / "default.mrl");
    EXPECT_EQ(Current(), expected);
}

TEST_F(DrillOptionsTest, TheFileRoundTripsEveryValue)
{
    ASSERT_TRUE(ReadOptionsText(Changed));
    EXPECT_EQ(Current(), ChangedValues);
    EXPECT_EQ(WriteOptionsText(), Changed);

    SetDefaultOptions();
    EXPECT_EQ(Current(), Defaults);
    EXPECT_EQ(WriteOptionsText(),
              "\"/data/default.mrl\"\r\n\"default.mrl\"\r\n#TRUE#\r\n3\r\n#TRUE#\r\n#TRUE#\r\n"
              "#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n#TRUE#\r\n20\r\n");

    // Through the file, and the 16-bit ends of the two numbers.
    DataFolder = folder;
    // The title stays as it was while the path changes, which shows that neither is derived from
    // the other on reading. The path holds backslashes and quotes, so the writer's quoting has to
    // be reversible.
    Options extremes = ChangedValues;
    extremes.Streak = -32768;
    extremes.PerSession = 32767;
    extremes.Path = u"C:\\Memorel\\\"quoted\".mrl";
    Store(extremes);
    ASSERT_TRUE(WriteOptions());
    // Without this reset the globals would still hold the extremes, and a read that did nothing
    // would pass.
    SetDefaultOptions();
    ASSERT_TRUE(ReadOptions());
    EXPECT_EQ(Current(), extremes);
}

TEST_F(DrillOptionsTest, OtherLineFormsAreRead)
{
    struct Case
    {
        const char* what;
        std::string bytes;
    };
    std::string lf(Changed);
    std::erase(lf, '\r');
    std::string blanks(Changed);
    // find stops at the first "5\r\n", which is the streak on line four and not the end of
    // "75\r\n" on the last line.
    blanks.replace(blanks.find("5\r\n"), 3, "  5 \r\n");
    std::string windows1252(Changed);
    // Each two-byte UTF-8 é becomes the single byte E9, so the search runs out and the loop ends.
    // The result is no longer valid UTF-8, and the reader has to take it as Windows-1252.
    for (std::size_t at; (at = windows1252.find("é")) != std::string::npos;)
        windows1252.replace(at, 2, "\xE9");
    std::string bom = "\xEF\xBB\xBF" + std::string(Changed);
    std::string more = std::string(Changed) + "extra line\r\n\"another\"\r\n";
    std::string noLastEnd(Changed.substr(0, Changed.size() - 2));
    // The reader ignores what follows the eleventh line, and so does the choice of encoding.
    std::string notUtf8After = std::string(Changed) + "r\xE9sum\xE9\r\n";
    std::string notUtf8AfterBom = bom + "\xE9\r\n";
    const Case cases[] = {
        {"LF line ends", lf},
        {"blanks around a number", blanks},
        {"Windows-1252 bytes", windows1252},
        {"a byte-order mark", bom},
        {"lines after the eleventh", more},
        {"no end on the last line", noLastEnd},
        {"a byte that is not UTF-8 after the eleventh line", notUtf8After},
        {"the same after a byte-order mark", notUtf8AfterBom},
    };
    for (const Case& c : cases)
    {
        SetDefaultOptions();
        EXPECT_TRUE(ReadOptionsText(c.bytes)) << c.what;
        EXPECT_EQ(Current(), ChangedValues) << c.what;
    }
}

TEST_F(DrillOptionsTest, ABadFileGivesEveryDefault)
{
    struct Case
    {
        const char* what;
        std::string bytes;
    };
    // Changes the first match only. A text that does not occur makes replace throw, so a case that
    // no longer fits Changed cannot pass unnoticed.
    const auto replaced = [](std::string_view from, std::string_view to) {
        std::string bytes(Changed);
        bytes.replace(bytes.find(from), from.size(), to);
        return bytes;
    };
    const std::string lines(Changed);
    // "#FALSE#\r\n5" picks the Boolean on line three, the only one followed by the streak. The
    // binary case gives its length of 8 because the bytes start with a NUL, which would otherwise
    // end the string.
    const Case cases[] = {
        {"empty", ""},
        {"ten lines", lines.substr(0, lines.rfind("75"))},
        {"two lines", lines.substr(0, lines.find("#FALSE#"))},
        {"a path without its closing quote", "\"/home/léa/sets"},
        {"a Boolean in words", replaced("#FALSE#\r\n5", "False\r\n5")},
        {"a quoted Boolean", replaced("#FALSE#\r\n5", "\"#FALSE#\"\r\n5")},
        {"a streak that is not a number", replaced("5\r\n", "five\r\n")},
        {"a streak with a fraction", replaced("5\r\n", "5.5\r\n")},
        {"a streak beyond 16 bits", replaced("5\r\n", "32768\r\n")},
        {"a huge session length", replaced("75\r\n", "99999999999999999999\r\n")},
        {"a session length below 16 bits", replaced("75\r\n", "-32769\r\n")},
        {"text after a closing quote", replaced("\"verbes, été.mrl\"", "\"verbes\" été.mrl")},
        {"a number where a Boolean is", replaced("\"verbes, été.mrl\"\r\n#FALSE#", "\"verbes\"\r\n")},
        {"binary bytes", std::string("\0\1\2\3\r\n\xFF\xFE", 8)},
    };
    for (const Case& c : cases)
    {
        // A bad last line comes after ten good ones, as with the session length -32769. Starting
        // from the changed values shows that none of those ten is kept.
        Store(ChangedValues);
        EXPECT_FALSE(ReadOptionsText(c.bytes)) << c.what;
        EXPECT_EQ(Current(), Defaults) << c.what;
    }
}

TEST_F(DrillOptionsTest, AFailedSaveKeepsTheOldFile)
{
    DataFolder = folder;
    const std::filesystem::path file = folder / "memorel.cfg";
    WriteBytes(file, Changed);
    // The values to save now differ from the file's content, so a save that went through by
    // mistake would show.
    SetDefaultOptions();

    // A read-only file is left as it is.
    ::chmod(file.c_str(), 0444);
    EXPECT_FALSE(WriteOptions());
    EXPECT_EQ(ReadBytes(file), Changed);
    ::chmod(file.c_str(), 0644);

    // A good save replaces the file whole and leaves nothing beside it.
    ASSERT_TRUE(WriteOptions());
    EXPECT_EQ(ReadBytes(file), WriteOptionsText());
    // Counting the entries would reveal a temporary file left behind by the save.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++entries;
    EXPECT_EQ(entries, 1);

    // A folder that cannot be made fails without a trace.
    DataFolder = file / "below a file";
    EXPECT_FALSE(WriteOptions());
    EXPECT_EQ(ReadBytes(file), WriteOptionsText());
}

TEST_F(DrillOptionsTest, AFirstSaveMakesTheDataFolder)
{
    // A first start under $XDG_CONFIG_HOME: nothing has made the program's folder yet.
    DataFolder = folder / "config" / "memorel";
    ASSERT_TRUE(WriteOptions());
    EXPECT_EQ(ReadBytes(DataFolder / "memorel.cfg"), WriteOptionsText());
}

TEST_F(DrillOptionsTest, OnlyARegularFileIsRead)
{
    DataFolder = folder;
    std::filesystem::create_directories(folder / "memorel.cfg");
    Store(ChangedValues);
    EXPECT_FALSE(ReadOptions());
    EXPECT_EQ(Current().Limit, -1);
    EXPECT_TRUE(Current().Random);

    std::filesystem::remove(folder / "memorel.cfg");
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here. A reader
    // that opened it like a plain file would hang the test.
    ASSERT_EQ(::mkfifo((folder / "memorel.cfg").c_str(), 0644), 0);
    Store(ChangedValues);
    EXPECT_FALSE(ReadOptions()) << "a FIFO neither blocks nor reads";
    EXPECT_EQ(Current().PerSession, 20);
}
