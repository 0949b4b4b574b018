// The preferences file: defaults, the exact lines written, reading back, every kind of fault
// that must give the defaults, the safe save, and where the file lives.
#include "conjugator/Preferences.h"

#include "conjugation/EngineState.h"
#include "search/ResultColours.h"
#include "support/ChildProcess.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <locale>
#include <string>

using namespace conjugator;
using search::AndColor;
using search::FindWhatColor;
namespace fs = std::filesystem;

namespace
{

// The name between the brackets of the first line. The reader compares that line exactly, so a
// change of case or a trailing blank makes the whole file a fault.
constexpr std::u16string_view Title = u"Vorlane";
// Both sizes are in twips, at 15 to a pixel 1024 x 768. The default window leaves 500 twips free
// on each side, which is where the 14360 and 10520 in ExpectDefaults come from.
constexpr double ScreenWidth = 15360;
constexpr double ScreenHeight = 11520;

// A file as the program writes it, with no value at its default.
const std::string SavedFile = "[Vorlane]\r\n"
                              " 4021\r\n"
                              " 1\r\n"
                              " 1\r\n"
                              " 1\r\n"
                              "1\r\n"
                              " 9000\r\n"
                              " 7000\r\n"
                              "-120\r\n"
                              " 300\r\n"
                              " 2\r\n"
                              "Gill Sans Œuvre 日本 𝄞\r\n"
                              " 9.75\r\n"
                              " 65280\r\n"
                              " 0\r\n"
                              "0\r\n"
                              "1\r\n";

// The values of SavedFile.
void SetSavedValues()
{
    LastVerb = 4021;
    conjugation::SpellingVariant = 1;
    conjugation::PronominalMode = 1;
    conjugation::AuxiliaryChoice = 1;
    // On is -1 in memory but "1" in the file, so the writer and the reader both translate it.
    SavePreferencesOnExit = -1;
    MainWindowPlacement = WindowRectangle{-120, 9000, 300, 7000};
    ScreenMode = 2;
    TableFontName = u"Gill Sans Œuvre 日本 𝄞";
    // 9.75 has an exact binary value, which lets the tests compare it with == after a trip through
    // text.
    TableFontSize = 9.75f;
    FindWhatColor = 65280;
    // Zero is the lowest colour the file may hold; it must come back as a value and not be taken
    // for a missing one.
    AndColor = 0;
    SpareFlagA = false;
    SpareFlagB = true;
}

// Compares the same globals that SetSavedValues stores; a new preference has to be added to both,
// to ExpectDefaults and to SavedFile.
void ExpectSavedValues()
{
    EXPECT_EQ(LastVerb, 4021);
    EXPECT_EQ(conjugation::SpellingVariant, 1);
    EXPECT_EQ(conjugation::PronominalMode, 1);
    EXPECT_EQ(conjugation::AuxiliaryChoice, 1);
    EXPECT_EQ(SavePreferencesOnExit, -1);
    EXPECT_EQ(MainWindowPlacement, (WindowRectangle{-120, 9000, 300, 7000}));
    EXPECT_EQ(ScreenMode, 2);
    EXPECT_TRUE(TableFontName == u"Gill Sans Œuvre 日本 𝄞");
    EXPECT_EQ(TableFontSize, 9.75f);
    EXPECT_EQ(FindWhatColor, 65280u);
    EXPECT_EQ(AndColor, 0u);
    EXPECT_FALSE(SpareFlagA);
    EXPECT_TRUE(SpareFlagB);
}

// The defaults on a 15360 x 11520 twip screen.
void ExpectDefaults()
{
    EXPECT_EQ(LastVerb, 1);
    EXPECT_EQ(conjugation::SpellingVariant, 0);
    EXPECT_EQ(conjugation::PronominalMode, 0);
    EXPECT_EQ(conjugation::AuxiliaryChoice, 0);
    EXPECT_EQ(SavePreferencesOnExit, -1);
    // 500 twips are taken off each side: 15360 - 1000 = 14360 wide and 11520 - 1000 = 10520 high.
    EXPECT_EQ(MainWindowPlacement, (WindowRectangle{500, 14360, 500, 10520}));
    EXPECT_EQ(ScreenMode, 1);
    EXPECT_TRUE(TableFontName == u"MS Sans Serif");
    EXPECT_EQ(TableFontSize, 9.0f);
    EXPECT_EQ(FindWhatColor, 255u);
    EXPECT_EQ(AndColor, 16711680u);
    EXPECT_TRUE(SpareFlagA);
    EXPECT_FALSE(SpareFlagB);
}

// SavedFile with line `line` (from 1) replaced by `text`.
std::string WithLine(int line, const std::string& text)
{
    std::string file = SavedFile;
    std::size_t start = 0;
    for (int i = 1; i < line; ++i)
        start = file.find("\r\n", start) + 2;
    // The line end itself is outside the replaced range, so the text is given without one, and an
    // empty text leaves an empty line instead of removing the line.
    const std::size_t end = file.find("\r\n", start);
    return file.replace(start, end - start, text);
}

// Gives each test an empty folder of its own and leaves the defaults behind afterwards. The
// preferences are globals, some of them inputs of the conjugation engine, so what one test stores
// would otherwise reach the next.
class PreferencesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process number keeps test processes that run side by side apart, and the test name
        // keeps the tests within one process apart.
        folder_ =
            fs::temp_directory_path() / ("vorlane-prefs-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed may have left a folder under the same name, and several tests
        // count the entries they find.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }

    void TearDown() override
    {
        // Symbolic links are deleted as links, so a test may leave one here that points outside
        // the folder.
        fs::remove_all(folder_);
        // Resets the values in memory, which deleting the folder does not touch.
        SetDefaultPreferences(ScreenWidth, ScreenHeight);
    }

    void WriteFile(const std::string& text) { filetest::WriteBytes(folder_ / "vorlane.ini", text); }

    std::string ReadFile() { return filetest::ReadBytes(folder_ / "vorlane.ini"); }

    fs::path folder_;
};

} // namespace

