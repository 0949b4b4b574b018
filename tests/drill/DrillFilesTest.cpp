// The helpers of the drill's files: the items of the delimited line form, decoding, the bounded
// read, the safe save and the data folder.
#include "drill/DrillFiles.h"

#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace drill;
using filetest::ReadBytes;
namespace fs = std::filesystem;

namespace
{

// Tests the drill's file helpers from the text form up to the disk. The reader, the writer and the
// decoder work on texts in memory, while reading, saving and the choice of data folder run against
// a real temporary folder that the fixture makes for each test and removes afterwards. The
// writer's output is also passed through the decoder and the reader, so the three are held to one
// format. The data folder test changes environment variables and the global DataFolder, and so
// cleans up after itself.
std::vector<DelimitedItem> AllItems(std::u16string text)
{
    DelimitedReader reader(std::move(text));
    std::vector<DelimitedItem> items;
    // Next also returns nothing at a broken quote, so a list cut short by a read error looks the
    // same as a complete one.
    while (std::optional<DelimitedItem> item = reader.Next())
        items.push_back(*item);
    return items;
}

// Drops the Quoted flag, which is why the flag has checks of its own.
std::vector<std::u16string> Texts(const std::vector<DelimitedItem>& items)
{
    std::vector<std::u16string> texts;
    for (const DelimitedItem& item : items)
        texts.push_back(item.Text);
    return texts;
}

class TemporaryFolder : public ::testing::Test
{
protected:
    fs::path folder;
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so it needs a writable buffer, and name
        // holds the real path afterwards.
        std::string name = (fs::temp_directory_path() / "drill-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        folder = name;
    }
    void TearDown() override
    {
        // The overload with an error code does not throw, so a failed removal cannot end the test
        // run.
        std::error_code error;
        fs::remove_all(folder, error);
    }
};

using DrillFilesTest = TemporaryFolder;

} // namespace

