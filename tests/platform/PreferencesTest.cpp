// Preference store: values, types, damaged files, unusable folders, and a writer killed mid-write.
#include <fcntl.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "FullDiskVfs.h"
#include "platform/Preferences.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
using platform::MemoryPreferenceStore;
using platform::OpenPreferenceStore;
using platform::PreferenceStore;
using platform_test::LogCapture;
using platform_test::TempDir;

namespace {

// Files in dir whose names start with prefix.
std::vector<std::string> FilesStartingWith(const std::string& dir, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        // Searching back from position 0 can match only at the start, so this is a prefix test
        // that does not scan the rest of the name.
        if (name.rfind(prefix, 0) == 0) out.push_back(name);
    }
    // A directory is listed in no particular order; sorting gives callers a stable one.
    std::sort(out.begin(), out.end());
    return out;
}

// Binary mode keeps the bytes exact for comparisons. A file that cannot be opened reads as an
// empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Replaces the whole file. The stream closes on return, so a store opened next sees all the bytes.
void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Both implementations must answer the same way.
void ExerciseValues(PreferenceStore& s) {
    EXPECT_EQ(s.GetInt("Coins", 7), 7);
    // Asking with a default must not create the key.
    EXPECT_FALSE(s.HasKey("Coins"));
    EXPECT_TRUE(s.SetInt("Coins", 120));
    EXPECT_TRUE(s.HasKey("Coins"));
    EXPECT_EQ(s.GetInt("Coins", 7), 120);
    EXPECT_TRUE(s.SetInt("Coins", -5));
    EXPECT_EQ(s.GetInt("Coins", 7), -5);
    // The smallest 32-bit value shows that sign and full range survive storage.
    EXPECT_TRUE(s.SetInt("Min", std::numeric_limits<std::int32_t>::min()));
    EXPECT_EQ(s.GetInt("Min", 0), std::numeric_limits<std::int32_t>::min());

    EXPECT_TRUE(s.SetFloat("Volume", 0.1f));
    EXPECT_EQ(s.GetFloat("Volume", 1.0f), 0.1f);  // exactly: a float survives the round trip
    EXPECT_TRUE(s.SetFloat("Inf", std::numeric_limits<float>::infinity()));
    EXPECT_EQ(s.GetFloat("Inf", 0), std::numeric_limits<float>::infinity());
    // SQLite turns a bound NaN into NULL, so this value does not come back from a plain REAL
    // column by itself. NaN is unequal to itself, hence isnan and not EXPECT_EQ.
    EXPECT_TRUE(s.SetFloat("NaN", std::nanf("")));
    EXPECT_TRUE(std::isnan(s.GetFloat("NaN", 0)));

    EXPECT_TRUE(s.SetString("Name", "Torvix"));
    EXPECT_EQ(s.GetString("Name", "x"), "Torvix");
    // The explicit length keeps the zero byte after "a", where a plain C string would end. The
    // visible text is 26 characters, so 27 also takes in the literal's closing zero: the string
    // has one zero byte inside and one at its end, and both must survive as key and as value.
    const std::string odd = std::string("a\0b'; DROP TABLE prefs; --", 27);
    EXPECT_TRUE(s.SetString(odd, odd));  // keys are outside input: bound, never spliced
    EXPECT_EQ(s.GetString(odd, ""), odd);
    EXPECT_TRUE(s.SetString("Empty", ""));
    // An empty string is a stored value and must not be taken for a missing key, or the default
    // would come back.
    EXPECT_TRUE(s.HasKey("Empty"));
    EXPECT_EQ(s.GetString("Empty", "default"), "");

    s.DeleteKey("Name");
    EXPECT_FALSE(s.HasKey("Name"));
    EXPECT_EQ(s.GetString("Name", "gone"), "gone");
    // Deleting a key that does not exist is allowed and does nothing.
    s.DeleteKey("never-there");

    // The order of Keys is not part of the contract, so the test searches the list and does not
    // compare it whole.
    const auto keys = s.Keys();
    EXPECT_NE(std::find(keys.begin(), keys.end(), "Coins"), keys.end());
    EXPECT_EQ(std::find(keys.begin(), keys.end(), "Name"), keys.end());

    s.DeleteAll();
    EXPECT_TRUE(s.Keys().empty());
    EXPECT_TRUE(s.Save());
}

