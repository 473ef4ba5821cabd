// Analytics events and crash reports.
//
// Analytics: an event is a name and an ordered list of integer or text
// parameters. The desktop service appends one JSON line per event to
// analytics.jsonl in the data folder:
//   {"event":"screw_start","params":[["id_level",1],["booster_count","(2.00, 0.00, -1.00)"]],"time":"..."}
// (pairs keep the parameters' order). Collection is off until the game's
// start-up switches it on (SetCollectionEnabled(true)), as after the player's
// consent; while off an event is dropped: not written, not listed, only
// counted in DroppedCount().
//
// Crash reports: a fatal signal writes a short report into the data folder
// (async-signal-safe code only), then re-raises it. The next start finds the
// report, logs it and renames it so it is reported once.
#pragma once

#include <concepts>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

struct AnalyticsParam {
    std::string name;
    std::variant<std::int64_t, std::string> value;

    // Any integer type is sent as a 64-bit integer.
    template <std::integral T>
    AnalyticsParam(std::string n, T v) : name(std::move(n)), value(static_cast<std::int64_t>(v)) {}
    AnalyticsParam(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    AnalyticsParam(std::string n, std::string_view v) : name(std::move(n)), value(std::string(v)) {}
    AnalyticsParam(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
};

// Whether the service can collect at all (the start-up's dependency check).
struct AnalyticsDependencies {
    bool available = true;
    std::string status;  // "available" or why not
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual AnalyticsDependencies CheckDependencies() = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual bool CollectionEnabled() const = 0;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) = 0;
    // The events collected in this run, in order:
    // [{"event":name,"params":[[k,v],...]}, ...] (no time stamps, so dumps compare).
    virtual nlohmann::json Events() const = 0;
    virtual std::size_t DroppedCount() const = 0;
};

// The event as it is listed (and, with a "time" field added, written).
nlohmann::json AnalyticsEventJson(std::string_view name, const std::vector<AnalyticsParam>& params);

// Desktop: appends to <dataDir>/analytics.jsonl, flushed per event.
class FileAnalytics final : public Analytics {
public:
    explicit FileAnalytics(std::string dataDir, std::string fileName = "analytics.jsonl");
    ~FileAnalytics() override;
    FileAnalytics(const FileAnalytics&) = delete;
    FileAnalytics& operator=(const FileAnalytics&) = delete;

    AnalyticsDependencies CheckDependencies() override;
    void SetCollectionEnabled(bool enabled) override;
    bool CollectionEnabled() const override { return enabled_; }
    void LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) override;
    nlohmann::json Events() const override { return events_; }
    std::size_t DroppedCount() const override { return dropped_; }
    const std::string& path() const { return path_; }

private:
    bool OpenFile();
    std::string dataDir_;
    std::string path_;
    std::FILE* file_ = nullptr;
    bool openFailed_ = false;
    bool enabled_ = false;
    std::size_t dropped_ = 0;
    nlohmann::json events_ = nlohmann::json::array();
};

// The double: the same listing, in memory only; the dependency answer can be set.
class MemoryAnalytics final : public Analytics {
public:
    AnalyticsDependencies CheckDependencies() override { return dependencies_; }
    void SetCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    bool CollectionEnabled() const override { return enabled_; }
    void LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) override;
    nlohmann::json Events() const override { return events_; }
    std::size_t DroppedCount() const override { return dropped_; }

    void SetDependencies(AnalyticsDependencies d) { dependencies_ = std::move(d); }
    void Clear() {
        events_ = nlohmann::json::array();
        dropped_ = 0;
    }

private:
    AnalyticsDependencies dependencies_{true, "available"};
    bool enabled_ = false;
    std::size_t dropped_ = 0;
    nlohmann::json events_ = nlohmann::json::array();
};

// ---------------------------------------------------------------- crash reports

struct CrashReport {
    std::string path;  // where the report now lies (renamed)
    std::string text;  // its contents (at most 64 KiB)
};

class CrashReporter {
public:
    virtual ~CrashReporter() = default;
    // Looks for a report left by the previous run (logs and renames it), then
    // installs the handlers. Safe to call twice.
    virtual void Start() = 0;
    virtual bool IsStarted() const = 0;
    // The previous run's report, found by Start().
    virtual std::optional<CrashReport> PreviousReport() const = 0;
};

// Desktop: handlers for SIGSEGV, SIGABRT, SIGFPE, SIGILL and SIGBUS (on an
// alternate stack, so a stack overflow is reported too) and a terminate
// handler that notes an uncaught exception's message before aborting. The
// report goes to <dataDir>/crash-report.txt; the path and every fixed text are
// prepared at Start so the handler only calls open, write, close,
// backtrace_symbols_fd, sigaction and raise. One process has one set of
// handlers: the last SignalCrashReporter started owns them.
class SignalCrashReporter final : public CrashReporter {
public:
    explicit SignalCrashReporter(std::string dataDir, std::string appName = "Torvix Puzzles");
    void Start() override;
    bool IsStarted() const override { return started_; }
    std::optional<CrashReport> PreviousReport() const override { return previous_; }

    static constexpr const char* kReportName = "crash-report.txt";

private:
    std::string dataDir_;
    std::string appName_;
    bool started_ = false;
    std::optional<CrashReport> previous_;
};

// Looks for <dataDir>/crash-report.txt; when there is one, logs it, renames it
// to crash-report-<time stamp>.txt and returns it.
std::optional<CrashReport> CollectPreviousCrashReport(const std::string& dataDir);

// The double: installs nothing; the previous report can be set.
class ScriptedCrashReporter final : public CrashReporter {
public:
    void Start() override { started_ = true; }
    bool IsStarted() const override { return started_; }
    std::optional<CrashReport> PreviousReport() const override { return previous_; }
    void SetPreviousReport(std::optional<CrashReport> r) { previous_ = std::move(r); }

private:
    bool started_ = false;
    std::optional<CrashReport> previous_;
};

}  // namespace platform
