// The card-set file: its bytes, round trips with statistics, bad files that fall back to the
// default set without losing anything, and the saves that must never lose the user's data.
#include "drill/CardSetFile.h"

#include "common/ProgramFiles.h"
#include "drill/DrillFiles.h"
#include "drill/DrillOptions.h"
#include "drill/StatisticsStore.h"

#include "support/ChildProcess.h"
#include "support/FileBytes.h"
#include "support/LexiconTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace drill;
using filetest::ReadBytes;
using filetest::WriteBytes;
namespace fs = std::filesystem;

namespace
{

std::vector<std::string> Lines(std::string_view bytes)
{
    std::vector<std::string> lines;
    while (!bytes.empty())
    {
        const std::size_t end = bytes.find("\r\n");
        EXPECT_NE(end, bytes.npos) << "every line ends with CR LF";
        if (end == bytes.npos)
            break;
        lines.emplace_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 2);
    }
    return lines;
}

// The meaningful part of a record.
struct SetContents
{
    std::vector<std::int16_t> verbs, tenses;
    bool askDefinitions, askTenses;
    std::int16_t randomDirection;
    std::optional<long> sessionCardTotal;
    bool operator==(const SetContents&) const = default;
};

SetContents Contents(const CardSetRecord& set)
{
    return {std::vector<std::int16_t>(set.GroupVerbs.begin() + 1,
                                      set.GroupVerbs.begin() + 1 + set.GroupVerbCount),
            std::vector<std::int16_t>(set.GroupTenses.begin() + 1,
                                      set.GroupTenses.begin() + 1 + set.GroupTenseCount),
            set.AskDefinitions,
            set.AskTenses,
            set.RandomDirection,
            set.SessionCardTotal};
}

CardSetRecord MakeSet(std::vector<std::int16_t> verbs, std::vector<std::int16_t> tenses)
{
    CardSetRecord set;
    set.GroupVerbCount = static_cast<int>(verbs.size());
    set.GroupTenseCount = static_cast<std::int16_t>(tenses.size());
    verbs.insert(verbs.begin(), 0);
    tenses.insert(tenses.begin(), 0);
    set.GroupVerbs = verbs;
    set.GroupTenses = tenses;
    set.AskDefinitions = false;
    set.AskTenses = true;
    set.RandomDirection = -1;
    set.SessionCardTotal = 25;
    return set;
}

CardSetRecord DefaultSet()
{
    CardSetRecord saved = CardSet;
    SetDefaultCardSet();
    CardSetRecord defaults = CardSet;
    CardSet = saved;
    return defaults;
}

// Each test gets its own data folder, an empty store and a fresh record.
class CardSetFileTest : public ::testing::Test
{
protected:
    fs::path folder;

    void SetUp() override
    {
        lexicontest::EnsureLexiconLoaded();
        std::string name = (fs::temp_directory_path() / "drill-cardset-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        folder = name;
        DataFolder = folder;
        ClearAllStats();
        CardSet = CardSetRecord{};
        KeepStatistics = true;
    }

    void TearDown() override
    {
        std::error_code error;
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, error);
        fs::remove_all(folder, error);
        ClearAllStats();
        KeepStatistics = true;
    }

    void UseFile(const std::string& name)
    {
        CardSet.CardSetPath = TextFromPath(folder / name);
        CardSet.CardSetTitle = TextFromPath(fs::path(name));
    }

    void ExpectDefaultSetNamedDefaultFile()
    {
        EXPECT_TRUE(Contents(CardSet) == Contents(DefaultSet()));
        EXPECT_EQ(CardSet.CardSetPath, TextFromPath(folder / "default.mrl"));
        EXPECT_EQ(CardSet.CardSetTitle, u"default.mrl");
    }
};

} // namespace

TEST_F(CardSetFileTest, DefaultSetIsEveryHundredthVerbWithNineTenses)
{
    CardSet.SessionCardTotal = 40;
    SetDefaultCardSet();
    ASSERT_EQ(CardSet.GroupVerbCount, 65);
    EXPECT_EQ(CardSet.GroupVerbs[1], 1);
    EXPECT_EQ(CardSet.GroupVerbs[2], 101);
    EXPECT_EQ(CardSet.GroupVerbs[65], 6401);
    EXPECT_EQ(Contents(CardSet).tenses, (std::vector<std::int16_t>{1, 2, 3, 4, 5, 6, 8, 9, 16}));
    EXPECT_TRUE(CardSet.AskDefinitions);
    EXPECT_TRUE(CardSet.AskTenses);
    EXPECT_EQ(CardSet.RandomDirection, 0);
    EXPECT_EQ(CardSet.SessionCardTotal, 40); // kept
    EXPECT_EQ(CardSet.CardSetPath, TextFromPath(folder / "default.mrl"));
    EXPECT_FALSE(fs::exists(folder / "default.mrl")); // nothing written yet

    // Written with statistics: 6 + 9 + 65 + 65 × 49 lines.
    EXPECT_EQ(Lines(CardSetFileText()).size(), 3265u);
}