// A getter of the wrong type answers the caller's default and does not convert: 4 read as float
// gives -1, not 4. The defaults differ from the stored values so that a conversion would show. At
// the end "Level" holds the string "four" and "Speed" the float 2.5, which the SQLite test checks
// again after a reopen.
void ExerciseWrongType(PreferenceStore& s, LogCapture& log) {
    ASSERT_TRUE(s.SetInt("Level", 4));
    ASSERT_TRUE(s.SetFloat("Speed", 2.5f));
    ASSERT_TRUE(s.SetString("Title", "seven"));
    EXPECT_EQ(s.GetFloat("Level", -1.0f), -1.0f);
    EXPECT_EQ(s.GetString("Level", "def"), "def");
    EXPECT_EQ(s.GetInt("Speed", 9), 9);
    EXPECT_EQ(s.GetInt("Title", 3), 3);
    EXPECT_EQ(s.GetFloat("Title", 0.5f), 0.5f);
    EXPECT_EQ(s.GetInt("Level", 0), 4);  // the stored value is untouched
    EXPECT_TRUE(log.Contains("\"Level\" holds an int, read as float"));
    // One line per key, not one per read: the game reads stored values constantly.
    const auto before = log.Lines().size();
    EXPECT_EQ(s.GetFloat("Level", -1.0f), -1.0f);
    // "Level" was already reported by the first wrong read, so this repeat must add no line.
    EXPECT_EQ(log.Lines().size(), before);
    // Writing another type replaces the type.
    ASSERT_TRUE(s.SetString("Level", "four"));
    EXPECT_EQ(s.GetString("Level", ""), "four");
    // The int is gone for good: reading it now answers the default, not the earlier 4.
    EXPECT_EQ(s.GetInt("Level", -3), -3);
}

}  // namespace

TEST(PlatformPrefsMemory, StoresReadsAndDeletes) {
    MemoryPreferenceStore s;
    ExerciseValues(s);
    // A memory store opened on its own reports persistent, unlike the store that
    // OpenPreferenceStore answers for an unusable folder.
    EXPECT_TRUE(s.Status().persistent);
}

TEST(PlatformPrefsMemory, WrongTypeAnswersDefault) {
    LogCapture log;
    MemoryPreferenceStore s;
    ExerciseWrongType(s, log);
}

TEST(PlatformPrefsSqlite, StoresReadsAndDeletes) {
    LogCapture log;
    TempDir dir;
    auto s = OpenPreferenceStore(dir.path());
    ExerciseValues(*s);
    const auto status = s->Status();
    EXPECT_TRUE(status.persistent);
    // A folder without a store file is a normal first start, so it brings no warning. An existing
    // but empty file is treated differently, see EmptyFileIsReportedAsReset.
    EXPECT_EQ(status.warning, "");
    EXPECT_EQ(status.movedAsidePath, "");
}

TEST(PlatformPrefsSqlite, WrongTypeAnswersDefault) {
    LogCapture log;
    TempDir dir;
    auto s = OpenPreferenceStore(dir.path());
    ExerciseWrongType(*s, log);
    // Closes the first store before the reopen, so the answers below come from the file and show
    // that the type is stored with the value.
    s.reset();
    auto again = OpenPreferenceStore(dir.path());
    EXPECT_EQ(again->GetString("Level", ""), "four");
    EXPECT_EQ(again->GetInt("Speed", 9), 9);
    EXPECT_EQ(again->GetFloat("Speed", 0), 2.5f);
}

TEST(PlatformPrefsSqlite, ValuesSurviveReopenAndUseWal) {
    LogCapture log;
    TempDir dir;
    {
        // The inner scope closes this store before the second one opens the same file.
        auto s = OpenPreferenceStore(dir.path());
        ASSERT_TRUE(s->SetInt("TotalCoins", 900));
        ASSERT_TRUE(s->SetFloat("Music", 0.25f));
        ASSERT_TRUE(s->SetString("ActiveMiniGame", "Torvix"));
        // While open, the write sits in the write-ahead log beside the file.
        EXPECT_TRUE(fs::exists(dir / "preferences.sqlite3-wal"));
    }
    auto s = OpenPreferenceStore(dir.path());
    EXPECT_EQ(s->GetInt("TotalCoins", 0), 900);
    EXPECT_EQ(s->GetFloat("Music", 0), 0.25f);
    EXPECT_EQ(s->GetString("ActiveMiniGame", ""), "Torvix");
    // GetValue gives the value with its type, or nothing for a missing key; std::get would throw
    // if the stored type were not int32.
    const auto v = s->GetValue("TotalCoins");
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(std::get<std::int32_t>(*v), 900);
    EXPECT_FALSE(s->GetValue("missing").has_value());
}

