// Analytics events in the JSON-lines file, the consent switch, and crash reports.
#include <signal.h>
#include <sys/mman.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "platform/Analytics.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
using platform::AnalyticsParam;
using platform::FileAnalytics;
using platform::MemoryAnalytics;
using platform::SignalCrashReporter;
using platform_test::LogCapture;
using platform_test::TempDir;

namespace {

// A missing file gives an empty list. A line that is not complete JSON makes parse throw, so a
// torn or run-together line fails the calling test.
std::vector<nlohmann::json> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<nlohmann::json> out;
    std::string line;
    while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
    return out;
}

// Returns an empty string when the file is missing, so a report that was never written shows up as
// a failed search for its text.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void LogThreeEvents(platform::Analytics& a) {
    a.LogEvent("screw_start", {{"id_level", 1}, {"booster_count", "(2.00, 0.00, -1.00)"}, {"play_count", 1}});
    a.LogEvent("screw_fail",
               {{"id_level", 5}, {"level_time", "00:59"}, {"level_action", 12}, {"play_count", 3}});
    // The last value is 2 to the power 40, 1099511627776, which does not fit in 32 bits and would
    // reveal a narrowing on the way to the file. It is shifted as int64 because shifting a plain
    // int that far is undefined.
    a.LogEvent("gameplay_booster", {{"id_level", 10},
                                    {"id_booster", 3},
                                    {"level_time", "10:00"},
                                    {"play_count", std::int64_t{1} << 40}});
}

// Parameters are [name, value] pairs in an array because their order counts: a JSON object in this
// library sorts its keys. There is no time field, so the text can be compared with Events() as it
// stands.
const char* kThreeEvents = R"json([
  {"event":"screw_start","params":[["id_level",1],["booster_count","(2.00, 0.00, -1.00)"],["play_count",1]]},
  {"event":"screw_fail","params":[["id_level",5],["level_time","00:59"],["level_action",12],["play_count",3]]},
  {"event":"gameplay_booster","params":[["id_level",10],["id_booster",3],["level_time","10:00"],["play_count",1099511627776]]}
])json";

}  // namespace

TEST(PlatformAnalyticsFile, ThreeEventsAreWrittenInOrderWithTheirValues) {
    LogCapture log;
    TempDir dir;
    FileAnalytics a(dir.path());
    a.SetCollectionEnabled(true);
    LogThreeEvents(a);

    // Read while the FileAnalytics object is still alive, so each event has to reach the file by
    // the time LogEvent returns, not when the object is destroyed. A crash would otherwise lose
    // the last events.
    const auto lines = ReadLines(dir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    const auto expected = nlohmann::json::parse(kThreeEvents);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i]["event"], expected[i]["event"]);
        EXPECT_EQ(lines[i]["params"], expected[i]["params"]) << lines[i].dump();
        // The time differs from run to run, so only its type is checked, and the lines are
        // compared field by field and not as a whole.
        EXPECT_TRUE(lines[i]["time"].is_string());
    }
    // Integers stay integers, texts stay texts.
    EXPECT_TRUE(lines[0]["params"][0][1].is_number_integer());
    EXPECT_TRUE(lines[0]["params"][1][1].is_string());
    EXPECT_EQ(a.Events(), expected) << "the run's listing has the same events, without times";
}

TEST(PlatformAnalyticsFile, ALaterRunAppendsAndListsOnlyItsOwnEvents) {
    LogCapture log;
    TempDir dir;
    {
        FileAnalytics a(dir.path());
        a.SetCollectionEnabled(true);
        LogThreeEvents(a);
    }
    FileAnalytics b(dir.path());
    b.SetCollectionEnabled(true);
    b.LogEvent("Image_Start", {{"image_no", 4}, {"hint_count", 2}, {"PaintBucket_count", 0}});
    // Three lines from the first object plus one from the second. Opening the file again must
    // append and not truncate.
    EXPECT_EQ(ReadLines(dir / "analytics.jsonl").size(), 4u);
    ASSERT_EQ(b.Events().size(), 1u);
    EXPECT_EQ(b.Events()[0]["event"], "Image_Start");
}

TEST(PlatformAnalyticsFile, CollectionOffWritesAndListsNothing) {
    LogCapture log;
    TempDir dir;
    FileAnalytics a(dir.path());
    EXPECT_FALSE(a.CollectionEnabled()) << "off until the game's start-up switches it on";
    LogThreeEvents(a);
    // With collection off the file is not even created. The three events are counted as dropped
    // and are not kept for later.
    EXPECT_FALSE(fs::exists(dir / "analytics.jsonl"));
    EXPECT_TRUE(a.Events().empty());
    EXPECT_EQ(a.DroppedCount(), 3u);

    a.SetCollectionEnabled(true);
    a.LogEvent("Age", {{"AgeRange", 3}});
    a.SetCollectionEnabled(false);
    a.LogEvent("Age", {{"AgeRange", 4}});
    // Only the event logged between the two switches survives, the one with AgeRange 3. Turning
    // collection off again takes effect for the very next event and keeps what was already
    // recorded.
    ASSERT_EQ(ReadLines(dir / "analytics.jsonl").size(), 1u);
    EXPECT_EQ(a.Events().size(), 1u);
    EXPECT_EQ(a.Events()[0]["params"][0][1], 3);
}