// The bytes of a small set: the header, the tense and verb lines, and a statistics section in
// which the participe présent takes one line, and the participe passé six in a set of fewer than
// 16 tenses; the definition counters are not written.
TEST_F(CardSetFileTest, WritesTheFileLineByLine)
{
    CardSet = MakeSet({7, 3000}, {8, 16, 2});
    CardSet.SessionCardTotal.reset();
    SetStat(7, 8, ParticiplePerson, RightAnswers, 5);
    SetStat(7, 8, ParticiplePerson, RightInARow, 2);
    SetStat(7, 8, ParticiplePerson, WrongAnswers, 1);
    SetStat(7, 16, 1, WrongAnswers, 4);
    SetStat(3000, 2, 6, RightAnswers, 32767);
    SetStat(3000, 17, DefinitionPerson, RightAnswers, 9);

    const std::vector<std::string> lines = Lines(CardSetFileText());
    const std::vector<std::string> header = {"",  "#FALSE#", "#TRUE#", "#TRUE#", "2",   "3",
                                             "8", "16",      "2",      "7",      "3000"};
    ASSERT_EQ(lines.size(), header.size() + 2 * 13);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 11), header);
    EXPECT_EQ(lines[11], "5,2,1");               // verb 7, participe présent
    EXPECT_EQ(lines[12], "0,0,4");               // verb 7, tense 16 person 1
    EXPECT_EQ(lines[18], "0,0,0");               // verb 7, tense 2 person 1
    EXPECT_EQ(lines[11 + 13 + 12], "32767,0,0"); // verb 3000, tense 2 person 6
}

TEST_F(CardSetFileTest, AllSixteenTensesTakeOneLineForEachParticiple)
{
    std::vector<std::int16_t> tenses;
    for (std::int16_t t = 1; t <= 16; ++t)
        tenses.push_back(t);
    CardSet = MakeSet({10}, tenses);
    SetStat(10, 16, ParticiplePerson, RightAnswers, 3);
    const std::vector<std::string> lines = Lines(CardSetFileText());
    ASSERT_EQ(lines.size(), 6u + 16 + 1 + 86);
    EXPECT_EQ(lines.back(), "3,0,0");
}

TEST_F(CardSetFileTest, RoundTripKeepsTheSetAndItsCounters)
{
    UseFile("verbs, mine.mrl"); // a comma in the name is no separator of the file
    CardSet = MakeSet({1, 2, 6468}, {1, 8, 9, 16});
    UseFile("verbs, mine.mrl");
    std::int16_t value = 1;
    for (int verb : {1, 2, 6468})
        for (int tense : {1, 8, 9, 16})
            for (int person = 1; person <= 6; ++person)
                for (int field = 1; field <= 3; ++field)
                    SetStat(verb, tense, person, field, value++);
    SetStat(2, 17, DefinitionPerson, RightAnswers, 8);
    ASSERT_EQ(WriteCardSet(), CardSetSaveResult::Saved);
    const std::string written = ReadBytes(folder / "verbs, mine.mrl");

    // What the file does not hold is what a reload cannot bring back.
    std::vector<std::int16_t> expected;
    for (int verb : {1, 2, 6468})
        for (int tense : {1, 8, 9, 16})
            for (int person = 1; person <= 6; ++person)
                for (int field = 1; field <= 3; ++field)
                    expected.push_back(tense == 8 && person < 6 ? 0 : GetStat(verb, tense, person, field));

    const SetContents before = Contents(CardSet);
    ClearAllStats();
    CardSet = CardSetRecord{};
    UseFile("verbs, mine.mrl");
    ASSERT_TRUE(LoadCardSet());
    EXPECT_TRUE(Contents(CardSet) == before);
    std::size_t k = 0;
    for (int verb : {1, 2, 6468})
        for (int tense : {1, 8, 9, 16})
            for (int person = 1; person <= 6; ++person)
                for (int field = 1; field <= 3; ++field)
                    ASSERT_EQ(GetStat(verb, tense, person, field), expected[k++])
                        << verb << " " << tense << " " << person << " " << field;
    EXPECT_EQ(GetStat(2, 17, DefinitionPerson, RightAnswers), 0);
    // Whatever the reader accepts, the writer writes back identically.
    EXPECT_TRUE(CardSetFileText() == written);
}

// Files the reader accepts as they stand: LF line ends, blanks, empty counts, no statistics
// (a file written while statistics were off), an empty statistics line, a cut statistics section.
TEST_F(CardSetFileTest, ReadsTheShapesStoredFilesHave)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        SetContents set;
        std::vector<std::int16_t> stats; // verb 5: tense 2 persons 1-6, field 1
    };
    const std::vector<std::int16_t> kept = {9, 9, 9, 9, 9, 9};
    const Case cases[] = {
        {"LF only",
         "3\n#TRUE#\n#FALSE#\n#FALSE#\n1\n1\n2\n5\n1,0,0\n2,0,0\n3,0,0\n4,0,0\n5,0,0\n6,0,0\n",
         {{5}, {2}, true, false, 0, 3},
         {1, 2, 3, 4, 5, 6}},
        {"blanks and empty total",
         "\r\n #TRUE# \r\n#TRUE#\r\n#TRUE#\r\n 1 \r\n1\r\n2\r\n5\r\n",
         {{5}, {2}, true, true, -1, {}},
         kept},
        {"empty statistics line",
         "\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n1\r\n1\r\n2\r\n5\r\n,,\r\n7,1,0\r\n",
         {{5}, {2}, true, true, 0, {}},
         {0, 7, 9, 9, 9, 9}},
        {"bad statistics line",
         "\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n1\r\n1\r\n2\r\n5\r\n4,4,4\r\n1,x,1\r\n5,5,5\r\n",
         {{5}, {2}, true, true, 0, {}},
         {4, 9, 9, 9, 9, 9}},
        {"counter out of range",
         "\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n1\r\n1\r\n2\r\n5\r\n4,4,4\r\n40000,0,0\r\n",
         {{5}, {2}, true, true, 0, {}},
         {4, 9, 9, 9, 9, 9}},
        {"no verbs, no tenses",
         "\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n0\r\n0\r\n",
         {{}, {}, true, true, 0, {}},
         kept},
        {"no tenses",
         "\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n1\r\n0\r\n5\r\n",
         {{5}, {}, true, true, 0, {}},
         kept},
        {"no final line end",
         "\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n1\r\n1\r\n2\r\n5",
         {{5}, {2}, true, true, 0, {}},
         kept},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (int person = 1; person <= 6; ++person)
            SetStat(5, 2, person, RightAnswers, 9);
        WriteBytes(folder / "set.mrl", c.bytes);
        UseFile("set.mrl");
        ASSERT_TRUE(LoadCardSet());
        EXPECT_TRUE(Contents(CardSet) == c.set);
        EXPECT_EQ(CardSet.CardSetTitle, u"set.mrl");
        for (int person = 1; person <= 6; ++person)
            EXPECT_EQ(GetStat(5, 2, person, RightAnswers), c.stats[person - 1]) << person;
    }
}