TEST(PlatformPrefsSqlite, GarbageFileIsMovedAsideAndFreshStoreWorks) {
    LogCapture log;
    TempDir dir;
    std::string garbage(8192, '\0');
    // The fixed seed gives the same garbage in each run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (char& c : garbage) c = static_cast<char>(rng());
    WriteAll(dir / "preferences.sqlite3", garbage);

    auto s = OpenPreferenceStore(dir.path());
    const auto status = s->Status();
    EXPECT_TRUE(status.persistent);
    EXPECT_FALSE(status.warning.empty());
    // Stops the test here when nothing was moved, since the next check reads the file at that
    // path.
    ASSERT_FALSE(status.movedAsidePath.empty());
    EXPECT_EQ(ReadAll(status.movedAsidePath), garbage) << "the damaged file is kept as it was";
    const auto aside = FilesStartingWith(dir.path(), "preferences.sqlite3.corrupt-");
    // The stamp is 16 characters: 8 for the date, the T, 6 for the time and the Z.
    ASSERT_EQ(aside.size(), 1u);
    // The name carries a UTC time stamp: preferences.sqlite3.corrupt-YYYYMMDDTHHMMSSZ.
    EXPECT_EQ(aside[0].size(), std::string("preferences.sqlite3.corrupt-").size() + 16) << aside[0];
    EXPECT_TRUE(log.Contains("is damaged")) << log.All();
    EXPECT_TRUE(log.Contains("moved aside")) << log.All();

    EXPECT_EQ(s->GetInt("Coins", 3), 3);
    ASSERT_TRUE(s->SetInt("Coins", 11));
    s.reset();
    auto again = OpenPreferenceStore(dir.path());
    EXPECT_EQ(again->GetInt("Coins", 0), 11);
    // The second open finds the fresh file written by the first, so there is nothing to report.
    EXPECT_EQ(again->Status().movedAsidePath, "") << "a healthy file is not moved again";
}

TEST(PlatformPrefsSqlite, TruncatedFileIsMovedAsideAndFreshStoreWorks) {
    LogCapture log;
    TempDir dir;
    const std::string file = dir / "preferences.sqlite3";
    {
        platform::SqliteStoreOptions fast;
        fast.syncEveryWrite = false;  // only the file's shape matters here
        auto s = OpenPreferenceStore(dir.path(), fast);
        // 2000 values of 100 bytes make about 200 KB of text, well over the 64 KB asked for below,
        // so half the file still spans many pages.
        for (int i = 0; i < 2000; ++i) {
            ASSERT_TRUE(s->SetString("Picture" + std::to_string(i), std::string(100, 'a' + i % 26)));
        }
    }  // closing checkpoints the log into the main file
    // With a log left over, the main file might not hold the data yet, and cutting it would test
    // something else.
    ASSERT_FALSE(fs::exists(file + "-wal"));
    const auto size = fs::file_size(file);
    ASSERT_GT(size, 64u * 1024u);
    // The header stays whole but describes more pages than the file now has, which is different
    // damage from a bad header.
    fs::resize_file(file, size / 2);

    auto s = OpenPreferenceStore(dir.path());
    const auto status = s->Status();
    EXPECT_TRUE(status.persistent);
    ASSERT_FALSE(status.movedAsidePath.empty()) << log.All();
    // The damaged file keeps its cut length: it is renamed as found, not repaired first.
    EXPECT_EQ(fs::file_size(status.movedAsidePath), size / 2);
    EXPECT_EQ(FilesStartingWith(dir.path(), "preferences.sqlite3.corrupt-").size(), 1u);
    // Nothing is salvaged from the damaged file; the new store starts empty.
    EXPECT_FALSE(s->HasKey("Picture1"));
    ASSERT_TRUE(s->SetInt("Coins", 5));
    s.reset();
    EXPECT_EQ(OpenPreferenceStore(dir.path())->GetInt("Coins", 0), 5);
}

