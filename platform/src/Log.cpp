// Default stderr sink and the swappable hook.
#include "platform/Log.h"

#include <cstdio>
#include <mutex>

namespace platform {
namespace {

std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

LogSink& Sink() {
    static LogSink sink;
    return sink;
}

void DefaultSink(int level, const std::string& line) {
    std::fprintf(stderr, "[platform] %s: %s\n", LogLevelName(level), line.c_str());
}

}  // namespace

const char* LogLevelName(int level) {
    switch (level) {
        case kLogDebug:
            return "debug";
        case kLogInfo:
            return "info";
        case kLogWarning:
            return "warning";
        default:
            return "error";
    }
}

void SetLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(SinkMutex());
    Sink() = std::move(sink);
}

void Log(int level, const std::string& line) {
    LogSink sink;
    {
        std::lock_guard<std::mutex> lock(SinkMutex());
        sink = Sink();
    }
    // Called outside the lock so a sink may log or replace itself.
    if (sink) {
        sink(level, line);
    } else {
        DefaultSink(level, line);
    }
}

}  // namespace platform