// A bad file makes the record the default set named "default.mrl"; the session length and the
// counters in memory stay, and the bad file itself is left as it was.
TEST_F(CardSetFileTest, BadFilesFallBackToTheDefaultSet)
{
    const std::string good = "12\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n2\r\n1\r\n3\r\n5\r\n6\r\n";
    std::string seventeenTenseLines;
    for (int tense = 1; tense <= 17; ++tense)
        seventeenTenseLines += std::to_string((tense - 1) % 16 + 1) + "\r\n";
    struct Case
    {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty file", ""},
        {"cut in the header", "12\r\n#TRUE#\r\n#TRUE#\r\n"},
        {"cut in the verb lines", "12\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n2\r\n1\r\n3\r\n5\r\n"},
        {"wrong header", "[Memorel]\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n2\r\n1\r\n3\r\n5\r\n6\r\n"},
        {"text for a number", "\"12\"\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n2\r\n1\r\n3\r\n5\r\n6\r\n"},
        {"negative total", "-1\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n2\r\n1\r\n3\r\n5\r\n6\r\n"},
        {"number for a Boolean", "12\r\n-1\r\n#TRUE#\r\n#FALSE#\r\n2\r\n1\r\n3\r\n5\r\n6\r\n"},
        {"misspelt Boolean", "12\r\n#TRUE#\r\n#YES#\r\n#FALSE#\r\n2\r\n1\r\n3\r\n5\r\n6\r\n"},
        {"negative count", "12\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n-2\r\n1\r\n3\r\n5\r\n6\r\n"},
        {"more verbs than the lexicon", "12\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n6469\r\n1\r\n3\r\n5\r\n6\r\n"},
        {"huge count", "12\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n99999999999999999999999\r\n1\r\n3\r\n5\r\n"},
        // Seventeen good tense lines and two verbs: only the count is wrong.
        {"more than 16 tenses",
         "12\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n2\r\n17\r\n" + seventeenTenseLines + "5\r\n6\r\n"},
        {"tense 0", "12\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n2\r\n1\r\n0\r\n5\r\n6\r\n"},
        {"tense 17", "12\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n2\r\n1\r\n17\r\n5\r\n6\r\n"},
        {"verb 0", "12\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n2\r\n1\r\n3\r\n0\r\n6\r\n"},
        {"verb beyond the lexicon", "12\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n2\r\n1\r\n3\r\n5\r\n6469\r\n"},
        {"negative verb", "12\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n2\r\n1\r\n3\r\n5\r\n-6\r\n"},
        {"decimal verb", "12\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n2\r\n1\r\n3\r\n5\r\n6.5\r\n"},
        {"Windows-1252 byte in a number",
         "12\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n2\r\n1\r\n3\r\n5\xE9\r\n6\r\n"},
        {"unclosed quote", "12\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n2\r\n1\r\n3\r\n\"5\r\n6\r\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A good load first, so the fall-back has something to replace.
        WriteBytes(folder / "good.mrl", good);
        UseFile("good.mrl");
        ASSERT_TRUE(LoadCardSet());
        CardSet.SessionCardTotal = 30;
        SetStat(5, 3, 1, RightAnswers, 11);

        WriteBytes(folder / "bad.mrl", c.bytes);
        UseFile("bad.mrl");
        EXPECT_FALSE(LoadCardSet());
        ExpectDefaultSetNamedDefaultFile();
        EXPECT_EQ(CardSet.SessionCardTotal, 30);
        EXPECT_EQ(GetStat(5, 3, 1, RightAnswers), 11);
        EXPECT_EQ(ReadBytes(folder / "bad.mrl"), c.bytes);
    }
}

TEST_F(CardSetFileTest, MissingOrOddFilesFallBackToTheDefaultSet)
{
    UseFile("absent.mrl");
    EXPECT_FALSE(LoadCardSet());
    ExpectDefaultSetNamedDefaultFile();

    fs::create_directory(folder / "folder.mrl");
    UseFile("folder.mrl");
    EXPECT_FALSE(LoadCardSet());
    ExpectDefaultSetNamedDefaultFile();

    ASSERT_EQ(::mkfifo((folder / "pipe.mrl").c_str(), 0600), 0);
    UseFile("pipe.mrl");
    EXPECT_FALSE(LoadCardSet()); // refused at once, not a wait for a writer
    ExpectDefaultSetNamedDefaultFile();
}

// A path remembered from another system is looked up by its file name in the data folder.
TEST_F(CardSetFileTest, MovedCardSetIsFoundInTheDataFolder)
{
    WriteBytes(folder / "verbes.mrl", "\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n1\r\n1\r\n2\r\n42\r\n");
    CardSet.CardSetPath = u"C:\\Program Files\\Memorel\\verbes.mrl";
    CardSet.CardSetTitle = u"verbes.mrl";
    ASSERT_TRUE(LoadCardSet());
    EXPECT_EQ(Contents(CardSet).verbs, std::vector<std::int16_t>{42});
    EXPECT_EQ(CardSet.CardSetPath, TextFromPath(folder / "verbes.mrl"));

    // A title that is not a plain file name is not followed out of the data folder.
    fs::create_directory(folder / "sub");
    WriteBytes(folder / "sub" / "x.mrl", "\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n1\r\n1\r\n2\r\n42\r\n");
    CardSet.CardSetPath = u"/nowhere/x.mrl";
    CardSet.CardSetTitle = u"sub/x.mrl";
    EXPECT_FALSE(LoadCardSet());
    ExpectDefaultSetNamedDefaultFile();
}

// The counters on disk are not thrown away while Keep Statistics is off.
TEST_F(CardSetFileTest, StatisticsAreWrittenWhileKeepStatisticsIsOff)
{
    CardSet = MakeSet({5}, {3});
    UseFile("set.mrl");
    SetStat(5, 3, 2, RightAnswers, 6);
    KeepStatistics = false;
    ASSERT_EQ(WriteCardSet(), CardSetSaveResult::Saved);
    ClearAllStats();
    ASSERT_TRUE(LoadCardSet());
    EXPECT_EQ(GetStat(5, 3, 2, RightAnswers), 6);
}

// A set that cannot be saved where it lives goes to "default.mrl", which becomes the current
// file; the "default.mrl" that was there is kept aside, and the file that could not be written
// is left as it was.
TEST_F(CardSetFileTest, FailedSaveGoesToTheDefaultFileAndKeepsTheOldOne)
{
    WriteBytes(folder / "default.mrl", "old default");
    WriteBytes(folder / "default-kept-1.mrl", "kept earlier");
    WriteBytes(folder / "locked.mrl", "locked set");
    ASSERT_EQ(::chmod((folder / "locked.mrl").c_str(), 0444), 0);

    CardSet = MakeSet({5, 6}, {3});
    SetStat(6, 3, 4, WrongAnswers, 2);
    UseFile("locked.mrl");
    EXPECT_EQ(WriteCardSet(), CardSetSaveResult::SavedToDefault);
    EXPECT_EQ(CardSet.CardSetPath, TextFromPath(folder / "default.mrl"));
    EXPECT_EQ(CardSet.CardSetTitle, u"default.mrl");
    EXPECT_EQ(ReadBytes(folder / "locked.mrl"), "locked set");
    EXPECT_EQ(ReadBytes(folder / "default-kept-1.mrl"), "kept earlier");
    EXPECT_EQ(ReadBytes(folder / "default-kept-2.mrl"), "old default");
    EXPECT_TRUE(ReadBytes(folder / "default.mrl") == CardSetFileText());

    // A vanished folder does the same, once there is something new to save.
    SetStat(5, 3, 1, RightAnswers, 1);
    CardSet.CardSetPath = TextFromPath(folder / "gone" / "set.mrl");
    EXPECT_EQ(WriteCardSet(), CardSetSaveResult::SavedToDefault);
    EXPECT_TRUE(fs::exists(folder / "default-kept-3.mrl"));
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().extension(), ".mrl") << "no temporary file is left behind";
}