TEST(PlatformPrefsSqlite, FileCutInsideTheHeaderIsMovedAside) {
    LogCapture log;
    TempDir dir;
    { ASSERT_TRUE(OpenPreferenceStore(dir.path())->SetInt("Coins", 1)); }
    // An SQLite header is 100 bytes long, so at 60 even the header is incomplete.
    fs::resize_file(dir / "preferences.sqlite3", 60);
    auto s = OpenPreferenceStore(dir.path());
    EXPECT_FALSE(s->Status().movedAsidePath.empty()) << log.All();
    EXPECT_TRUE(s->Status().persistent);
    EXPECT_TRUE(s->SetInt("Coins", 2));
}

TEST(PlatformPrefsSqlite, DamagedFileMovedTwiceGetsTwoNames) {
    LogCapture log;
    TempDir dir;
    // Both rounds can fall within the same second, where the time stamp alone would give the same
    // name. The second move must not overwrite the first file.
    for (int round = 0; round < 2; ++round) {
        WriteAll(dir / "preferences.sqlite3",
                 "this is not a database, round " + std::to_string(round) + std::string(600, 'x'));
        auto s = OpenPreferenceStore(dir.path());
        EXPECT_FALSE(s->Status().movedAsidePath.empty());
    }
    EXPECT_EQ(FilesStartingWith(dir.path(), "preferences.sqlite3.corrupt-").size(), 2u);
}

TEST(PlatformPrefsSqlite, UnusableFolderFallsBackToMemoryWithWarning) {
    LogCapture log;
    TempDir dir;
    // Root can write anywhere, but nobody can make a folder under a regular file.
    WriteAll(dir / "not-a-folder", "x");
    // The parent of this path is a regular file, so creating the folder fails for every user, root
    // included.
    const std::string dataDir = dir / "not-a-folder/data";

    auto s = OpenPreferenceStore(dataDir);
    const auto status = s->Status();
    EXPECT_FALSE(status.persistent);
    EXPECT_NE(status.warning.find("cannot be saved"), std::string::npos) << status.warning;
    EXPECT_TRUE(log.Contains("cannot create folder")) << log.All();
    // The game goes on: values hold for this run, and each write says it did not reach a disk.
    EXPECT_FALSE(s->SetInt("Coins", 40));
    // The false answer speaks of the disk only; the value itself is kept and readable.
    EXPECT_EQ(s->GetInt("Coins", 0), 40);
    EXPECT_FALSE(s->Save()) << "nothing reaches a disk";
}

TEST(PlatformPrefsSqlite, StorePathThatCannotBeOpenedIsNotMovedAside) {
    LogCapture log;
    TempDir dir;
    // A folder where the file should be: not damage, so nothing is renamed.
    fs::create_directory(dir / "preferences.sqlite3");
    auto s = OpenPreferenceStore(dir.path());
    EXPECT_FALSE(s->Status().persistent);
    EXPECT_FALSE(s->Status().warning.empty());
    EXPECT_EQ(s->Status().movedAsidePath, "");
    // The folder must still be there under its own name, since a path that cannot be opened says
    // nothing about damage.
    EXPECT_TRUE(fs::is_directory(dir / "preferences.sqlite3"));
    EXPECT_FALSE(s->SetString("Name", "kept in memory"));
    EXPECT_EQ(s->GetString("Name", ""), "kept in memory");
}

TEST(PlatformPrefsSqlite, WriteFailureMidRunKeepsValuesInMemory) {
    LogCapture log;
    TempDir dir;
    platform::SqliteStoreOptions retryAtOnce;
    // Zero lets the very next write try the disk again, so the test need not wait for the retry
    // interval.
    retryAtOnce.retrySeconds = 0;
    auto s = OpenPreferenceStore(dir.path(), retryAtOnce);
    ASSERT_TRUE(s->SetInt("TotalCoins", 250));
    ASSERT_TRUE(s->SetString("ActiveMiniGame", "Torvix"));
    // The player (or a cleaner) deletes the data folder while the game runs.
    fs::remove_all(dir.path());
    // On a POSIX system an open file stays writable after its name is gone, so a write could seem
    // to succeed and be lost. The store has to notice the missing file and answer false.
    EXPECT_FALSE(s->SetInt("TotalCoins", 300));
    const auto status = s->Status();
    EXPECT_FALSE(status.persistent);
    EXPECT_NE(status.warning.find("can no longer be saved"), std::string::npos) << status.warning;
    EXPECT_TRUE(log.Contains("was removed or replaced")) << log.All();
    // What was stored before is still answered, and the failed write is kept.
    EXPECT_EQ(s->GetString("ActiveMiniGame", ""), "Torvix");
    // The newer 300 wins over the 250 that had reached the disk.
    EXPECT_EQ(s->GetInt("TotalCoins", 0), 300);
    // The next write makes the folder again and writes every kept value back.
    EXPECT_TRUE(s->SetInt("Level", 3));
    // A successful retry ends the failed state: persistent is true again and the warning is
    // cleared.
    EXPECT_TRUE(s->Status().persistent);
    EXPECT_EQ(s->Status().warning, "");
    s.reset();
    auto again = OpenPreferenceStore(dir.path());
    // This 300 was refused when it was set, so finding it in the file shows that the retry wrote
    // the kept values and not just "Level".
    EXPECT_EQ(again->GetInt("TotalCoins", 0), 300);
    EXPECT_EQ(again->GetString("ActiveMiniGame", ""), "Torvix");
    EXPECT_EQ(again->GetInt("Level", 0), 3);
}

