// The engine's log: lines go to stderr and into a ring buffer the driver can read back.
#pragma once
#include <deque>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Write(LogLevel level, const std::string& text);
    static void Info(const std::string& t) { Write(LogLevel::Info, t); }
    static void Warning(const std::string& t) { Write(LogLevel::Warning, t); }
    static void Error(const std::string& t) { Write(LogLevel::Error, t); }
    // Most recent lines, oldest first; at most `count`.
    static std::vector<std::string> Last(size_t count);
    static void SetEcho(bool toStderr);  // tests silence the echo, the buffer still fills
    static void Clear();
};

// Formats any streamable values into one string: Str("level ", 3) == "level 3".
template <class... A>
std::string Str(const A&... parts) {
    std::ostringstream os;
    (os << ... << parts);
    return os.str();
}

}  // namespace eng