// The old "default.mrl" is kept under the first name that is still free when it is claimed: a
// file that takes "default-kept-1.mrl" just before stays as it is, and the old file, with its
// permissions, goes under the next name. When the default file then cannot be replaced, the kept
// name goes again, since the file itself is as it was.
TEST_F(CardSetFileTest, TheKeptCopyNeverReplacesAFileThatTookItsName)
{
    struct RestoreSaveCalls
    {
        common::SaveFileCalls real = common::SaveCalls;
        ~RestoreSaveCalls() { common::SaveCalls = real; }
    } restore;
    static fs::path intruder;
    common::SaveCalls.Link = [](const char* from, const char* to) {
        if (!intruder.empty() && std::exchange(intruder, fs::path()) == to)
            WriteBytes(to, "theirs");
        return ::link(from, to);
    };

    WriteBytes(folder / "default.mrl", "old default");
    ASSERT_EQ(::chmod((folder / "default.mrl").c_str(), 0600), 0);
    WriteBytes(folder / "locked.mrl", "locked set");
    ASSERT_EQ(::chmod((folder / "locked.mrl").c_str(), 0444), 0);
    CardSet = MakeSet({5}, {3});
    UseFile("locked.mrl");
    intruder = folder / "default-kept-1.mrl";
    EXPECT_EQ(WriteCardSet(), CardSetSaveResult::SavedToDefault);
    EXPECT_EQ(ReadBytes(folder / "default-kept-1.mrl"), "theirs");
    EXPECT_EQ(ReadBytes(folder / "default-kept-2.mrl"), "old default");
    EXPECT_EQ(fs::status(folder / "default-kept-2.mrl").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(ReadBytes(folder / "default.mrl") == CardSetFileText());

    const std::string saved = ReadBytes(folder / "default.mrl");
    SetStat(5, 3, 1, RightAnswers, 1); // something new to save
    UseFile("locked.mrl");
    common::SaveCalls.ChangeMode = [](int, unsigned) {
        errno = EIO;
        return -1;
    };
    EXPECT_EQ(WriteCardSet(), CardSetSaveResult::Failed);
    EXPECT_EQ(CardSet.CardSetTitle, u"locked.mrl");
    EXPECT_TRUE(ReadBytes(folder / "default.mrl") == saved);
    EXPECT_FALSE(fs::exists(folder / "default-kept-3.mrl"));
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().extension(), ".mrl") << "no temporary file is left behind";
}