TEST(PlatformPrefsSqlite, FullStoreGoesOnInMemory) {
    LogCapture log;
    TempDir dir;
    platform::SqliteStoreOptions small;
    // 200 strings of 1000 bytes are about three times this cap of 65536, so the loop below has to
    // reach it.
    small.maxBytes = 64 * 1024;
    small.syncEveryWrite = false;
    auto s = OpenPreferenceStore(dir.path(), small);
    ASSERT_TRUE(s->SetInt("TotalCoins", 250));
    int stored = 0;
    bool failed = false;
    // Stops at the first refused write. Keys count from 0, so stored is also the index of the
    // refused one: if Picture0 to Picture40 fit, stored is 41 and Picture41 failed.
    for (int i = 0; i < 200 && !failed; ++i) {
        failed = !s->SetString("Picture" + std::to_string(i), std::string(1000, 'p'));
        if (!failed) ++stored;
    }
    ASSERT_TRUE(failed) << "the cap was never reached";
    // Shows that the cap leaves room for real use and that the first failure is not an early one.
    EXPECT_GT(stored, 10);
    EXPECT_FALSE(s->Status().persistent);
    EXPECT_NE(s->Status().warning.find("can no longer be saved"), std::string::npos);
    EXPECT_TRUE(log.Contains("cannot save \"Picture" + std::to_string(stored) + "\"")) << log.All();
    // Everything stored before, and the value that failed, are still answered.
    EXPECT_EQ(s->GetInt("TotalCoins", 0), 250);
    EXPECT_EQ(s->GetString("Picture0", ""), std::string(1000, 'p'));
    EXPECT_EQ(s->GetString("Picture" + std::to_string(stored), ""), std::string(1000, 'p'));
    // Still over the cap: the retry fails too, and says so.
    EXPECT_FALSE(s->SetInt("Level", 3));
    EXPECT_EQ(s->GetInt("Level", 0), 3);
    // unsaved says that values are held in memory that the file does not have.
    EXPECT_TRUE(s->Status().unsaved);
    s.reset();
    // The file itself stays healthy: the next run opens it with what reached it.
    auto again = OpenPreferenceStore(dir.path());
    EXPECT_TRUE(again->Status().persistent);
    // Reaching the cap must not harm what was written earlier.
    EXPECT_EQ(again->GetInt("TotalCoins", 0), 250);
    EXPECT_EQ(again->Status().movedAsidePath, "");
}

