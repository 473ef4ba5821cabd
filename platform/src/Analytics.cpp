// Analytics events: a JSON-lines file on desktop, a list in memory for tests.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "platform/Analytics.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {

namespace {

// Turns named events with parameters into JSON and keeps them in a list, which in the file-backed
// variant is also appended to disk, one object per line. Both variants build their entries with
// AnalyticsEventJson, so what a test reads from memory has the same shape as what the desktop
// lists. The file is opened by the first recorded event, and a failed open leaves the in-memory
// list working. While collection is off, an event only raises the dropped counter.
std::string UtcTimeWithMillis() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    // The remainder is the part within the current second: 1700000000123 ms leaves 123. The %03d
    // below pads it, so 5 ms prints as .005.
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[40];
    const std::size_t n = std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    char out[48];
    std::snprintf(out, sizeof out, "%.*s.%03dZ", static_cast<int>(n), buf, static_cast<int>(ms));
    return out;
}

}  // namespace

// Parameters become [name, value] pairs in an array instead of object keys, so their order and any
// repeated names survive.
nlohmann::json AnalyticsEventJson(std::string_view name, const std::vector<AnalyticsParam>& params) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& p : params) {
        if (const auto* i = std::get_if<std::int64_t>(&p.value)) {
            list.push_back(nlohmann::json::array({ToValidUtf8(p.name), *i}));
        } else {
            list.push_back(
                nlohmann::json::array({ToValidUtf8(p.name), ToValidUtf8(std::get<std::string>(p.value))}));
        }
    }
    return {{"event", ToValidUtf8(name)}, {"params", std::move(list)}};
}

// ---------------------------------------------------------------- file

FileAnalytics::FileAnalytics(std::string dataDir, std::string fileName)
    : dataDir_(std::move(dataDir)), path_((std::filesystem::path(dataDir_) / fileName).string()) {}

FileAnalytics::~FileAnalytics() {
    if (file_) std::fclose(file_);
}

AnalyticsDependencies FileAnalytics::CheckDependencies() {
    std::string error;
    if (!EnsureDirectory(dataDir_, &error)) return {false, error};
    if (::access(dataDir_.c_str(), W_OK) != 0)
        return {false, "the data folder " + dataDir_ + " is not writable"};
    return {true, "available"};
}

void FileAnalytics::SetCollectionEnabled(bool enabled) {
    if (enabled != enabled_) LogInfo(std::string("analytics: collection ") + (enabled ? "on" : "off"));
    enabled_ = enabled;
}

bool FileAnalytics::OpenFile() {
    if (file_) return true;
    // One failed open is final for this object: later events skip the attempt, and the warning is
    // not repeated.
    if (openFailed_) return false;
    std::string error;
    if (EnsureDirectory(dataDir_, &error)) {
        file_ = std::fopen(path_.c_str(), "ae");  // append, close on exec
    }
    if (!file_) {
        openFailed_ = true;  // said once; events are still listed for this run
        LogWarning("analytics: cannot write " + path_ + (error.empty() ? "" : " (" + error + ")") +
                   "; events are kept in memory only");
        return false;
    }
    return true;
}

void FileAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) {
    if (!enabled_) {
        ++dropped_;
        return;
    }
    nlohmann::json event = AnalyticsEventJson(name, params);
    // The list takes its copy before the time is added, so only the file's lines carry a
    // timestamp.
    events_.push_back(event);
    if (!OpenFile()) return;
    event["time"] = UtcTimeWithMillis();
    std::string line = event.dump();  // texts were made valid UTF-8 above
    line.push_back('\n');
    // Flushing per event hands each line to the system at once, so a later crash does not lose it
    // in the stdio buffer.
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) {
        LogWarning("analytics: writing " + path_ + " failed");
    }
}

// ---------------------------------------------------------------- memory

void MemoryAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParam>& params) {
    if (!enabled_) {
        ++dropped_;
        return;
    }
    events_.push_back(AnalyticsEventJson(name, params));
}

}  // namespace platform