// A "default.mrl" that the program cannot read, too large for the reader or of mode 0200 (for a
// user it binds), is kept whole as "default-kept-1.mrl" without a read, and the session's set is
// saved: the built-in set that stood in for it, or a set whose own file is read-only. The new
// file is one the next start can read. The saves run in a child with the rights of an ordinary
// user, who owns the folder and its files.
TEST_F(CardSetFileTest, ADefaultFileThatCannotBeReadIsKeptWithoutARead)
{
    const std::string set = "\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n1\r\n1\r\n2\r\n42\r\n";
    std::string oversize = set;
    oversize.resize(LargestDrillFileSize + 1, '0');
    struct Case
    {
        const char* name;
        const std::string& bytes;
        fs::perms permissions;
        bool ownFileLocked; // the current set lives in a read-only file of its own
    };
    const Case cases[] = {
        {"oversize, built-in set", oversize, fs::perms::owner_read | fs::perms::owner_write, false},
        {"oversize, read-only set", oversize, fs::perms::owner_read | fs::perms::owner_write, true},
        {"mode 0200, built-in set", set, fs::perms::owner_write, false},
        {"mode 0200, read-only set", set, fs::perms::owner_write, true},
    };
    const bool root = ::geteuid() == 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(folder))
            fs::remove(entry.path());
        const fs::path defaultFile = folder / "default.mrl";
        WriteBytes(defaultFile, c.bytes);
        WriteBytes(folder / "locked.mrl", set);
        fs::permissions(defaultFile, c.permissions);
        fs::permissions(folder / "locked.mrl", fs::perms::owner_read);
        for (const fs::path& path : {folder, defaultFile, folder / "locked.mrl"})
            ASSERT_TRUE(!root || ::chown(path.c_str(), childtest::Nobody, childtest::Nobody) == 0);

        // The session: the set is loaded, or the built-in set stands in, and a card answered.
        const auto session = [&] {
            UseFile(c.ownFileLocked ? "locked.mrl" : "default.mrl");
            LoadCardSet();
            SetStat(CardSet.GroupVerbs[1], CardSet.GroupTenses[1], 1, RightAnswers, 7);
        };
        const childtest::ChildEnd end = childtest::RunInChild([&] {
            if (!childtest::DropToNobody())
                return 100;
            ClearAllStats();
            session();
            return static_cast<int>(WriteCardSet());
        });
        ASSERT_EQ(end.exitCode, static_cast<int>(c.ownFileLocked ? CardSetSaveResult::SavedToDefault
                                                                 : CardSetSaveResult::Saved));

        ClearAllStats();
        session();
        if (!c.ownFileLocked)
            ExpectDefaultSetNamedDefaultFile();
        EXPECT_TRUE(ReadBytes(defaultFile) == CardSetFileText());
        EXPECT_TRUE((fs::status(defaultFile).permissions() & fs::perms::owner_read) == fs::perms::owner_read);
        const fs::path kept = folder / "default-kept-1.mrl";
        EXPECT_EQ(fs::status(kept).permissions(), c.permissions);
        fs::permissions(kept, fs::perms::owner_read, fs::perm_options::add);
        EXPECT_TRUE(ReadBytes(kept) == c.bytes);
        EXPECT_EQ(ReadBytes(folder / "locked.mrl"), set);
        EXPECT_EQ(filetest::FolderEntries(folder),
                  (std::set<std::string>{"default.mrl", "default-kept-1.mrl", "locked.mrl"}));

        // The session's answer is on disk, in a file the next start reads.
        const std::int16_t verb = CardSet.GroupVerbs[1];
        const std::int16_t tense = CardSet.GroupTenses[1];
        ClearAllStats();
        UseFile("default.mrl");
        ASSERT_TRUE(LoadCardSet());
        EXPECT_EQ(GetStat(verb, tense, 1, RightAnswers), 7);
    }
}