// Runs `check` as a user who may not write what root may: in a child that drops to "nobody" when the
// tests run as root. Answers what went wrong ("" when nothing did).
std::string AsUnprivileged(const std::function<std::string()>& check) {
    // Without root rights the file modes already apply, so the check runs in this process and
    // needs no child.
    if (::geteuid() != 0) return check();
    int fds[2];
    if (::pipe(fds) != 0) return "pipe failed";
    const pid_t pid = ::fork();
    if (pid < 0) return "fork failed";
    if (pid == 0) {
        ::close(fds[0]);
        // Stays the answer when either call below fails, so a check that could not run is reported
        // as a problem.
        std::string result = "cannot drop to nobody";
        // The group has to change first: once the user is no longer root, setgid would be refused.
        // Being a child, it can give up its rights for good while the test process keeps them.
        if (::setgid(65534) == 0 && ::setuid(65534) == 0) result = check();
        // The text goes back through the pipe because the child shares no memory with the parent.
        // _exit then ends it without running destructors or exit handlers, which would otherwise
        // act on the parent's temporary folder and test output.
        const ssize_t n = ::write(fds[1], result.data(), result.size());
        ::_exit(n == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    ::close(fds[1]);
    // The parent has closed its own write end, so the read loop ends when the child exits and the
    // last writer is gone.
    std::string out;
    char buf[512];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child that crashed may have written nothing, which would look like success; the added text
    // keeps the answer from being empty.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out += " (the child failed)";
    return out;
}

TEST(PlatformPrefsSqlite, ReadOnlyStoreShowsSavedProgressAndRefusesWrites) {
    LogCapture log;
    TempDir dir;
    const std::string file = dir / "preferences.sqlite3";
    {
        auto s = OpenPreferenceStore(dir.path());
        ASSERT_TRUE(s->SetInt("TotalCoins", 999));
        ASSERT_TRUE(s->SetString("ActiveMiniGame", "Torvix"));
    }
    // Taken after the store has closed, so the comparison at the end covers the finished file.
    const std::string before = ReadAll(file);
    // Readable by everyone, writable by nobody (root aside, hence the unprivileged child).
    ::chmod(dir.path().c_str(), 0555);
    ::chmod(file.c_str(), 0444);
    // Problems are gathered as text because an EXPECT failing in a forked child would not be
    // counted by the parent's test run.
    const std::string problems = AsUnprivileged([&] {
        std::string bad;
        auto s = OpenPreferenceStore(dir.path());
        const auto status = s->Status();
        // The default 10 differs from the saved 999, so an unreadable store cannot pass.
        if (s->GetInt("TotalCoins", 10) != 999) bad += "saved coins not shown; ";
        if (s->GetString("ActiveMiniGame", "") != "Torvix") bad += "saved string not shown; ";
        if (status.persistent || !status.readOnly) bad += "status does not say read-only; ";
        if (status.warning.find("progress cannot be saved") == std::string::npos)
            bad += "warning \"" + status.warning + "\"; ";
        if (s->SetInt("TotalCoins", 5)) bad += "a write that cannot reach the disk answered true; ";
        // A refused write still counts for the running game, as it does in the memory fallback.
        if (s->GetInt("TotalCoins", 0) != 5) bad += "the run lost its own write; ";
        return bad;
    });
    ::chmod(dir.path().c_str(), 0755);
    ::chmod(file.c_str(), 0644);
    EXPECT_EQ(problems, "");
    EXPECT_EQ(ReadAll(file), before) << "a read-only store is not changed";
    // Missing write permission is not damage, so no file may be moved aside.
    EXPECT_EQ(FilesStartingWith(dir.path(), "preferences.sqlite3.corrupt-").size(), 0u);
}

TEST(PlatformPrefsSqlite, FullDiskFailsWritesAndWritesThemBackOnceThereIsRoom) {
    LogCapture log;
    TempDir dir;
    // Has to come before the open, because SQLite looks up the VFS by name at that moment.
    platform_test::FullDiskVfs::Register();
    platform::SqliteStoreOptions full;
    full.vfs = platform_test::FullDiskVfs::kName;
    full.syncEveryWrite = false;
    // Each write tries the disk again, so the effect of SetFull shows at the next call.
    full.retrySeconds = 0;
    auto s = OpenPreferenceStore(dir.path(), full);
    ASSERT_TRUE(s->Status().persistent);
    ASSERT_TRUE(s->SetInt("TotalCoins", 777));
    ASSERT_TRUE(s->SetString("Name", "kept"));

    platform_test::FullDiskVfs::SetFull(true);
    EXPECT_FALSE(s->SetInt("TotalCoins", 999)) << "a write the disk did not take is not acknowledged";
    EXPECT_FALSE(s->SetInt("currLevel", 4)) << "nor is any later one while the disk is full";
    // DeleteKey is called while the disk is full so that the pending work holds a removal as well
    // as two values.
    s->DeleteKey("Name");
    auto status = s->Status();
    EXPECT_FALSE(status.persistent);
    EXPECT_TRUE(status.unsaved);
    EXPECT_NE(status.warning.find("can no longer be saved"), std::string::npos) << status.warning;
    // The file still has 777 at this point.
    EXPECT_EQ(s->GetInt("TotalCoins", 0), 999) << "the run answers its own values";
    EXPECT_FALSE(s->Save());

    platform_test::FullDiskVfs::SetFull(false);
    // One successful write carries the backlog with it: TotalCoins 999, currLevel 4 and the
    // removal of "Name".
    EXPECT_TRUE(s->SetInt("PlayCount", 2)) << "room again: the write and everything pending reach the disk";
    status = s->Status();
    EXPECT_TRUE(status.persistent);
    EXPECT_FALSE(status.unsaved);
    EXPECT_EQ(status.warning, "");
    EXPECT_TRUE(log.Contains("wrote back")) << log.All();
    s.reset();

    // Opened without the test VFS, so these values are read through the default one from the real
    // file.
    auto again = OpenPreferenceStore(dir.path());
    EXPECT_EQ(again->GetInt("TotalCoins", 0), 999);
    EXPECT_EQ(again->GetInt("currLevel", 0), 4);
    EXPECT_EQ(again->GetInt("PlayCount", 0), 2);
    EXPECT_FALSE(again->HasKey("Name")) << "a delete made while the disk was full is kept too";
    again.reset();

    // Room comes back only as the game closes: the kept values get one last try then.
    full.retrySeconds = 3600;
    s = OpenPreferenceStore(dir.path(), full);
    platform_test::FullDiskVfs::SetFull(true);
    EXPECT_FALSE(s->SetInt("TotalCoins", 1234));
    // The switch is shared by the process, so it must be off before the store closes, or the last
    // try would fail too.
    platform_test::FullDiskVfs::SetFull(false);
    EXPECT_FALSE(s->SetInt("currLevel", 5)) << "within the retry interval the disk is not tried";
    // Closing writes both kept values, the 1234 refused by the full disk and the 5 that was never
    // tried.
    s.reset();
    again = OpenPreferenceStore(dir.path());
    EXPECT_EQ(again->GetInt("TotalCoins", 0), 1234);
    EXPECT_EQ(again->GetInt("currLevel", 0), 5);
}

// A healthy SQLite file of another layout is not ours: it is moved aside byte for byte, before any
// journal switch or table creation could change it.
TEST(PlatformPrefsSqlite, ForeignLayoutIsMovedAsideUntouched) {
    // Three ways to be foreign: no prefs table, a prefs table with other columns, and a keyed
    // prefs table with a second table beside it. A check for the table name alone would accept the
    // last two.
    const char* layouts[] = {
        "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);",
        "CREATE TABLE prefs (k TEXT, v); INSERT INTO prefs VALUES ('Coins', 5);",
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
        "CREATE TABLE extra (x);",
    };
    for (const char* layout : layouts) {
        // Names the layout in the message when a check inside the loop fails.
        SCOPED_TRACE(layout);
        LogCapture log;
        TempDir dir;
        const std::string file = dir / "preferences.sqlite3";
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, layout, nullptr, nullptr, nullptr), SQLITE_OK);
        // Closing first makes the file complete before its bytes are read for the comparison.
        sqlite3_close(db);
        const std::string original = ReadAll(file);

        auto s = OpenPreferenceStore(dir.path());
        const auto status = s->Status();
        ASSERT_FALSE(status.movedAsidePath.empty()) << log.All();
        // Compares every byte, so even a changed header field would show.
        EXPECT_EQ(ReadAll(status.movedAsidePath), original);
        EXPECT_EQ(status.warning, "Saved progress was damaged and has been reset.");
        EXPECT_TRUE(status.persistent);
        EXPECT_TRUE(s->SetInt("Coins", 3));
        EXPECT_TRUE(log.Contains("not a preference store")) << log.All();
    }
}