TEST_F(PreferencesTest, MissingFileGivesTheDefaults)
{
    // Starting from other values shows that the load really stores the defaults and does not just
    // leave the globals alone. The false it returns means that the defaults were used.
    SetSavedValues();
    EXPECT_FALSE(LoadPreferences(folder_, Title, ScreenWidth, ScreenHeight));
    ExpectDefaults();
}

TEST_F(PreferencesTest, WritesTheExactLines)
{
    SetSavedValues();
    // A number that is not negative has a blank where the minus sign would stand, so 9000 is "
    // 9000" and -120 is "-120". Flags and the font name have no such blank.
    EXPECT_EQ(WritePreferencesText(Title), SavedFile);

    SetDefaultPreferences(ScreenWidth, ScreenHeight);
    // Here the flag stored as -1 is written as "1", and the whole font size 9 has no decimal
    // point.
    EXPECT_EQ(WritePreferencesText(Title), "[Vorlane]\r\n 1\r\n 0\r\n 0\r\n 0\r\n1\r\n 14360\r\n 10520\r\n"
                                           " 500\r\n 500\r\n 1\r\nMS Sans Serif\r\n 9\r\n 255\r\n"
                                           " 16711680\r\n1\r\n0\r\n");
}

TEST_F(PreferencesTest, ReadsBackWhatItWrote)
{
    // With the defaults in place first, the saved values can only have come from the text.
    SetDefaultPreferences(ScreenWidth, ScreenHeight);
    EXPECT_TRUE(ReadPreferencesText(SavedFile, Title, ScreenWidth, ScreenHeight));
    ExpectSavedValues();
}