// Starting in a fresh folder and closing, then starting again, loading an empty set and
// closing, round after round: each close saves bytes that "default.mrl" already holds, and no
// kept file piles up. A "default.mrl" with the bytes of the newest kept file is not kept again
// either; one with other bytes is, an older kept file's included.
TEST_F(CardSetFileTest, CopiesOfTheSameBytesDoNotPileUp)
{
    UseFile("default.mrl");
    EXPECT_FALSE(LoadCardSet());
    EXPECT_EQ(WriteCardSet(), CardSetSaveResult::Saved);
    WriteBytes(folder / "empty.mrl", "");
    for (int round = 1; round <= 3; ++round)
    {
        ClearAllStats();
        UseFile("default.mrl");
        ASSERT_TRUE(LoadCardSet());
        ASSERT_EQ(LoadAnotherCardSet(TextFromPath(folder / "empty.mrl")), CardSetSaveResult::Saved);
        ExpectDefaultSetNamedDefaultFile();
        EXPECT_EQ(WriteCardSet(), CardSetSaveResult::Saved);
    }
    EXPECT_EQ(filetest::FolderEntries(folder), (std::set<std::string>{"default.mrl", "empty.mrl"}));

    struct Case
    {
        const char* name;
        std::string onDisk;
        bool kept;
    };
    const Case cases[] = {
        {"the newest kept file's bytes", "second", false},
        {"an older kept file's bytes", "first", true},
        {"bytes of its own", "mine", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        WriteBytes(folder / "default-kept-1.mrl", "first");
        WriteBytes(folder / "default-kept-2.mrl", "second");
        fs::remove(folder / "default-kept-3.mrl");
        WriteBytes(folder / "default.mrl", c.onDisk);
        UseFile("empty.mrl");
        EXPECT_FALSE(LoadCardSet()); // the built-in set stands in for "default.mrl"
        EXPECT_EQ(WriteCardSet(), CardSetSaveResult::Saved);
        EXPECT_TRUE(ReadBytes(folder / "default.mrl") == CardSetFileText());
        EXPECT_EQ(ReadBytes(folder / "default-kept-3.mrl"), c.kept ? c.onDisk : "");
        EXPECT_EQ(fs::exists(folder / "default-kept-3.mrl"), c.kept);
    }
}

// A set whose statistics were not read whole (a bad line, a line cut short, more after the
// section) is kept aside as "<name>-kept-N.mrl" beside its file before a save replaces it, once;
// one whose section merely ends early is replaced as it is.
TEST_F(CardSetFileTest, AFileWhoseStatisticsWereReadInPartIsKeptAside)
{
    const std::string header = "\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n1\r\n1\r\n2\r\n5\r\n";
    const std::string six = "1,1,1\r\n2,2,2\r\n3,3,3\r\n4,4,4\r\n5,5,5\r\n6,6,6\r\n";
    struct Case
    {
        const char* name;
        std::string bytes;
        bool kept;
    };
    const Case cases[] = {
        {"a bad line", header + "1,1,1\r\n1x,1,1\r\n3,3,3\r\n", true},
        {"a line cut short", header + "1,1,1\r\n5,2", true},
        {"more after the section", header + six + "7,7,7\r\n", true},
        {"the whole section", header + six, false},
        {"no section", header, false},
        {"a section cut at a line end", header + "1,1,1\r\n", false},
        {"blank lines after the section", header + six + "\r\n \r\n", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(folder))
            fs::remove(entry.path());
        WriteBytes(folder / "verbes.mrl", c.bytes);
        UseFile("verbes.mrl");
        ASSERT_TRUE(LoadCardSet());
        SetStat(5, 2, 6, WrongAnswers, 9);
        EXPECT_EQ(WriteCardSet(), CardSetSaveResult::Saved);
        EXPECT_TRUE(ReadBytes(folder / "verbes.mrl") == CardSetFileText());
        EXPECT_EQ(ReadBytes(folder / "verbes-kept-1.mrl"), c.kept ? c.bytes : "");
        // Once replaced, the file is whole.
        SetStat(5, 2, 6, WrongAnswers, 10);
        EXPECT_EQ(WriteCardSet(), CardSetSaveResult::Saved);
        EXPECT_EQ(filetest::FolderEntries(folder).size(), c.kept ? 2u : 1u);
    }

    // "default.mrl" is kept under the name a kept default file has.
    const std::string bad = header + "1x,1,1\r\n";
    WriteBytes(folder / "default.mrl", bad);
    UseFile("default.mrl");
    ASSERT_TRUE(LoadCardSet());
    EXPECT_EQ(WriteCardSet(), CardSetSaveResult::Saved);
    EXPECT_EQ(ReadBytes(folder / "default-kept-1.mrl"), bad);

    // A file that cannot be replaced is left as it is, and the set goes to the default file.
    WriteBytes(folder / "locked.mrl", bad);
    ASSERT_EQ(::chmod((folder / "locked.mrl").c_str(), 0444), 0);
    UseFile("locked.mrl");
    ASSERT_TRUE(LoadCardSet());
    EXPECT_EQ(WriteCardSet(), CardSetSaveResult::SavedToDefault);
    EXPECT_EQ(ReadBytes(folder / "locked.mrl"), bad);
    EXPECT_FALSE(fs::exists(folder / "locked-kept-1.mrl"));
}

// A file that was replaced before its folder's sync reported a failed write holds the set: that
// is a save where the file lives, never one to do again in "default.mrl", and a kept file whose
// folder sync failed so is kept.
TEST_F(CardSetFileTest, AFileReplacedBeforeItsFolderSyncFailedIsSaved)
{
    struct RestoreSaveCalls
    {
        common::SaveFileCalls real = common::SaveCalls;
        ~RestoreSaveCalls() { common::SaveCalls = real; }
    } restore;
    common::SaveCalls.SyncFolder = [](int) {
        errno = EIO;
        return -1;
    };
    CardSet = MakeSet({5}, {3});
    UseFile("set.mrl");
    EXPECT_EQ(WriteCardSet(), CardSetSaveResult::Saved);
    EXPECT_EQ(CardSet.CardSetTitle, u"set.mrl");
    EXPECT_TRUE(ReadBytes(folder / "set.mrl") == CardSetFileText());
    EXPECT_EQ(filetest::FolderEntries(folder), (std::set<std::string>{"set.mrl"}));

    // The built-in set kept aside before the "default.mrl" it stood in for is loaded.
    const std::string onDisk = "\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n1\r\n1\r\n4\r\n77\r\n";
    WriteBytes(folder / "default.mrl", onDisk);
    WriteBytes(folder / "broken.mrl", "broken");
    UseFile("broken.mrl");
    ASSERT_FALSE(LoadCardSet());
    const std::string builtIn = CardSetFileText();
    EXPECT_EQ(LoadAnotherCardSet(TextFromPath(folder / "default.mrl")), CardSetSaveResult::Saved);
    EXPECT_EQ(Contents(CardSet).verbs, std::vector<std::int16_t>{77});
    EXPECT_TRUE(ReadBytes(folder / "default-kept-1.mrl") == builtIn);

    // An old "default.mrl" kept aside by a second name.
    ASSERT_EQ(::chmod((folder / "set.mrl").c_str(), 0444), 0);
    CardSet = MakeSet({6}, {3});
    UseFile("set.mrl");
    EXPECT_EQ(WriteCardSet(), CardSetSaveResult::SavedToDefault);
    EXPECT_EQ(ReadBytes(folder / "default-kept-2.mrl"), onDisk);
    EXPECT_TRUE(ReadBytes(folder / "default.mrl") == CardSetFileText());
}

// When not even the default file can be written the save gives up after a few tries, the set
// keeps naming its own file, and every file on disk is as it was.
TEST_F(CardSetFileTest, SaveGivesUpWhenTheDefaultFileCannotBeWritten)
{
    WriteBytes(folder / "default.mrl", "old default");
    ASSERT_EQ(::chmod((folder / "default.mrl").c_str(), 0444), 0);
    WriteBytes(folder / "locked.mrl", "locked set");
    ASSERT_EQ(::chmod((folder / "locked.mrl").c_str(), 0444), 0);
    CardSet = MakeSet({5}, {3});
    UseFile("locked.mrl");
    // The data folder lies inside a file, so no default file can be written there.
    DataFolder = folder / "default.mrl" / "inside";
    EXPECT_EQ(WriteCardSet(), CardSetSaveResult::Failed);
    EXPECT_EQ(CardSet.CardSetPath, TextFromPath(folder / "locked.mrl"));
    EXPECT_EQ(CardSet.CardSetTitle, u"locked.mrl");
    EXPECT_EQ(ReadBytes(folder / "locked.mrl"), "locked set");
    EXPECT_EQ(ReadBytes(folder / "default.mrl"), "old default");

    // The default file itself, read-only: refused, and left where it is.
    DataFolder = folder;
    SetDefaultCardSet();
    EXPECT_EQ(WriteCardSet(), CardSetSaveResult::Failed);
    EXPECT_EQ(ReadBytes(folder / "default.mrl"), "old default");
}

// After a bad file the built-in set is current under the name "default.mrl": saving it must
// not silently replace the user's own "default.mrl".
TEST_F(CardSetFileTest, BuiltInSetDoesNotOverwriteTheDefaultFileUnseen)
{
    const std::string userDefault = "\r\n#TRUE#\r\n#TRUE#\r\n#FALSE#\r\n1\r\n1\r\n2\r\n42\r\n";
    WriteBytes(folder / "default.mrl", userDefault);
    WriteBytes(folder / "broken.mrl", "broken");
    UseFile("broken.mrl");
    EXPECT_FALSE(LoadCardSet());
    EXPECT_EQ(WriteCardSet(), CardSetSaveResult::Saved);
    EXPECT_EQ(ReadBytes(folder / "default-kept-1.mrl"), userDefault);
    EXPECT_TRUE(ReadBytes(folder / "default.mrl") == CardSetFileText());

    // Once the default file is loaded (or saved), saving it replaces it as any other file.
    UseFile("default.mrl");
    ASSERT_TRUE(LoadCardSet());
    EXPECT_EQ(WriteCardSet(), CardSetSaveResult::Saved);
    EXPECT_FALSE(fs::exists(folder / "default-kept-2.mrl"));
}

TEST_F(CardSetFileTest, SaveThroughALinkReplacesItsTarget)
{
    fs::create_directory(folder / "sets");
    WriteBytes(folder / "sets" / "real.mrl", "old");
    fs::create_symlink("sets/real.mrl", folder / "link.mrl");
    CardSet = MakeSet({5}, {3});
    UseFile("link.mrl");
    EXPECT_EQ(WriteCardSet(), CardSetSaveResult::Saved);
    EXPECT_TRUE(fs::is_symlink(folder / "link.mrl"));
    EXPECT_TRUE(ReadBytes(folder / "sets" / "real.mrl") == CardSetFileText());
}

// A "default.mrl" that is not a regular file is never renamed aside or replaced: the fall-back
// save fails and the thing stays as it was. A link of that name is written through to its
// target, whose old contents are kept aside.
TEST_F(CardSetFileTest, TheDefaultFileIsReplacedOnlyWhenItIsARegularFileOrALinkToOne)
{
    WriteBytes(folder / "locked.mrl", "locked set");
    ASSERT_EQ(::chmod((folder / "locked.mrl").c_str(), 0444), 0);
    ASSERT_EQ(::mkfifo((folder / "default.mrl").c_str(), 0600), 0);
    CardSet = MakeSet({5}, {3});
    UseFile("locked.mrl");
    EXPECT_EQ(WriteCardSet(), CardSetSaveResult::Failed);
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(folder / "default.mrl")));
    EXPECT_EQ(CardSet.CardSetTitle, u"locked.mrl");
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().rfind("default-kept", 0), std::string::npos)
            << entry.path();

    // The built-in set, current under the name of the pipe, is refused there as well.
    SetDefaultCardSet();
    EXPECT_EQ(WriteCardSet(), CardSetSaveResult::Failed);
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(folder / "default.mrl")));

    fs::remove(folder / "default.mrl");
    fs::create_directory(folder / "sets");
    WriteBytes(folder / "sets" / "mine.mrl", "the user's own default");
    fs::create_symlink("sets/mine.mrl", folder / "default.mrl");
    CardSet = MakeSet({5}, {3});
    UseFile("locked.mrl");
    EXPECT_EQ(WriteCardSet(), CardSetSaveResult::SavedToDefault);
    EXPECT_TRUE(fs::is_symlink(folder / "default.mrl"));
    EXPECT_TRUE(ReadBytes(folder / "sets" / "mine.mrl") == CardSetFileText());
    EXPECT_EQ(ReadBytes(folder / "default-kept-1.mrl"), "the user's own default");
}