TEST(PlatformPrefsSqlite, EmptyFileIsReportedAsReset) {
    LogCapture log;
    TempDir dir;
    // SQLite itself accepts a file of zero bytes as a new, empty database, so the store has to
    // spot this case on its own.
    WriteAll(dir / "preferences.sqlite3", "");
    auto s = OpenPreferenceStore(dir.path());
    const auto status = s->Status();
    EXPECT_EQ(status.warning, "Saved progress was damaged and has been reset.");
    EXPECT_FALSE(status.movedAsidePath.empty());
    EXPECT_TRUE(status.persistent);
    EXPECT_TRUE(s->SetInt("Coins", 1));
}

// A writer child sets key i = i and reports each acknowledged i over a pipe;
// the parent kills it with SIGKILL at a random moment, reopens the store and
// finds every acknowledged value. The next writer goes on in the same file, so
// each round also opens a store whose writer was killed.
TEST(PlatformPrefsDurability, KilledWriterLosesNoAcknowledgedValue) {
    LogCapture log;
    TempDir dir;
    std::random_device rd;
    // The seed is random, to vary the kill moments between runs, and is shown on failure so that
    // the same delays can be drawn again.
    const unsigned seed = rd();
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> killAfterMicros(0, 25000);
    SCOPED_TRACE("seed " + std::to_string(seed));

    // Grows over all rounds, so later rounds also check that earlier values survived further kills
    // and reopens.
    std::set<int> acknowledged;
    // First key for the next writer, one past the highest acknowledged. If a writer stored k42 but
    // died before reporting it, next stays 42 and the following writer simply sets k42 to 42
    // again.
    int next = 0;
    int rounds = 0;
    int roundsWithWrites = 0;
    // Ends the test after 60 rounds or about 2.5 seconds, whichever comes first.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(2500);
    while (rounds < 60 && std::chrono::steady_clock::now() < deadline) {
        ++rounds;
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            platform::SetLogSink([](int, const std::string&) {});
            auto store = OpenPreferenceStore(dir.path());
            // The exit codes 3, 4 and 5 tell which step failed; the parent shows the status when a
            // writer ends by itself.
            if (!store->Status().persistent) ::_exit(3);
            for (int i = next;; ++i) {
                // The report follows only after SetInt has answered true, so a number in the pipe
                // is a promise that the value is stored.
                if (!store->SetInt("k" + std::to_string(i), i)) ::_exit(4);
                const std::int32_t ack = i;
                // Four bytes are well below the size up to which POSIX pipe writes are atomic, so
                // a kill cannot leave half a number behind.
                if (::write(fds[1], &ack, sizeof ack) != sizeof ack) ::_exit(5);
            }
        }
        ::close(fds[1]);
        // A failed assertion below must not leave a writer running.
        struct Reaper {
            // A pid of 0 means that the child has already been waited for.
            pid_t pid;
            ~Reaper() {
                if (pid > 0) {
                    ::kill(pid, SIGKILL);
                    ::waitpid(pid, nullptr, 0);
                }
            }
        } reaper{pid};
        std::int32_t ack = 0;
        int thisRound = 0;
        auto take = [&] {
            acknowledged.insert(ack);
            // After an acknowledged 41 the next writer starts at 42.
            next = std::max(next, ack + 1);
            ++thisRound;
        };
        // One round in four is killed at a random moment from its start (often
        // while it opens the store); the others at a random moment after their
        // first acknowledged write, so a loaded machine still tests writes.
        if (rounds % 4 != 0) {
            // The limit of 2000 ms keeps the parent from blocking in read when the writer reports
            // nothing.
            pollfd p{fds[0], POLLIN, 0};
            if (::poll(&p, 1, 2000) > 0 && ::read(fds[0], &ack, sizeof ack) == sizeof ack) take();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicros(rng)));
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // Once waited for, the pid may be given to another process, so the Reaper must not signal
        // it.
        reaper.pid = 0;
        // A kill also succeeds on a child that has exited but was not yet waited for, so the
        // status has to show that SIGKILL was what ended it.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended by itself, status " << status;
        // Every acknowledgement written before the kill is still in the pipe.
        while (::read(fds[0], &ack, sizeof ack) == sizeof ack) take();
        ::close(fds[0]);
        // Counted to show at the end that the kills really hit writers at work.
        if (thisRound > 0) ++roundsWithWrites;

        auto store = OpenPreferenceStore(dir.path());
        ASSERT_TRUE(store->Status().persistent) << store->Status().warning;
        ASSERT_EQ(store->Status().movedAsidePath, "") << "a killed writer must not leave a damaged file";
        // A value that was stored but not reported may or may not be there, so only reported keys
        // are checked.
        for (int i : acknowledged) {
            std::string key = "k";
            key += std::to_string(i);
            ASSERT_EQ(store->GetInt(key, -1), i) << "acknowledged key " << key << " lost";
        }
    }
    RecordProperty("rounds", rounds);
    RecordProperty("acknowledged", static_cast<int>(acknowledged.size()));
    EXPECT_GE(rounds, 10);
    // Three rounds in four wait for a first write, 45 of 60, so half is a floor that a slow
    // machine should still reach.
    EXPECT_GE(roundsWithWrites, rounds / 2) << "the writer rarely got to write; the test proves little";
    EXPECT_FALSE(log.Contains("damaged")) << log.All();
}