TEST_F(PreferencesTest, SaveThenLoadRoundTrips)
{
    SetSavedValues();
    ASSERT_TRUE(SavePreferences(folder_, Title));
    EXPECT_EQ(ReadFile(), SavedFile);
    // Wipes the values just saved, so that the load has to bring them back from the disk.
    SetDefaultPreferences(ScreenWidth, ScreenHeight);
    EXPECT_TRUE(LoadPreferences(folder_, Title, ScreenWidth, ScreenHeight));
    ExpectSavedValues();
    // Only the file itself is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

// Each case damages one line of a good file; every value, also those on the lines before the
// fault, must then be the default.
TEST_F(PreferencesTest, AnyFaultGivesAllDefaults)
{
    struct Case
    {
        const char* what;
        std::string file;
    };
    std::string sixteenLines = SavedFile.substr(0, SavedFile.rfind("1\r\n"));
    // Many entries sit just outside a limit: 32768 and -32769 are one step beyond a signed 16-bit
    // number, 16777216 is one above the largest 24-bit colour, and 3599 is one twip under the
    // narrowest window. The font name that is not UTF-8 has the lead byte C3 followed by an
    // opening parenthesis, which can't continue a character.
    const Case cases[] = {
        {"empty file", ""},
        {"16 lines", sixteenLines},
        {"header in other case", WithLine(1, "[vorlane]")},
        {"header of another title", WithLine(1, "[Memorel]")},
        {"header with a trailing blank", WithLine(1, "[Vorlane] ")},
        {"verb not a number", WithLine(2, "abaisser")},
        {"verb with trailing letters", WithLine(2, " 12x")},
        {"verb empty", WithLine(2, "")},
        {"verb 0", WithLine(2, " 0")},
        {"verb negative", WithLine(2, "-3")},
        {"verb above the lexicon", WithLine(2, " 6469")},
        {"verb fractional", WithLine(2, " 12.5")},
        {"spelling variant 2", WithLine(3, " 2")},
        {"pronominal mode -1", WithLine(4, "-1")},
        {"auxiliary choice 0.5", WithLine(5, " 0.5")},
        {"width above 16 bits", WithLine(7, " 32768")},
        {"width 0", WithLine(7, " 0")},
        {"width of 1 twip", WithLine(7, " 1")},
        {"width just below the minimum", WithLine(7, " 3599")},
        {"height of a pixel", WithLine(8, " 15")},
        {"height negative", WithLine(8, "-7000")},
        {"left below 16 bits", WithLine(9, "-32769")},
        {"top not a number", WithLine(10, "top")},
        {"screen mode not a number", WithLine(11, "tabbed")},
        {"screen mode fractional", WithLine(11, " 1.5")},
        {"font name not UTF-8", WithLine(12, "Gill \xC3\x28Sans")},
        {"font size not a number", WithLine(13, "big")},
        {"font size 0", WithLine(13, " 0")},
        {"font size negative", WithLine(13, "-9")},
        {"font size infinite", WithLine(13, " inf")},
        {"font size of a thousandth", WithLine(13, " 0.001")},
        {"font size of the least float", WithLine(13, " 1e-45")},
        {"font size 1638", WithLine(13, " 1638")},
        {"font size just below 4", WithLine(13, " 3.99")},
        {"font size just above 72", WithLine(13, " 72.25")},
        {"colour negative", WithLine(14, "-1")},
        {"colour above 24 bits", WithLine(15, " 16777216")},
        {"colour not a number", WithLine(15, "blue")},
    };
    for (const Case& c : cases)
    {
        // Stored again for each case, because the case before has left the defaults. A reader that
        // assigned the good lines before it met the bad one, or that returned early without
        // resetting, would leave some of these values in place.
        SetSavedValues();
        EXPECT_FALSE(ReadPreferencesText(c.file, Title, ScreenWidth, ScreenHeight)) << c.what;
        SCOPED_TRACE(c.what);
        ExpectDefaults();
    }
}

TEST_F(PreferencesTest, ReaderToleratesWhatOtherEditorsWrite)
{
    struct Case
    {
        const char* what;
        std::string file;
    };
    auto lfOnly = SavedFile;
    // Each pass removes the carriage return of the first pair still found and keeps its line feed,
    // so the text shrinks until no pair is left.
    for (std::size_t at; (at = lfOnly.find("\r\n")) != std::string::npos;)
        lfOnly.erase(at, 1);
    // An unquoted font name ends at a comma, and outer blanks and enclosing quotes are not part of
    // it. These reading rules are why the writer has to quote some names, as
    // FontNamesReadBackAsWritten checks.
    const Case cases[] = {
        {"LF line ends", lfOnly},
        {"no line end after the last line", SavedFile.substr(0, SavedFile.size() - 2)},
        {"byte-order mark", "\xEF\xBB\xBF" + SavedFile},
        {"lines after the 17th", SavedFile + "extra\r\n"},
        {"blanks around a number", WithLine(2, "\t 4021  ")},
        {"plus sign", WithLine(2, "+4021")},
        {"whole number with a point", WithLine(2, " 4021.0")},
        {"text after a comma", WithLine(12, "Gill Sans Œuvre 日本 𝄞, Bold")},
        {"quoted text", WithLine(12, "  \"Gill Sans Œuvre 日本 𝄞\"")},
        {"flag with blanks", WithLine(17, " 1 ")},
    };
    for (const Case& c : cases)
    {
        // The cases expect the same values, so without this reset a case that read nothing would
        // pass on the values of the one before.
        SetDefaultPreferences(ScreenWidth, ScreenHeight);
        EXPECT_TRUE(ReadPreferencesText(c.file, Title, ScreenWidth, ScreenHeight)) << c.what;
        SCOPED_TRACE(c.what);
        ExpectSavedValues();
    }
}

TEST_F(PreferencesTest, SmallestWindowAndFontSizesAreKept)
{
    struct Case
    {
        int line;
        const char* text;
    };
    // The limits themselves are accepted. Their neighbours 3599, 3.99 and 72.25 are faults in
    // AnyFaultGivesAllDefaults, so the two tests together fix where each border lies.
    const Case cases[] = {{7, " 3600"}, {8, " 2700"}, {13, " 4"}, {13, " 72"}};
    for (const Case& c : cases)
        EXPECT_TRUE(ReadPreferencesText(WithLine(c.line, c.text), Title, ScreenWidth, ScreenHeight))
            << c.text;
}

TEST_F(PreferencesTest, FontDialogSizesAreBroughtIntoTheKeptRange)
{
    EXPECT_EQ(ClampTableFontSize(9.75), 9.75f);
    EXPECT_EQ(ClampTableFontSize(1), 4.0f);
    EXPECT_EQ(ClampTableFontSize(1638), 72.0f);
    // Not-a-number compares false with both limits, so comparing alone would not bring it into the
    // range; it gives the default size instead.
    EXPECT_EQ(ClampTableFontSize(std::nan("")), 9.0f);
}

// Whatever name the writer is given, the reader gives back the same: commas, quotes and outer
// blanks are kept by quoting, plain names stay unquoted as older files have them.
TEST_F(PreferencesTest, FontNamesReadBackAsWritten)
{
    // These names contain what the reader treats specially: a comma, quotes at the ends or inside,
    // outer blanks, and nothing at all. The last ones mix commas and quotes with characters
    // outside ASCII.
    const std::u16string names[] = {u"Arial, Bold",
                                    u"\"Quoted\" Sans",
                                    u"a \"b\" c",
                                    u"\"",
                                    u"\"\"",
                                    u",",
                                    u"",
                                    u" Leading",
                                    u"Trailing\t",
                                    u"Œuvre, à la \"française\"",
                                    u"Noto Sans 日本 𝄞",
                                    u"A,\"B\", C"};
    for (const std::u16string& name : names)
    {
        SetDefaultPreferences(ScreenWidth, ScreenHeight);
        TableFontName = name;
        const std::string text = WritePreferencesText(Title);
        // Without a different value here, a read that never touched the name would still compare
        // equal.
        TableFontName = u"reset";
        EXPECT_TRUE(ReadPreferencesText(text, Title, ScreenWidth, ScreenHeight)) << text;
        EXPECT_TRUE(TableFontName == name) << text;
    }
    TableFontName = u"Arial, Bold";
    // The line ends are part of the search, so the quoted name must fill its line.
    EXPECT_NE(WritePreferencesText(Title).find("\r\n\"Arial, Bold\"\r\n"), std::string::npos);
}

TEST_F(PreferencesTest, FlagsAreOnOnlyForOne)
{
    // Anything but 1 means off and is not a fault, so the read still succeeds. "-1" is off too,
    // although -1 is how SavePreferencesOnExit holds on in memory, and "11" shows that the whole
    // text counts and not just its first character.
    for (const char* off : {"0", "-1", "yes", "", "11"})
    {
        ASSERT_TRUE(ReadPreferencesText(WithLine(6, off), Title, ScreenWidth, ScreenHeight)) << off;
        EXPECT_EQ(SavePreferencesOnExit, 0) << off;
        ASSERT_TRUE(ReadPreferencesText(WithLine(17, off), Title, ScreenWidth, ScreenHeight)) << off;
        EXPECT_FALSE(SpareFlagB) << off;
    }
}

TEST_F(PreferencesTest, AnyWholeScreenModeIsKept)
{
    // 1 is the tabbed screen and every other number the full screen, so none is a fault.
    for (int mode : {0, 1, 2, 7, -4})
    {
        // For -4 this makes " -4", a blank before the minus sign, which the writer would not
        // produce but the reader accepts.
        ASSERT_TRUE(
            ReadPreferencesText(WithLine(11, " " + std::to_string(mode)), Title, ScreenWidth, ScreenHeight))
            << mode;
        EXPECT_EQ(ScreenMode, mode);
    }
}

TEST_F(PreferencesTest, DefaultWindowIsNeverBelowTheMinimum)
{
    // Taking 500 twips off each side would leave 3000 x 2000, below the least size of 3600 x 2700.
    // The minimum wins and the window is centred with it: (4000 - 3600) / 2 = 200 and (3000 -
    // 2700) / 2 = 150.
    SetDefaultPreferences(4000, 3000);
    EXPECT_EQ(MainWindowPlacement, (WindowRectangle{200, 3600, 150, 2700}));
    // And what the program writes for it reads back.
    EXPECT_TRUE(ReadPreferencesText(WritePreferencesText(Title), Title, 4000, 3000));
}

TEST_F(PreferencesTest, DefaultWindowOnALargeScreenIsClampedAndCentred)
{
    // The usual margins would give 59000 x 39000, more than the 32767 the file can hold for a
    // size.
    SetDefaultPreferences(60000, 40000);
    EXPECT_EQ(MainWindowPlacement.Width, 32767);
    EXPECT_EQ(MainWindowPlacement.Height, 32767);
    // Centred with the clamped size: 30000 - 16383.5 and 20000 - 16383.5, halves to even.
    EXPECT_EQ(MainWindowPlacement.Left, 13616);
    EXPECT_EQ(MainWindowPlacement.Top, 3616);
}

TEST_F(PreferencesTest, RecordedWindowAtItsMinimumStaysReadable)
{
    // A minimum-size window measured back from pixels may come out a fraction below it.
    RecordMainWindowPlacement(10, 3599.4, 20, 2699.6);
    // 3599.4 would round to 3599, which the reader rejects together with all other preferences, so
    // it is raised to 3600. 2699.6 reaches 2700 by rounding.
    EXPECT_EQ(MainWindowPlacement, (WindowRectangle{10, 3600, 20, 2700}));
}

TEST_F(PreferencesTest, OversizedWindowIsClampedNotLost)
{
    // The arguments come in the order left, width, top, height. The first two go beyond 16 bits
    // and are cut to the nearest limit; 120.5 rounds to the even 120, and 9000.6 to 9001.
    RecordMainWindowPlacement(-40000.0, 50000.4, 120.5, 9000.6);
    EXPECT_EQ(MainWindowPlacement, (WindowRectangle{-32768, 32767, 120, 9001}));

    // The point of the clamping: a number outside 16 bits in the file would be a fault and cost
    // the user every other preference as well.
    ASSERT_TRUE(SavePreferences(folder_, Title));
    SetDefaultPreferences(ScreenWidth, ScreenHeight);
    EXPECT_TRUE(LoadPreferences(folder_, Title, ScreenWidth, ScreenHeight));
    EXPECT_EQ(MainWindowPlacement, (WindowRectangle{-32768, 32767, 120, 9001}));
}

TEST_F(PreferencesTest, NumbersIgnoreTheLocale)
{
    // A global locale with a decimal comma, as a French desktop would have.
    struct DecimalComma : std::numpunct<char>
    {
        // A writer or reader that followed this locale would turn 9.75 into "9,75" and 4021 into
        // "4.021", and the comparison with SavedFile would fail.
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // Groups of three digits. The string holds the character with the value 3, not the digit
        // '3'.
        std::string do_grouping() const override { return "\3"; }
    };
    // The locale takes ownership of the facet and deletes it with its last copy, so there is no
    // delete here.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));

    SetSavedValues();
    TableFontSize = 9.75f;
    LastVerb = 4021;
    const std::string text = WritePreferencesText(Title);
    SetDefaultPreferences(ScreenWidth, ScreenHeight);
    const bool read = ReadPreferencesText(text, Title, ScreenWidth, ScreenHeight);
    // Restored before the checks, so that failure messages and later tests do not run under the
    // decimal comma.
    std::locale::global(previous);

    EXPECT_EQ(text, SavedFile);
    EXPECT_TRUE(read);
    EXPECT_EQ(TableFontSize, 9.75f);
}

TEST_F(PreferencesTest, FailedSaveKeepsTheOldFile)
{
    WriteFile(SavedFile);

    // Limit the size of files this process may write, so that writing the new file fails.
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // The default action of this signal ends the process. When it is ignored, a write beyond the
    // limit returns an error instead, which is the failure the save has to handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = previous;
    // Far less than the file needs, so the save can't complete. Only the soft limit is lowered; an
    // ordinary process could not raise a lowered hard limit again.
    tiny.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tiny), 0);

    SetDefaultPreferences(ScreenWidth, ScreenHeight);
    // The result is kept and checked after the limit is lifted, because the limit covers the whole
    // process, including any report file the test run writes.
    const bool saved = SavePreferences(folder_, Title);

    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadFile(), SavedFile);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1)
        << "the temporary file was left behind";
}

