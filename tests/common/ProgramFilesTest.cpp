// The safe save both programs use: kills at any moment of a save, two saves at once, the user's
// files beside the target, long names, a folder that cannot be listed, a failed permission copy,
// and new files that must not replace what took their name. Each case runs on both roads a save
// can take: an unnamed temporary file, and a named one where the file system offers no unnamed
// files.
#include "common/ProgramFiles.h"

#include "support/ChildProcess.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <optional>
#include <random>
#include <set>
#include <string>

using common::NewFileResult;
using common::ReplaceResult;
using filetest::FolderEntries;
using filetest::ReadBytes;
using filetest::WriteBytes;
namespace fs = std::filesystem;

namespace
{

enum class Road
{
    Unnamed,
    Named,
};

// Puts back the real calls of a save, however the test ends.
class ScopedSaveCalls
{
public:
    explicit ScopedSaveCalls(Road road) : saved_(common::SaveCalls)
    {
        if (road == Road::Named)
            common::SaveCalls.OpenUnnamedFile = [](const char*) {
                errno = EOPNOTSUPP;
                return -1;
            };
    }
    ~ScopedSaveCalls() { common::SaveCalls = saved_; }
    ScopedSaveCalls(const ScopedSaveCalls&) = delete;
    ScopedSaveCalls& operator=(const ScopedSaveCalls&) = delete;

private:
    common::SaveFileCalls saved_;
};

// A save that replaces the file, its folder synced.
bool Replaces(const fs::path& path, std::string_view bytes)
{
    return common::ReplaceFileSafely(path, bytes) == ReplaceResult::Replaced;
}

// A save that dies by SIGKILL once its temporary file exists, before a byte is written.
int KillTheSave(int, unsigned)
{
    ::raise(SIGKILL);
    return 0;
}

// The user's own files beside the target, named as a temporary file of some program could be.
const std::string UsersLookAlikes[] = {"vorlane.ini.tmp", "vorlane.ini.backup.tmp", "vorlane.ini.0bDt2o.tmp",
                                       ".vorlane.ini.swp", "vorlane.ini~"};

class ProgramFilesTest : public ::testing::TestWithParam<Road>
{
protected:
    fs::path folder;
    fs::path target;

