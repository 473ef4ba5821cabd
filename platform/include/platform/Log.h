// Logging hook of the platform layer: every diagnostic line goes through one sink.
//
// platform/ cannot use the engine's log (it knows nothing of the engine), so it
// has this tiny hook instead. The default sink prints to stderr; the app routes
// the lines into the engine's log with SetLogSink. Safe to call from any thread.
#pragma once

#include <functional>
#include <string>

namespace platform {

enum LogLevel : int { kLogDebug = 0, kLogInfo = 1, kLogWarning = 2, kLogError = 3 };

using LogSink = std::function<void(int level, const std::string& line)>;

// Replaces the sink; an empty function restores the default (stderr).
void SetLogSink(LogSink sink);

// Sends one line (without a trailing newline) to the sink.
void Log(int level, const std::string& line);

inline void LogInfo(const std::string& line) { Log(kLogInfo, line); }
inline void LogWarning(const std::string& line) { Log(kLogWarning, line); }
inline void LogError(const std::string& line) { Log(kLogError, line); }

// "debug", "info", "warning", "error".
const char* LogLevelName(int level);

}  // namespace platform
