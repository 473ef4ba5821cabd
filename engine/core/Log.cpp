// Log sink: a bounded ring of recent lines plus an optional echo to stderr.
#include "engine/core/Log.h"

#include <cstdio>

namespace eng {
namespace {
// Keeps the latest log lines in one shared deque and copies each to stderr while the echo is on.
constexpr size_t kCapacity = 2000;
std::deque<std::string>& Lines() {
    static std::deque<std::string> lines;
    return lines;
}
bool g_echo = true;
}  // namespace

void Log::Write(LogLevel level, const std::string& text) {
    const char* prefix = level == LogLevel::Error     ? "[error] "
                         : level == LogLevel::Warning ? "[warn] "
                                                      : "[info] ";
    std::string line = prefix + text;
    if (g_echo) std::fprintf(stderr, "%s\n", line.c_str());
    auto& l = Lines();
    l.push_back(std::move(line));
    // A call adds one line, so one pop restores the limit: the 2001st line pushes out the first.
    if (l.size() > kCapacity) l.pop_front();
}

std::vector<std::string> Log::Last(size_t count) {
    auto& l = Lines();
    // Clamping keeps the start iterator inside the deque: asking for 50 when 3 exist returns 3.
    size_t n = std::min(count, l.size());
    return {l.end() - static_cast<long>(n), l.end()};
}

void Log::SetEcho(bool toStderr) { g_echo = toStderr; }
void Log::Clear() { Lines().clear(); }

}  // namespace eng