// With the built-in set standing in for a "default.mrl" it never read, loading that file loads
// it as it is on disk; the built-in set and its statistics are kept aside.
TEST_F(CardSetFileTest, LoadingTheDefaultFileOverTheBuiltInSetLoadsItAsItIs)
{
    const std::string onDisk = "\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n1\r\n1\r\n4\r\n77\r\n";
    WriteBytes(folder / "default.mrl", onDisk);
    WriteBytes(folder / "broken.mrl", "broken");
    UseFile("broken.mrl");
    ASSERT_FALSE(LoadCardSet());
    SetStat(101, 9, 2, RightAnswers, 4);
    const std::string builtIn = CardSetFileText();

    EXPECT_EQ(LoadAnotherCardSet(TextFromPath(folder / "default.mrl")), CardSetSaveResult::Saved);
    EXPECT_EQ(Contents(CardSet).verbs, std::vector<std::int16_t>{77});
    EXPECT_EQ(CardSet.CardSetTitle, u"default.mrl");
    EXPECT_EQ(ReadBytes(folder / "default.mrl"), onDisk);
    EXPECT_TRUE(ReadBytes(folder / "default-kept-1.mrl") == builtIn);

    // Once loaded, loading it again saves it first, as any other set.
    SetStat(77, 4, 1, WrongAnswers, 2);
    EXPECT_EQ(LoadAnotherCardSet(TextFromPath(folder / "default.mrl")), CardSetSaveResult::Saved);
    EXPECT_FALSE(fs::exists(folder / "default-kept-2.mrl"));
    EXPECT_NE(ReadBytes(folder / "default.mrl"), onDisk);
    EXPECT_EQ(GetStat(77, 4, 1, WrongAnswers), 2);
}