TEST(DelimitedReaderTest, ItemsEndAtCommasAndLineEndsButQuotedTextsRunToTheirQuote)
{
    using Items = std::vector<std::u16string>;
    struct Case
    {
        std::u16string text;
        Items items;
    };
    // CR, LF and the pair CR LF each end one item. A line end at the close of the text starts no
    // further item, but a comma does: "1," gives "1" and an empty item. Blanks are trimmed only
    // outside quotes, a doubled quote stands for one, and an empty text has no items at all.
    const Case cases[] = {
        {u"5,2,1\r\n", {u"5", u"2", u"1"}},
        {u",,\r\n", {u"", u"", u""}},
        {u"\r\n\r\n", {u"", u""}},
        {u"a\nb\rc", {u"a", u"b", u"c"}},
        {u"  7 , 8\t\r\n", {u"7", u"8"}},
        {u"\"C:\\Sets\\a, b.mrl\"\r\n\"t\"\r\n", {u"C:\\Sets\\a, b.mrl", u"t"}},
        {u" \"say \"\"hi\"\"\" ,x", {u"say \"hi\"", u"x"}},
        {u"\"two\r\nlines\"", {u"two\r\nlines"}},
        {u"1,", {u"1", u""}},
        {u"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Texts(AllItems(c.text)), c.items) << std::string(c.text.begin(), c.text.end());

    EXPECT_TRUE(AllItems(u"\"a\"")[0].Quoted);
    EXPECT_FALSE(AllItems(u"a")[0].Quoted);
}

TEST(DelimitedReaderTest, BrokenQuotesAreReadErrors)
{
    // A quote that is never closed, text straight after a closing quote, and a second quoted text
    // without a comma between.
    for (const std::u16string text : {u"\"open", u"\"a\"b,c", u"\"a\" \"b\""})
    {
        DelimitedReader reader(text);
        EXPECT_FALSE(reader.Next().has_value()) << std::string(text.begin(), text.end());
    }
}

TEST(DelimitedReaderTest, TypedItemsRejectWhatDoesNotFit)
{
    // A refused item is still used up, so every call below meets the next item in this list: after
    // 12 is refused, the next call reads the empty item.
    DelimitedReader reader(
        u"#TRUE#,#FALSE#,#true#,\"#TRUE#\",-1,12,,-0,32768,1.5,\"3\",+4, 9 9,99999999999999999999");
    EXPECT_EQ(reader.NextBoolean(), std::optional<bool>(true));
    EXPECT_EQ(reader.NextBoolean(), std::optional<bool>(false));
    EXPECT_EQ(reader.NextBoolean(), std::nullopt);
    EXPECT_EQ(reader.NextBoolean(), std::nullopt); // a quoted text is no Boolean
    EXPECT_EQ(reader.NextNumber(-5, 5), std::optional<long>(-1));
    EXPECT_EQ(reader.NextNumber(0, 11), std::nullopt);          // 12 out of range
    EXPECT_EQ(reader.NextNumber(0, 5), std::optional<long>(0)); // empty is 0
    EXPECT_EQ(reader.NextNumber(0, 5), std::optional<long>(0));
    EXPECT_EQ(reader.NextNumber(-32768, 32767), std::nullopt);
    EXPECT_EQ(reader.NextNumber(0, 5), std::nullopt);
    EXPECT_EQ(reader.NextNumber(0, 5), std::nullopt);
    EXPECT_EQ(reader.NextNumber(0, 5), std::nullopt);
    EXPECT_EQ(reader.NextNumber(0, 100), std::nullopt);
    // Twenty digits do not fit in a long. With LONG_MAX as the upper bound, a value clamped to
    // that limit would pass the range check, so the overflow itself has to be noticed.
    EXPECT_EQ(reader.NextNumber(0, LONG_MAX), std::nullopt);
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(reader.NextText(), std::nullopt);

    DelimitedReader empty(u"\r\n5\r\n");
    // The outer optional is empty on a read error, the inner one when the item is blank.
    // NextNumber cannot tell a blank from 0.
    EXPECT_EQ(empty.NextNumberOrEmpty(0, 9), std::optional<std::optional<long>>(std::optional<long>()));
    EXPECT_EQ(empty.NextNumberOrEmpty(0, 9), std::optional<std::optional<long>>(5));
}

TEST(DelimitedWriterTest, WritesItemsTheReaderReadsBack)
{
    DelimitedWriter out;
    out.WriteLine({DelimitedWriter::TextItem(u"/home/é \"x\", y.mrl")});
    out.WriteLine({DelimitedWriter::BooleanItem(true), DelimitedWriter::BooleanItem(false)});
    out.WriteLine({DelimitedWriter::NumberItem(-12), "", DelimitedWriter::NumberItem(0)});
    // A line with one empty item is a bare line end, and the reader gives it back as one empty
    // text.
    out.WriteLine({""});
    EXPECT_EQ(out.Bytes(), "\"/home/\xC3\xA9 \"\"x\"\", y.mrl\"\r\n#TRUE#,#FALSE#\r\n-12,,0\r\n\r\n");

    DelimitedReader reader(DecodeDrillText(out.Bytes()));
    EXPECT_EQ(reader.NextText(), std::optional<std::u16string>(u"/home/é \"x\", y.mrl"));
    EXPECT_EQ(reader.NextBoolean(), std::optional<bool>(true));
    EXPECT_EQ(reader.NextBoolean(), std::optional<bool>(false));
    EXPECT_EQ(reader.NextNumber(-20, 0), std::optional<long>(-12));
    EXPECT_EQ(reader.NextNumberOrEmpty(0, 0), std::optional<std::optional<long>>(std::optional<long>()));
    EXPECT_EQ(reader.NextNumber(0, 0), std::optional<long>(0));
    EXPECT_EQ(reader.NextText(), std::optional<std::u16string>(u""));
    EXPECT_TRUE(reader.AtEnd());
}

TEST(DecodeDrillTextTest, ReadsUtf8ElseWindows1252)
{
    EXPECT_EQ(DecodeDrillText("d\xC3\xA9j\xC3\xA0"), u"déjà");
    // The byte order mark is dropped. The literal is split because a, b and c are hex digits and
    // would be taken into the escape before them.
    EXPECT_EQ(DecodeDrillText("\xEF\xBB\xBF"
                              "abc"),
              u"abc");
    // Not UTF-8: every byte is one Windows-1252 character.
    EXPECT_EQ(DecodeDrillText("d\xE9j\xE0 \x80\x93\x9C\x9D"), u"déjà €\u201Cœ\u009D");
    // A lone lead byte is incomplete UTF-8, so the whole text falls back to Windows-1252.
    EXPECT_EQ(DecodeDrillText("\xC3"), u"Ã");
    // The explicit length keeps the null character; without it the string would end after "a".
    EXPECT_EQ(DecodeDrillText(std::string("a\0b", 3)), std::u16string(u"a\0b", 3));
}

TEST_F(DrillFilesTest, ReadsOnlyBoundedRegularFiles)
{
    EXPECT_EQ(ReadDrillFile(folder / "absent"), std::nullopt);
    EXPECT_EQ(ReadDrillFile(folder), std::nullopt);
    // An ordinary open of a pipe for reading waits until someone writes to it, so the reader must
    // refuse it without waiting.
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(ReadDrillFile(folder / "pipe"), std::nullopt);

    {
        std::ofstream(folder / "small", std::ios::binary) << "a\r\nb";
    }
    EXPECT_EQ(ReadDrillFile(folder / "small"), std::optional<std::string>("a\r\nb"));

    {
        std::ofstream create(folder / "huge");
    }
    // One byte over the limit, set by resizing so that no data has to be written.
    fs::resize_file(folder / "huge", LargestDrillFileSize + 1);
    EXPECT_EQ(ReadDrillFile(folder / "huge"), std::nullopt);
    // A device that never reaches its end, so reading until the end of the file would not finish.
    EXPECT_EQ(ReadDrillFile("/dev/zero"), std::nullopt);
}

TEST_F(DrillFilesTest, SaveReplacesTheFileWholeOrNotAtAll)
{
    const fs::path file = folder / "set.mrl";
    {
        std::ofstream(file, std::ios::binary) << "old";
    }
    // An unusual mode, so the check below shows that the new file takes over the old one's
    // permissions.
    ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
    ASSERT_TRUE(SaveDrillFile(file, "new"));
    EXPECT_EQ(ReadBytes(file), "new");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // A read-only file is left alone, also for a user who could write it anyway.
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    EXPECT_FALSE(SaveDrillFile(file, "newer"));
    EXPECT_EQ(ReadBytes(file), "new");

    // Saving does not create missing folders.
    EXPECT_FALSE(SaveDrillFile(folder / "gone" / "set.mrl", "x"));
    EXPECT_FALSE(fs::exists(folder / "gone"));
    fs::create_directory(folder / "dir.mrl");
    EXPECT_FALSE(SaveDrillFile(folder / "dir.mrl", "x"));

    ASSERT_TRUE(SaveDrillFile(folder / "fresh.mrl", "made"));
    EXPECT_EQ(ReadBytes(folder / "fresh.mrl"), "made");
    int entries = 0;
    for (const auto& entry : fs::directory_iterator(folder))
    {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
        ++entries;
    }
    // Only set.mrl, dir.mrl and fresh.mrl remain, so neither the successful saves nor the refused
    // ones leave a temporary file.
    EXPECT_EQ(entries, 3);
}

TEST_F(DrillFilesTest, DataFolderIsTheProgramFolderWhenWritableElseTheUsersConfig)
{
    EXPECT_EQ(DrillDataFolder(folder), folder);

    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    // The value is copied because a later setenv may invalidate the pointer from getenv. After
    // that the pointer only tells whether the variable was set.
    const std::string savedConfig = oldConfig != nullptr ? oldConfig : "";
    const char* oldHome = std::getenv("HOME");
    const std::string savedHome = oldHome != nullptr ? oldHome : "";

    ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    EXPECT_EQ(DrillDataFolder(folder / "missing"), folder / "config" / "memorel");
    ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
    ::setenv("HOME", folder.c_str(), 1);
    // A relative XDG_CONFIG_HOME is ignored, and the choice falls back to .config under HOME.
    EXPECT_EQ(DrillDataFolder(folder / "missing"), folder / ".config" / "memorel");

    if (oldConfig != nullptr)
        ::setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
    if (oldHome != nullptr)
        ::setenv("HOME", savedHome.c_str(), 1);
    else
        ::unsetenv("HOME");

    DataFolder = folder / "config" / "memorel";
    EXPECT_TRUE(EnsureDataFolder());
    EXPECT_TRUE(fs::is_directory(DataFolder));
    EXPECT_EQ(DefaultCardSetPath(), TextFromPath(DataFolder / "default.mrl"));
    EXPECT_EQ(OptionsFilePath(), DataFolder / "memorel.cfg");
    // DataFolder outlives this test but the temporary folder does not, so the path must not stay
    // in it.
    DataFolder.clear();
}