    void SetUp() override
    {
        std::string name = (fs::temp_directory_path() / "program-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        folder = name;
        target = folder / "vorlane.ini";
    }

    void TearDown() override
    {
        std::error_code error;
        fs::permissions(folder, fs::perms::owner_all, error);
        fs::remove_all(folder, error);
    }

    // The user's look-alikes, each holding its own name.
    void PlaceLookAlikes()
    {
        for (const std::string& name : UsersLookAlikes)
            WriteBytes(folder / name, name);
    }

    void ExpectLookAlikesUntouched()
    {
        for (const std::string& name : UsersLookAlikes)
            EXPECT_EQ(ReadBytes(folder / name), name) << name;
    }

    // A save without faults: the target holds the bytes, and nothing but the user's files is
    // beside it.
    void ExpectACleanSaveLeavesOnlyTheFiles(std::string_view bytes)
    {
        ASSERT_TRUE(Replaces(target, bytes));
        EXPECT_EQ(ReadBytes(target), bytes);
        EXPECT_EQ(FolderEntries(folder), TargetAndLookAlikes());
        ExpectLookAlikesUntouched();
    }

    std::set<std::string> TargetAndLookAlikes() const
    {
        std::set<std::string> names(std::begin(UsersLookAlikes), std::end(UsersLookAlikes));
        names.insert(target.filename().string());
        return names;
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(BothRoads, ProgramFilesTest, ::testing::Values(Road::Unnamed, Road::Named),
                         [](const auto& info) { return info.param == Road::Unnamed ? "Unnamed" : "Named"; });

// A save killed after making its temporary file leaves the old file whole; what it left is
// gone after the next save, and the user's files named like temporary files stay as they were.
TEST_P(ProgramFilesTest, AKilledSaveLeavesNothingAfterTheNextSave)
{
    const ScopedSaveCalls road(GetParam());
    WriteBytes(target, "old");
    PlaceLookAlikes();

    for (int kill = 1; kill <= 2; ++kill)
    {
        const childtest::ChildEnd end = childtest::RunInChild([&] {
            common::SaveCalls.ChangeMode = KillTheSave;
            return Replaces(target, "new") ? 0 : 1;
        });
        ASSERT_EQ(end.signal, SIGKILL);
        EXPECT_EQ(ReadBytes(target), "old");
        // An unnamed file dies with the save; a named one stays until the next save, which
        // removes it before it makes its own.
        EXPECT_EQ(FolderEntries(folder).size(),
                  TargetAndLookAlikes().size() + (GetParam() == Road::Named ? 1 : 0))
            << "kill " << kill;
    }

    ExpectACleanSaveLeavesOnlyTheFiles("new");
}

// Kills at random moments of saves: the file is always one whole version, at most the one save
// that was killed has left anything, and a clean save afterwards leaves only the file.
TEST_P(ProgramFilesTest, KillsAtAnyMomentOfASaveLeaveAWholeFile)
{
    const ScopedSaveCalls road(GetParam());
    const std::string first(256 * 1024, 'a');
    const std::string second(200 * 1024, 'b');
    ASSERT_TRUE(Replaces(target, first));
    PlaceLookAlikes();

    std::mt19937 random(GetParam() == Road::Unnamed ? 1 : 2);
    std::uniform_int_distribution<int> delay(0, 4000);
    for (int kill = 1; kill <= 40; ++kill)
    {
        const pid_t child = childtest::StartChild([&]() -> int {
            for (bool odd = false;; odd = !odd)
                Replaces(target, odd ? first : second);
        });
        ASSERT_NE(child, -1);
        ::usleep(static_cast<useconds_t>(delay(random)));
        ::kill(child, SIGKILL);
        ASSERT_EQ(childtest::EndOfChild(child)->signal, SIGKILL);

        const std::string now = ReadBytes(target);
        ASSERT_TRUE(now == first || now == second) << "kill " << kill << ": " << now.size() << " bytes";
        ASSERT_LE(FolderEntries(folder).size(), TargetAndLookAlikes().size() + 1) << "kill " << kill;
    }

    ExpectACleanSaveLeavesOnlyTheFiles("clean");
}

// What a writer's save writes: a line that names the two, then bytes enough that a reader could
// catch a file half-written.
std::string Version(int writer, int save)
{
    std::string version = "writer " + std::to_string(writer) + " save " + std::to_string(save) + "\n";
    version.append(static_cast<std::size_t>(32 * 1024 + save % 97), static_cast<char>('a' + save % 26));
    return version;
}

bool IsWholeVersion(const std::string& bytes)
{
    int writer = 0;
    int save = 0;
    return std::sscanf(bytes.c_str(), "writer %d save %d\n", &writer, &save) == 2 &&
           bytes == Version(writer, save);
}

// Two copies of a program saving one file at the same moment, as when a logout ends both: each
// save succeeds without breaking the other's, every read finds one whole version, and the file
// ends as the last save of one of them, with nothing left beside it.
TEST_P(ProgramFilesTest, TwoSavesAtOnceNeverBreakEachOther)
{
    const ScopedSaveCalls road(GetParam());
    // Each save is held up between naming its file and renaming it, as on a busy machine, so
    // that the other's start often falls in that moment.
    common::SaveCalls.Rename = [](const char* from, const char* to) {
        ::usleep(100);
        return ::rename(from, to);
    };
    constexpr int Saves = 300;
    ASSERT_TRUE(Replaces(target, Version(0, 0)));

    // The writers start together once the gate closes; each exits with its count of failed saves.
    int gate[2];
    ASSERT_EQ(::pipe(gate), 0);
    pid_t writers[2];
    for (int writer = 1; writer <= 2; ++writer)
        writers[writer - 1] = childtest::StartChild([&] {
            ::close(gate[1]);
            char nothing = 0;
            if (::read(gate[0], &nothing, 1) != 0)
                return 255;
            int failed = 0;
            for (int save = 1; save <= Saves; ++save)
                failed += Replaces(target, Version(writer, save)) ? 0 : 1;
            return std::min(failed, 254);
        });
    ::close(gate[0]);
    ::close(gate[1]);

    std::optional<childtest::ChildEnd> ends[2];
    int brokenReads = 0;
    std::string firstBroken;
    while (!ends[0] || !ends[1])
    {
        for (int i = 0; i < 2; ++i)
            if (!ends[i])
                ends[i] = childtest::EndOfChild(writers[i], false);
        if (const std::string now = ReadBytes(target); !IsWholeVersion(now) && brokenReads++ == 0)
            firstBroken = now.substr(0, 40) + " (" + std::to_string(now.size()) + " bytes)";
    }

    EXPECT_EQ(ends[0]->exitCode, 0) << "failed saves of the first writer";
    EXPECT_EQ(ends[1]->exitCode, 0) << "failed saves of the second writer";
    EXPECT_EQ(brokenReads, 0) << "first: " << firstBroken;
    const std::string last = ReadBytes(target);
    EXPECT_TRUE(last == Version(1, Saves) || last == Version(2, Saves)) << last.substr(0, 40);
    EXPECT_EQ(FolderEntries(folder), (std::set<std::string>{"vorlane.ini"}));
}

// A name of 255 bytes, the usual limit: the temporary file's name must not grow from it.
TEST_P(ProgramFilesTest, ANameAtTheLengthLimitSaves)
{
    const ScopedSaveCalls road(GetParam());
    const fs::path longest = folder / (std::string(251, 'n') + ".mrl");
    ASSERT_TRUE(Replaces(longest, "made"));
    ASSERT_TRUE(Replaces(longest, "replaced"));
    EXPECT_EQ(ReadBytes(longest), "replaced");
    const fs::path kept = folder / (std::string(251, 'k') + ".mrl");
    EXPECT_EQ(common::CreateFileSafely(kept, "kept"), NewFileResult::Created);
    EXPECT_EQ(ReadBytes(kept), "kept");
    EXPECT_EQ(FolderEntries(folder),
              (std::set<std::string>{longest.filename().string(), kept.filename().string()}));
}

// A folder of mode 0300 lets its owner make and rename files but not list them or open the
// folder to sync it. A save there replaces the file and says so, and still finds and removes
// what a killed save left, by name. Root may do anything, so the saves run in a child with the
// rights of an ordinary user.
TEST_P(ProgramFilesTest, ASaveIntoAFolderThatCannotBeReadSucceeds)
{
    const ScopedSaveCalls road(GetParam());
    const fs::path dropBox = folder / "drop-box";
    fs::create_directory(dropBox);
    const fs::path file = dropBox / "memorel.cfg";
    if (::geteuid() == 0)
    {
        // The test's folder lets others through to it.
        ASSERT_EQ(::chmod(folder.c_str(), 0711), 0);
        ASSERT_EQ(::chown(dropBox.c_str(), childtest::Nobody, childtest::Nobody), 0);
    }
    ASSERT_EQ(::chmod(dropBox.c_str(), 0300), 0);

    enum Step
    {
        AllSaved,
        DroppingRightsFailed,
        FolderReadable,
        NewFileFailed,
        KilledSaveLived,
        ReplaceFailed,
        NewNameFailed,
    };
    const childtest::ChildEnd end = childtest::RunInChild([&] {
        if (!childtest::DropToNobody())
            return DroppingRightsFailed;
        if (::access(dropBox.c_str(), R_OK) == 0)
            return FolderReadable;
        if (!Replaces(file, "first"))
            return NewFileFailed;
        const childtest::ChildEnd killed = childtest::RunInChild([&] {
            common::SaveCalls.ChangeMode = KillTheSave;
            return Replaces(file, "never") ? 0 : 1;
        });
        if (killed.signal != SIGKILL)
            return KilledSaveLived;
        if (!Replaces(file, "second"))
            return ReplaceFailed;
        if (common::CreateFileSafely(dropBox / "default-kept-1.mrl", "kept") != NewFileResult::Created)
            return NewNameFailed;
        return AllSaved;
    });
    ASSERT_EQ(::chmod(dropBox.c_str(), 0700), 0);
    ASSERT_EQ(end.exitCode, AllSaved) << "1: rights kept, 2: folder readable, 3: new file, 4: kill, "
                                         "5: replacing, 6: new name";
    EXPECT_EQ(ReadBytes(file), "second");
    EXPECT_EQ(FolderEntries(dropBox), (std::set<std::string>{"memorel.cfg", "default-kept-1.mrl"}));
}

// The new file must keep the old one's permissions: when that fails, so does the save, and the
// old file stays as it was, modes included.
TEST_P(ProgramFilesTest, AFailedPermissionCopyFailsTheSave)
{
    const ScopedSaveCalls road(GetParam());
    WriteBytes(target, "private");
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    common::SaveCalls.ChangeMode = [](int, unsigned) {
        errno = EPERM;
        return -1;
    };
    EXPECT_EQ(common::ReplaceFileSafely(target, "new"), ReplaceResult::Failed);
    EXPECT_EQ(ReadBytes(target), "private");
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(common::CreateFileSafely(folder / "copy", "x", fs::perms::owner_read), NewFileResult::Failed);
    EXPECT_EQ(FolderEntries(folder), (std::set<std::string>{"vorlane.ini"}));
}

// A new file takes only a free name, with the permissions asked for; anything that has the
// name, or takes it while the file is written, stays as it is.
TEST_P(ProgramFilesTest, ANewFileNeverReplacesWhatHasItsName)
{
    const ScopedSaveCalls road(GetParam());
    const fs::path fresh = folder / "default-kept-1.mrl";
    EXPECT_EQ(common::CreateFileSafely(fresh, "copy", fs::perms::owner_read | fs::perms::owner_write),
              NewFileResult::Created);
    EXPECT_EQ(ReadBytes(fresh), "copy");
    EXPECT_EQ(fs::status(fresh).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(common::CreateFileSafely(fresh, "again"), NewFileResult::NameTaken);
    EXPECT_EQ(ReadBytes(fresh), "copy");

    fs::create_symlink("nowhere", folder / "link.mrl");
    EXPECT_EQ(common::CreateFileSafely(folder / "link.mrl", "x"), NewFileResult::NameTaken);
    EXPECT_FALSE(fs::exists(folder / "nowhere"));

    // Another program takes the name while the file is written.
    static fs::path intruder;
    intruder = folder / "default-kept-2.mrl";
    common::SaveCalls.ChangeMode = [](int fd, unsigned mode) {
        WriteBytes(intruder, "theirs");
        return ::fchmod(fd, mode);
    };
    EXPECT_EQ(common::CreateFileSafely(intruder, "ours", fs::perms::owner_read | fs::perms::owner_write),
              NewFileResult::NameTaken);
    EXPECT_EQ(ReadBytes(intruder), "theirs");
    EXPECT_EQ(FolderEntries(folder),
              (std::set<std::string>{"default-kept-1.mrl", "default-kept-2.mrl", "link.mrl"}));
}

namespace
{

// A lock as NFS takes it: an exclusive flock is a byte-range lock there, which a file open only
// for reading cannot take.
int LockAsOnNfs(int fd, int operation)
{
    if ((operation & LOCK_EX) != 0 && (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY)
    {
        errno = EBADF;
        return -1;
    }
    return ::flock(fd, operation);
}

// The sweep's try at a leftover fails with EBADF, as every try of a sweep that opened the file
// only for reading did on NFS; a save's own lock is taken.
int TriesFailWithBadFile(int fd, int operation)
{
    if ((operation & LOCK_NB) != 0)
    {
        errno = EBADF;
        return -1;
    }
    return ::flock(fd, operation);
}

// A lock server that does not answer: every lock fails with ENOLCK, a save's own included.
int LockWithoutServer(int, int)
{
    errno = ENOLCK;
    return -1;
}

// Counts what a save writes: its data syncs and its unnamed files.
int DataSyncs = 0;
int UnnamedFiles = 0;
int (*OpenUnnamedFileBeforeCount)(const char*) = nullptr;

void CountWrites()
{
    DataSyncs = 0;
    UnnamedFiles = 0;
    OpenUnnamedFileBeforeCount = common::SaveCalls.OpenUnnamedFile;
    common::SaveCalls.SyncData = [](int fd) {
        ++DataSyncs;
        return ::fsync(fd);
    };
    common::SaveCalls.OpenUnnamedFile = [](const char* folder) {
        ++UnnamedFiles;
        return OpenUnnamedFileBeforeCount(folder);
    };
}

} // namespace

// On NFS the sweep must open a leftover for writing to lock it; opened for reading, every lock
// fails, nothing is ever removed, and after eight kills every save of the file fails. Here each
// kill leaves at most its own name, and a clean save leaves only the file.
TEST_P(ProgramFilesTest, LeftoversAreSweptWhereALockNeedsAFileOpenForWriting)
{
    const ScopedSaveCalls road(GetParam());
    common::SaveCalls.Lock = LockAsOnNfs;
    WriteBytes(target, "old");
    for (int kill = 1; kill <= 10; ++kill)
    {
        const childtest::ChildEnd end = childtest::RunInChild([&] {
            common::SaveCalls.ChangeMode = KillTheSave;
            return Replaces(target, "new") ? 0 : 1;
        });
        ASSERT_EQ(end.signal, SIGKILL);
        ASSERT_LE(FolderEntries(folder).size(), 2u) << "kill " << kill;
    }
    ASSERT_TRUE(Replaces(target, "new"));
    EXPECT_EQ(ReadBytes(target), "new");
    EXPECT_EQ(FolderEntries(folder), (std::set<std::string>{"vorlane.ini"}));
}

// A leftover whose lock fails with anything but EWOULDBLOCK may be a live save's: its name is
// left alone and the save takes another. When every name is held so, the save fails before it
// writes anything; once locks work again, the next save sweeps them all.
TEST_P(ProgramFilesTest, ALeftoverThatCannotBeLockedKeepsItsNameForThatSave)
{
    const ScopedSaveCalls road(GetParam());
    const common::SaveFileCalls real = common::SaveCalls;
    WriteBytes(target, "old");
    const auto killOneSave = [&] {
        return childtest::RunInChild([&] {
            // Killed on the named road once its temporary file has its name.
            common::SaveCalls.OpenUnnamedFile = [](const char*) {
                errno = EOPNOTSUPP;
                return -1;
            };
            common::SaveCalls.ChangeMode = KillTheSave;
            return Replaces(target, "never") ? 0 : 1;
        });
    };
    for (const auto failingLock : {TriesFailWithBadFile, LockWithoutServer})
    {
        SCOPED_TRACE(failingLock == LockWithoutServer ? "ENOLCK" : "EBADF");
        common::SaveCalls.Lock = failingLock;
        ASSERT_EQ(killOneSave().signal, SIGKILL);
        ASSERT_TRUE(Replaces(target, "new"));
        EXPECT_EQ(ReadBytes(target), "new");
        EXPECT_EQ(FolderEntries(folder).size(), 2u) << "the leftover is left";

        for (int kill = 2; kill <= 8; ++kill)
            ASSERT_EQ(killOneSave().signal, SIGKILL);
        ASSERT_EQ(FolderEntries(folder).size(), 9u);
        CountWrites();
        EXPECT_EQ(common::ReplaceFileSafely(target, "newer"), ReplaceResult::Failed);
        EXPECT_EQ(DataSyncs + UnnamedFiles, 0) << "nothing is written when no name is free";
        EXPECT_EQ(ReadBytes(target), "new");

        common::SaveCalls = real;
        ASSERT_TRUE(Replaces(target, "swept"));
        EXPECT_EQ(FolderEntries(folder), (std::set<std::string>{"vorlane.ini"}));
    }
}

// Eight copies of a program in the middle of saving one file hold every temporary name: a ninth
// save fails at once, without writing, and the eight finish whole.
TEST_P(ProgramFilesTest, WhenLiveSavesHoldEveryNameASaveFailsBeforeWriting)
{
    const ScopedSaveCalls road(GetParam());
    WriteBytes(target, "old");
    static int ready[2];
    static int go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    pid_t savers[8];
    for (int saver = 0; saver < 8; ++saver)
        savers[saver] = childtest::StartChild([&] {
            ::close(go[1]);
            // Held on the named road once its temporary file has its name and lock.
            common::SaveCalls.OpenUnnamedFile = [](const char*) {
                errno = EOPNOTSUPP;
                return -1;
            };
            common::SaveCalls.ChangeMode = [](int fd, unsigned mode) {
                char nothing = 0;
                if (::write(ready[1], "r", 1) != 1 || ::read(go[0], &nothing, 1) != 0)
                    return -1;
                return ::fchmod(fd, mode);
            };
            return Replaces(target, Version(saver + 1, 1)) ? 0 : 1;
        });
    ::close(ready[1]);
    ::close(go[0]);
    char got[8];
    std::size_t readyCount = 0;
    while (readyCount < sizeof got)
    {
        const ssize_t n = ::read(ready[0], got + readyCount, sizeof got - readyCount);
        ASSERT_GT(n, 0) << readyCount << " savers ready";
        readyCount += static_cast<std::size_t>(n);
    }
    ::close(ready[0]);

    CountWrites();
    EXPECT_EQ(common::ReplaceFileSafely(target, "ninth"), ReplaceResult::Failed);
    EXPECT_EQ(DataSyncs + UnnamedFiles, 0) << "nothing is written when no name is free";
    EXPECT_EQ(ReadBytes(target), "old");

    ::close(go[1]);
    for (const pid_t saver : savers)
        EXPECT_EQ(childtest::EndOfChild(saver)->exitCode, 0);
    EXPECT_TRUE(IsWholeVersion(ReadBytes(target)));
    EXPECT_EQ(FolderEntries(folder), (std::set<std::string>{"vorlane.ini"}));
}

// A data sync that reports an I/O error fails the save: the old file stays whole and the
// temporary file goes.
TEST_P(ProgramFilesTest, AFailedDataSyncFailsTheSave)
{
    const ScopedSaveCalls road(GetParam());
    WriteBytes(target, "old");
    common::SaveCalls.SyncData = [](int) {
        errno = EIO;
        return -1;
    };
    EXPECT_EQ(common::ReplaceFileSafely(target, "new"), ReplaceResult::Failed);
    EXPECT_EQ(ReadBytes(target), "old");
    EXPECT_EQ(common::CreateFileSafely(folder / "copy", "x"), NewFileResult::Failed);
    EXPECT_EQ(FolderEntries(folder), (std::set<std::string>{"vorlane.ini"}));
}

// After the rename or the new name, a folder sync that reports a failed write is told apart from
// a failed save; one that the file system does not offer is no fault. The new file is in place
// in every case.
TEST_P(ProgramFilesTest, AFolderSyncThatFailsAfterTheRenameLeavesTheFileReplaced)
{
    const ScopedSaveCalls road(GetParam());
    struct Case
    {
        int error;
        bool reported;
    };
    const Case cases[] = {{EIO, true}, {ENOSPC, true}, {EDQUOT, true}, {EINVAL, false}, {EROFS, false}};
    static int syncError;
    common::SaveCalls.SyncFolder = [](int) {
        errno = syncError;
        return -1;
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.error);
        syncError = c.error;
        WriteBytes(target, "old");
        const std::string bytes = "new " + std::to_string(c.error);
        EXPECT_EQ(common::ReplaceFileSafely(target, bytes),
                  c.reported ? ReplaceResult::ReplacedFolderUnsynced : ReplaceResult::Replaced);
        EXPECT_EQ(ReadBytes(target), bytes);
        const NewFileResult created =
            c.reported ? NewFileResult::CreatedFolderUnsynced : NewFileResult::Created;
        EXPECT_EQ(common::CreateFileSafely(folder / "made", "made"), created);
        EXPECT_EQ(ReadBytes(folder / "made"), "made");
        EXPECT_EQ(common::LinkFileSafely(target, folder / "linked"), created);
        EXPECT_EQ(ReadBytes(folder / "linked"), bytes);
        EXPECT_EQ(FolderEntries(folder), (std::set<std::string>{"vorlane.ini", "made", "linked"}));
        fs::remove(folder / "made");
        fs::remove(folder / "linked");
    }
}

// Where the file system refuses RENAME_NOREPLACE, a new file gets its name by a hard link, which
// never replaces a file that took the name meanwhile either.
TEST_P(ProgramFilesTest, WithoutANoReplaceRenameANewFileIsLinkedToItsName)
{
    const ScopedSaveCalls road(GetParam());
    common::SaveCalls.RenameNoReplace = [](const char*, const char*) {
        errno = EINVAL;
        return -1;
    };
    const fs::path fresh = folder / "default-kept-1.mrl";
    EXPECT_EQ(common::CreateFileSafely(fresh, "copy", fs::perms::owner_read | fs::perms::owner_write),
              NewFileResult::Created);
    EXPECT_EQ(ReadBytes(fresh), "copy");
    EXPECT_EQ(fs::status(fresh).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    static fs::path intruder;
    intruder = folder / "default-kept-2.mrl";
    common::SaveCalls.Link = [](const char* from, const char* to) {
        WriteBytes(intruder, "theirs");
        return ::link(from, to);
    };
    EXPECT_EQ(common::CreateFileSafely(intruder, "ours"), NewFileResult::NameTaken);
    EXPECT_EQ(ReadBytes(intruder), "theirs");
    EXPECT_EQ(FolderEntries(folder), (std::set<std::string>{"default-kept-1.mrl", "default-kept-2.mrl"}));
}

// A second name for a file needs no read and takes only a free name: through a symbolic link
// it names the link's target; a name that is taken, or anything but a regular file, gives none.
TEST_P(ProgramFilesTest, ASecondNameIsGivenOnlyWhereNothingHasIt)
{
    WriteBytes(target, "mine");
    ASSERT_EQ(::chmod(target.c_str(), 0200), 0);
    EXPECT_EQ(common::LinkFileSafely(target, folder / "kept-1"), NewFileResult::Created);
    EXPECT_TRUE(fs::equivalent(target, folder / "kept-1"));
    EXPECT_EQ(fs::status(folder / "kept-1").permissions(), fs::perms::owner_write);

    EXPECT_EQ(common::LinkFileSafely(target, folder / "kept-1"), NewFileResult::NameTaken);
    fs::create_symlink("vorlane.ini", folder / "link");
    EXPECT_EQ(common::LinkFileSafely(target, folder / "link"), NewFileResult::NameTaken);
    EXPECT_TRUE(fs::is_symlink(folder / "link"));
    EXPECT_EQ(common::LinkFileSafely(folder / "link", folder / "kept-2"), NewFileResult::Created);
    EXPECT_TRUE(fs::equivalent(target, folder / "kept-2"));
    EXPECT_FALSE(fs::is_symlink(folder / "kept-2"));

    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(common::LinkFileSafely(folder / "pipe", folder / "kept-3"), NewFileResult::Failed);
    EXPECT_EQ(common::LinkFileSafely(folder / "missing", folder / "kept-3"), NewFileResult::Failed);
    EXPECT_EQ(FolderEntries(folder),
              (std::set<std::string>{"vorlane.ini", "kept-1", "kept-2", "link", "pipe"}));
}