// Loading another set saves the current one first, as closing does.
TEST_F(CardSetFileTest, LoadingAnotherSetSavesTheCurrentOne)
{
    WriteBytes(folder / "other.mrl", "\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n1\r\n1\r\n4\r\n77\r\n");
    CardSet = MakeSet({5}, {3});
    UseFile("first.mrl");
    SetStat(5, 3, 1, RightAnswers, 3);
    EXPECT_EQ(LoadAnotherCardSet(TextFromPath(folder / "other.mrl")), CardSetSaveResult::Saved);
    EXPECT_EQ(Contents(CardSet).verbs, std::vector<std::int16_t>{77});
    EXPECT_EQ(CardSet.CardSetTitle, u"other.mrl");

    ClearAllStats();
    UseFile("first.mrl");
    ASSERT_TRUE(LoadCardSet());
    EXPECT_EQ(Contents(CardSet).verbs, std::vector<std::int16_t>{5});
    EXPECT_EQ(GetStat(5, 3, 1, RightAnswers), 3);

    // A failed save loads nothing, so nothing unsaved is lost unseen.
    DataFolder = folder / "first.mrl" / "inside";
    ASSERT_EQ(::chmod((folder / "first.mrl").c_str(), 0444), 0);
    EXPECT_EQ(LoadAnotherCardSet(TextFromPath(folder / "other.mrl")), CardSetSaveResult::Failed);
    EXPECT_EQ(CardSet.CardSetTitle, u"first.mrl");
}

TEST_F(CardSetFileTest, WriterReportsProgressPerVerb)
{
    CardSet = MakeSet({1, 2, 3, 4}, {1});
    std::vector<int> seen;
    CardSetFileText([&](int percent) { seen.push_back(percent); });
    EXPECT_EQ(seen, (std::vector<int>{0, 25, 50, 75, 100}));
}