TEST(PlatformAnalyticsFile, BrokenTextIsReplacedNotThrown) {
    LogCapture log;
    TempDir dir;
    FileAnalytics a(dir.path());
    a.SetCollectionEnabled(true);
    // The byte 0xff never occurs in UTF-8. 0xc3 opens a two-byte sequence, but "(" cannot continue
    // it, so only 0xc3 is replaced and "(" stays. The JSON library throws on such text by default.
    // The newline must be escaped, or the event would split into two lines.
    a.LogEvent("odd\xff", {{"text", std::string("a\xc3(b\"\n", 6)}});
    const auto lines = ReadLines(dir / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character.
    EXPECT_EQ(lines[0]["event"], "odd\xEF\xBF\xBD");
    EXPECT_EQ(lines[0]["params"][0][1], "a\xEF\xBF\xBD(b\"\n");
}

TEST(PlatformAnalyticsFile, UnwritableFolderKeepsListingAndSaysSo) {
    LogCapture log;
    TempDir dir;
    // A regular file stands where a folder is needed, so the data folder cannot be created. Unlike
    // permission bits, this also holds when the tests run as root.
    std::ofstream(dir / "file") << "x";
    FileAnalytics a(dir / "file/data");
    EXPECT_FALSE(a.CheckDependencies().available);
    a.SetCollectionEnabled(true);
    a.LogEvent("Age", {{"AgeRange", 1}});
    a.LogEvent("Age", {{"AgeRange", 2}});
    // Losing the file does not lose the events: the in-memory listing goes on, and the failure is
    // reported in the log instead of being thrown.
    EXPECT_EQ(a.Events().size(), 2u);
    EXPECT_TRUE(log.Contains("analytics: cannot write")) << log.All();
}

TEST(PlatformAnalyticsMemory, ListsLikeTheFileOne) {
    MemoryAnalytics a;
    LogThreeEvents(a);
    // The memory version obeys the same switch, so the first three events are gone and the
    // comparison below sees only the second three.
    EXPECT_TRUE(a.Events().empty());
    a.SetCollectionEnabled(true);
    LogThreeEvents(a);
    EXPECT_EQ(a.Events(), nlohmann::json::parse(kThreeEvents));
    EXPECT_TRUE(a.CheckDependencies().available);
    a.SetDependencies({false, "missing"});
    EXPECT_EQ(a.CheckDependencies().status, "missing");
}

// ---------------------------------------------------------------- crash reports

namespace {

// In a death-test child: start the reporter, then crash.
// An exception that leaves a thread's function ends in std::terminate.
void ThrowUncaught() {
    // The separate thread is needed because the test framework may catch an exception thrown in
    // the test's own thread, and then nothing would terminate. The join never returns normally:
    // the process aborts while it waits.
    std::thread([] { throw std::runtime_error("level file 7 has no plates"); }).join();
}

// Runs in the forked child only. The empty log sink keeps the child quiet. The exit with 99 is
// reached only if raise returns, which means the signal was swallowed, and the parent then sees an
// exit code instead of a death by signal.
[[noreturn]] void CrashWith(const std::string& dataDir, int sig) {
    platform::SetLogSink([](int, const std::string&) {});
    SignalCrashReporter reporter(dataDir);
    reporter.Start();
    std::raise(sig);
    std::_Exit(99);
}

}  // namespace

class PlatformCrashReports : public ::testing::Test {
protected:
    // The fast style forks without running the test program again, so the child shares the folder
    // path and the mapped page that the parent set up before the fork. A re-run child could get
    // different ones.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "fast"); }
};

TEST_F(PlatformCrashReports, FatalSignalWritesAReportAndReRaises) {
    const std::pair<int, const char*> signals[] = {{SIGSEGV, "SIGSEGV"},
                                                   {SIGABRT, "SIGABRT"},
                                                   {SIGFPE, "SIGFPE"},
                                                   {SIGILL, "SIGILL"},
                                                   {SIGBUS, "SIGBUS"}};
    for (const auto& [sig, name] : signals) {
        // A new folder for each signal, so a report left by the previous round cannot satisfy the
        // checks of this one.
        TempDir dir;
        // The process must still die of the original signal after the report is written. That way
        // the shell or a parent process sees a real crash and not a normal exit.
        EXPECT_EXIT(CrashWith(dir.path(), sig), ::testing::KilledBySignal(sig), "") << "signal " << sig;
        const std::string report = ReadAll(dir / SignalCrashReporter::kReportName);
        EXPECT_NE(report.find("Torvix Puzzles crash report"), std::string::npos) << report;
        EXPECT_NE(report.find(std::string("signal: ") + name), std::string::npos) << report;
        EXPECT_NE(report.find("backtrace:"), std::string::npos);
        EXPECT_NE(report.find("pid: "), std::string::npos);
    }
}

TEST_F(PlatformCrashReports, RealInvalidAccessIsReported) {
    TempDir dir;
    // A page nobody may touch: writing to it is a real fault (not a null
    // pointer, which the sanitizers would catch before the hardware does).
    void* page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(page, MAP_FAILED);
    // The page is mapped before the fork, so the child faults at the same address that the parent
    // looks for in the report. The write goes through a volatile pointer so that the compiler
    // cannot drop it.
    EXPECT_EXIT(
        {
            platform::SetLogSink([](int, const std::string&) {});
            SignalCrashReporter reporter(dir.path());
            reporter.Start();
            *static_cast<volatile int*>(page) = 1;
            std::_Exit(99);
        },
        ::testing::KilledBySignal(SIGSEGV), "");
    const std::string report = ReadAll(dir / SignalCrashReporter::kReportName);
    EXPECT_NE(report.find("SIGSEGV"), std::string::npos) << report;
    char address[32];
    // Lower-case hex without padding. The newline is part of the search text, so a longer address
    // that merely starts with the same digits does not match.
    std::snprintf(address, sizeof address, "address: 0x%lx\n", reinterpret_cast<unsigned long>(page));
    EXPECT_NE(report.find(address), std::string::npos) << report;
    ::munmap(page, 4096);
}

TEST_F(PlatformCrashReports, UncaughtExceptionIsReportedWithItsMessage) {
    TempDir dir;
    EXPECT_EXIT(
        {
            platform::SetLogSink([](int, const std::string&) {});
            SignalCrashReporter reporter(dir.path());
            reporter.Start();
            ThrowUncaught();
        },
        ::testing::KilledBySignal(SIGABRT), "");
    const std::string report = ReadAll(dir / SignalCrashReporter::kReportName);
    EXPECT_NE(report.find("uncaught exception: level file 7 has no plates"), std::string::npos) << report;
}

// What the second child finds cannot be handed back in variables, since it is a separate process.
// It reports through its exit code: 0 if the previous report had the right text and the new name,
// 1 if not.
TEST_F(PlatformCrashReports, NextStartLogsTheReportOnceAndRenamesIt) {
    LogCapture log;
    TempDir dir;
    EXPECT_EXIT(CrashWith(dir.path(), SIGSEGV), ::testing::KilledBySignal(SIGSEGV), "");
    ASSERT_TRUE(fs::exists(dir / SignalCrashReporter::kReportName));

    // The next start, in a child too so the test process keeps its own handlers.
    EXPECT_EXIT(
        {
            platform::SetLogSink([](int, const std::string&) {});
            SignalCrashReporter reporter(dir.path());
            reporter.Start();
            const auto previous = reporter.PreviousReport();
            const bool ok = previous && previous->text.find("SIGSEGV") != std::string::npos &&
                            previous->path.find("crash-report-") != std::string::npos;
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(fs::exists(dir / SignalCrashReporter::kReportName)) << "renamed so it is reported once";
    int renamed = 0;
    for (const auto& e : fs::directory_iterator(dir.path())) {
        // rfind with position 0 looks only at the start of the name, so this counts names with
        // that prefix.
        if (e.path().filename().string().rfind("crash-report-", 0) == 0) ++renamed;
    }
    EXPECT_EQ(renamed, 1);

    // A third start finds nothing (same collection code, run here directly).
    EXPECT_FALSE(platform::CollectPreviousCrashReport(dir.path()).has_value());
}

TEST_F(PlatformCrashReports, CollectLogsWhatItFound) {
    LogCapture log;
    TempDir dir;
    // The temporary stream closes at the end of this statement, so the whole text is in the file
    // before it is collected. The handwritten report lets the collecting code be tested without a
    // crash.
    std::ofstream(dir / SignalCrashReporter::kReportName)
        << "Torvix Puzzles crash report\nsignal: SIGBUS (bus error) number 7\n";
    const auto found = platform::CollectPreviousCrashReport(dir.path());
    ASSERT_TRUE(found.has_value());
    EXPECT_TRUE(log.Contains("previous run crashed (signal: SIGBUS (bus error) number 7)")) << log.All();
    // The returned path is that of the renamed file. The second collection finds nothing because
    // the original name is gone.
    EXPECT_TRUE(fs::exists(found->path));
    EXPECT_FALSE(platform::CollectPreviousCrashReport(dir.path()).has_value());
}