// Only a regular file is read; the others must neither block nor be read.
TEST_F(PreferencesTest, AnythingButASmallRegularFileGivesTheDefaults)
{
    const fs::path file = folder_ / "vorlane.ini";
    // Opening a named pipe to read would wait for a writer, and /dev/zero never ends. The last
    // file holds good lines followed by 64 KiB of blanks; lines after the 17th are normally
    // ignored, so it is the size that must reject it.
    const std::function<void()> makers[] = {
        [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
        [&] { fs::create_directory(file); },
        [&] { fs::create_symlink("/dev/zero", file); },
        [&] { WriteFile(SavedFile + std::string(64 * 1024, ' ')); },
    };
    for (const auto& make : makers)
    {
        // Removes whichever kind the pass before has made, including the directory; for the link,
        // only the link goes and not its target.
        fs::remove_all(file);
        make();
        SetSavedValues();
        EXPECT_FALSE(LoadPreferences(folder_, Title, ScreenWidth, ScreenHeight))
            << static_cast<int>(fs::symlink_status(file).type());
        ExpectDefaults();
    }
    // A link to a good file is read through.
    fs::remove_all(file);
    {
        // The unnamed stream is closed at the end of the statement, so the text is on disk before
        // the load.
        std::ofstream(folder_ / "real.ini", std::ios::binary) << SavedFile;
    }
    // The target is relative and is resolved from the folder that holds the link, not from the
    // working directory.
    fs::create_symlink("real.ini", file);
    EXPECT_TRUE(LoadPreferences(folder_, Title, ScreenWidth, ScreenHeight));
    ExpectSavedValues();
}

TEST_F(PreferencesTest, SaveLeavesFilesNamedLikeItsTemporaryFileAlone)
{
    // A file of the user's under the name a temporary file could have, and a link under such a
    // name: the save makes a name of its own and touches neither.
    const fs::path userFile = folder_ / "vorlane.ini.tmp";
    std::ofstream(userFile, std::ios::binary) << "mine";
    const fs::path victim = folder_ / "victim";
    std::ofstream(victim, std::ios::binary) << "keep";
    const fs::path link = folder_ / "vorlane.ini.part";
    fs::create_symlink(victim, link);
    SetSavedValues();
    ASSERT_TRUE(SavePreferences(folder_, Title));
    // A second save meets whatever the first one left, as well as an existing file to replace.
    ASSERT_TRUE(SavePreferences(folder_, Title));
    EXPECT_EQ(ReadFile(), SavedFile);

    EXPECT_EQ(filetest::ReadBytes(userFile), "mine");
    EXPECT_EQ(filetest::ReadBytes(victim), "keep");
    EXPECT_TRUE(fs::is_symlink(link));
    // The four entries are the preferences file, the user's file, the link and the file it points
    // to.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 4)
        << "a temporary file was left behind";
}

TEST_F(PreferencesTest, SaveWritesThroughASymbolicLinkToItsTarget)
{
    const fs::path elsewhere = folder_ / "dotfiles";
    fs::create_directories(elsewhere);
    const fs::path link = folder_ / "vorlane.ini";
    // The second pass has a link whose target does not exist yet; the save must then create the
    // target and not fail.
    for (const bool targetExists : {true, false})
    {
        // Removing a file that isn't there is no error, so the first pass needs no special case
        // here or for the link below.
        fs::remove(elsewhere / "vorlane.conf");
        if (targetExists)
            std::ofstream(elsewhere / "vorlane.conf", std::ios::binary) << "old";
        fs::remove(link);
        fs::create_symlink(fs::path("dotfiles") / "vorlane.conf", link);

        SetSavedValues();
        ASSERT_TRUE(SavePreferences(folder_, Title)) << targetExists;
        // Renaming a new file onto the link's own path would replace the link by a regular file;
        // this check would catch it.
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_EQ(ReadFile(), SavedFile);
        EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1)
            << "the temporary file goes beside the target and is gone afterwards";
    }

    // A loop of links is no file to write.
    fs::remove(link);
    // The link names itself, so following it never reaches a file.
    fs::create_symlink("vorlane.ini", link);
    EXPECT_FALSE(SavePreferences(folder_, Title));
    EXPECT_TRUE(fs::is_symlink(link));
}

// A file the user made read-only, or something that is not a file, counts as a failed save and
// stays as it was.
TEST_F(PreferencesTest, SaveLeavesAloneWhatItMayNotReplace)
{
    const fs::path file = folder_ / "vorlane.ini";

    WriteFile(SavedFile);
    // Renaming another file over this one needs write access to the folder and not to the file, so
    // the save must look at the file's own permissions to respect them.
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    SetDefaultPreferences(ScreenWidth, ScreenHeight);
    EXPECT_FALSE(SavePreferences(folder_, Title));
    EXPECT_EQ(ReadFile(), SavedFile);
    EXPECT_EQ(fs::status(file).permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(file, fs::perms::owner_all);

    fs::remove(file);
    // The save must neither wait for a reader of the pipe nor put a regular file in its place.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_FALSE(SavePreferences(folder_, Title));
    EXPECT_TRUE(fs::is_fifo(file));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(PreferencesTest, SaveCreatesTheFolderAndReplacesTheFile)
{
    // Two levels that do not exist yet, so the save has to create the parent as well.
    const fs::path nested = folder_ / "config" / "vorlane";
    WriteFile("old");
    SetSavedValues();
    ASSERT_TRUE(SavePreferences(nested, Title));
    EXPECT_TRUE(LoadPreferences(nested, Title, ScreenWidth, ScreenHeight));

    ASSERT_TRUE(SavePreferences(folder_, Title));
    EXPECT_EQ(ReadFile(), SavedFile);
}

TEST_F(PreferencesTest, FolderIsTheExecutablesWhenWritable)
{
    EXPECT_EQ(PreferencesFolder(folder_), folder_);
}

TEST_F(PreferencesTest, FolderFallsBackToTheUsersConfigFolder)
{
    // Copied into strings, since the pointers from getenv need not survive the setenv calls below.
    const std::string savedConfig = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    // An empty variable and an unset one look the same in the copy, so this remembers which of
    // them to restore.
    const bool hadConfig = std::getenv("XDG_CONFIG_HOME") != nullptr;
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const fs::path missing = folder_ / "not-there";

    ::setenv("HOME", "/home/léa", 1);
    ::setenv("XDG_CONFIG_HOME", (folder_ / "xdg").c_str(), 1);
    // The program's own subfolder is added to the configured path. Nothing has created the xdg
    // folder, so the choice does not depend on its existence.
    EXPECT_EQ(PreferencesFolder(missing), folder_ / "xdg" / "vorlane");
    // A file is no folder to write into.
    WriteFile("x");
    EXPECT_EQ(PreferencesFolder(folder_ / "vorlane.ini"), folder_ / "xdg" / "vorlane");

    // An empty or relative XDG_CONFIG_HOME is to be ignored.
    ::setenv("XDG_CONFIG_HOME", "", 1);
    EXPECT_EQ(PreferencesFolder(missing), fs::path("/home/léa/.config/vorlane"));
    ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
    EXPECT_EQ(PreferencesFolder(missing), fs::path("/home/léa/.config/vorlane"));
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(PreferencesFolder(missing), fs::path("/home/léa/.config/vorlane"));

    ::setenv("HOME", savedHome.c_str(), 1);
    // If the variable was not set at the start, the unsetenv above has already restored that
    // state.
    if (hadConfig)
        ::setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
}

// The folder is readable and searchable by anyone and writable by no one. Root may write into
// it all the same, so a run as root looks at it from a child process with the rights of an
// ordinary user.
TEST_F(PreferencesTest, FolderSkipsAnExecutableFolderWithoutWriteAccess)
{
    constexpr fs::perms readAndSearch = fs::perms::owner_read | fs::perms::owner_exec |
                                        fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec;
    const fs::path locked = folder_ / "bin";
    fs::create_directories(locked);
    // The folder above must be searchable by others too, or the child could not reach the locked
    // folder and the test would pass for the wrong reason.
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(locked, readAndSearch);

    // The child's answer travels as its exit code, so the values must stay in this order: the
    // failure message below explains them by number. 0 is the expected result.
    enum ChildResult
    {
        SkippedTheFolder,
        ChoseTheFolder,
        KeptRootsRights,
        FolderStillWritable,
    };
    // Giving up root's rights can't be undone, so it happens in a child process and the test
    // itself keeps the rights it needs to clean up.
    const childtest::ChildEnd end = childtest::RunInChild([&] {
        if (!childtest::DropToNobody())
            return KeptRootsRights;
        // Makes sure of the premise: if the folder can be written to after all, choosing it would
        // be right and the test would prove nothing.
        if (::access(locked.c_str(), W_OK) == 0)
            return FolderStillWritable;
        return PreferencesFolder(locked) != locked ? SkippedTheFolder : ChoseTheFolder;
    });
    // Done before the check, so the folder is ordinary again whatever the child reported.
    fs::permissions(locked, fs::perms::owner_all);
    EXPECT_EQ(end.exitCode, SkippedTheFolder)
        << "1: the folder was chosen, 2: root's rights stayed, 3: the folder was writable";

    // A path below a regular file is no folder at all.
    std::ofstream(folder_ / "program") << "not a folder";
    EXPECT_NE(PreferencesFolder(folder_ / "program" / "bin"), folder_ / "program" / "bin");
}

TEST_F(PreferencesTest, SplashIsCentredOnTheSavedWindow)
{
    ASSERT_TRUE(ReadPreferencesText(SavedFile, Title, ScreenWidth, ScreenHeight));
    // The members run left, top, width, height, unlike those of WindowRectangle. The position 0, 0
    // is a placeholder that the centring replaces.
    const common::FormRect splash{0, 0, 4380, 2796};
    const common::FormRect centred = common::CenterForm(splash, MainWindowRect());
    // The middle of the window less half the splash: -120 + 4500 - 2190 = 2190. In the same way
    // the top is 300 + 3500 - 1398 = 2402.
    EXPECT_DOUBLE_EQ(centred.Left, -120 + 9000 / 2.0 - 4380 / 2.0);
    EXPECT_DOUBLE_EQ(centred.Top, 300 + 7000 / 2.0 - 2796 / 2.0);
}
