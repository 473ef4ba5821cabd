// Crash reports: fatal-signal handlers that write a report with async-signal-safe calls.
//
// Everything the handler needs (the path, the fixed texts) lives in static
// buffers filled at Start. In the handler: open, write, backtrace,
// backtrace_symbols_fd, close, clock_gettime, nanosleep, sigaction, raise.
// backtrace is called once at Start so that its library is already loaded
// (its first call may allocate).
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/Analytics.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// Writes a text report when the process dies from one of these signals, and picks that report up
// on the next run. Start first collects the report of the earlier run, then fills the static
// buffers and only then installs the handlers, because the handler reads those buffers and
// truncates the report file. An uncaught exception takes a detour: OnTerminate stores its message
// and aborts, and the SIGABRT handler adds that message to the report. The state is global to the
// process, since a signal handler receives no object.
constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};

char g_reportPath[4096];
char g_header[512];
std::size_t g_headerLen = 0;
char g_exception[1024];
// Set only after the message bytes are in g_exception; zero means there is no exception to report.
std::atomic<std::size_t> g_exceptionLen{0};
// The thread that changes this from 0 to 1 writes the report. The others wait for g_written.
std::atomic<int> g_handling{0};
std::atomic<int> g_written{0};
// After a stack overflow the normal stack has no room for a handler's frame, so the handler runs
// on this one.
alignas(16) char g_altStack[64 * 1024];

// write may accept only part of the data or be interrupted by a signal, so this loops until all
// bytes are out. Any other error drops the rest silently, as the handler has nowhere to report it.
void WriteAll(int fd, const char* data, std::size_t len) {
    while (len > 0) {
        const ssize_t n = ::write(fd, data, len);
        if (n < 0) {
            if (errno == EINTR) continue;
            return;
        }
        data += n;
        len -= static_cast<std::size_t>(n);
    }
}

void WriteText(int fd, const char* text) { WriteAll(fd, text, std::strlen(text)); }

// Fills the buffer from its end, lowest digit first, then writes the used tail. For 255 in base 16
// it stores 'f' twice and writes "ff". The do-while makes 0 come out as "0". It replaces printf,
// which is not async-signal-safe.
void WriteNumber(int fd, unsigned long long value, unsigned base) {
    char buf[32];
    std::size_t i = sizeof buf;
    do {
        const unsigned digit = static_cast<unsigned>(value % base);
        buf[--i] = static_cast<char>(digit < 10 ? '0' + digit : 'a' + digit - 10);
        value /= base;
    } while (value != 0 && i > 0);
    WriteAll(fd, buf + i, sizeof buf - i);
}

const char* SignalName(int sig) {
    switch (sig) {
        case SIGSEGV:
            return "SIGSEGV (invalid memory access)";
        case SIGABRT:
            return "SIGABRT (abort)";
        case SIGFPE:
            return "SIGFPE (arithmetic error)";
        case SIGILL:
            return "SIGILL (illegal instruction)";
        case SIGBUS:
            return "SIGBUS (bus error)";
        default:
            return "fatal signal";
    }
}

void OnFatalSignal(int sig, siginfo_t* info, void*) {
    if (g_handling.exchange(1) == 0) {
        const int fd = ::open(g_reportPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd >= 0) {
            WriteAll(fd, g_header, g_headerLen);
            WriteText(fd, "signal: ");
            WriteText(fd, SignalName(sig));
            WriteText(fd, " number ");
            WriteNumber(fd, static_cast<unsigned>(sig), 10);
            WriteText(fd, "\n");
            if (info && info->si_code > 0) {  // sent by the kernel for a fault, not by kill/raise
                WriteText(fd, "address: 0x");
                WriteNumber(fd, reinterpret_cast<unsigned long long>(info->si_addr), 16);
                WriteText(fd, "\n");
            }
            WriteText(fd, "pid: ");
            WriteNumber(fd, static_cast<unsigned long long>(::getpid()), 10);
            WriteText(fd, "\n");
            timespec now{};
            if (::clock_gettime(CLOCK_REALTIME, &now) == 0) {
                WriteText(fd, "unix time: ");
                WriteNumber(fd, static_cast<unsigned long long>(now.tv_sec), 10);
                WriteText(fd, "\n");
            }
            const std::size_t exceptionLen = g_exceptionLen.load();
            if (exceptionLen > 0) {
                WriteText(fd, "uncaught exception: ");
                WriteAll(fd, g_exception, exceptionLen);
                WriteText(fd, "\n");
            }
            WriteText(fd, "backtrace:\n");
            void* frames[64];
            const int count = ::backtrace(frames, 64);
            ::backtrace_symbols_fd(frames, count, fd);
            ::close(fd);
        }
        // Set even when the file could not be opened, so waiting threads do not sit out the full
        // two seconds.
        g_written.store(1);
    } else {
        // Another thread is writing the report: give it up to two seconds.
        for (int i = 0; i < 200 && g_written.load() == 0; ++i) {
            // 10,000,000 ns is 10 ms, and 200 rounds of it make the two seconds.
            timespec pause{0, 10 * 1000 * 1000};
            ::nanosleep(&pause, nullptr);
        }
    }
    // Default action now: the process ends as it would have without us.
    struct sigaction dfl {};
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    ::sigaction(sig, &dfl, nullptr);
    ::raise(sig);
}

// An uncaught exception: note its message for the report, then abort (which
// the SIGABRT handler reports).
[[noreturn]] void OnTerminate() {
    std::string what = "unknown exception";
    if (auto e = std::current_exception()) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& ex) { what = ex.what(); } catch (...) {
            what = "exception not derived from std::exception";
        }
    } else {
        what = "std::terminate called without an exception";
    }
    // The length is kept separately, so no terminator is needed. A message over 1023 bytes is cut.
    const std::size_t n = std::min(what.size(), sizeof g_exception - 1);
    std::memcpy(g_exception, what.data(), n);
    g_exceptionLen.store(n);
    // This is still ordinary code, not the signal handler, so building strings and logging are
    // allowed here.
    LogError("crash: uncaught exception: " + what);
    std::abort();
}

// Cuts text that does not fit and always terminates the result. The size must be at least 1,
// because size - 1 would wrap around at 0.
void CopyInto(char* dest, std::size_t size, const std::string& text, std::size_t* len = nullptr) {
    const std::size_t n = std::min(text.size(), size - 1);
    std::memcpy(dest, text.data(), n);
    dest[n] = '\0';
    if (len) *len = n;
}

}  // namespace

// Moves a report left by an earlier run to a time-stamped name, so it is returned once and the
// fixed name is free for the next crash. Returns nothing when there is no such file.
std::optional<CrashReport> CollectPreviousCrashReport(const std::string& dataDir) {
    const fs::path report = fs::path(dataDir) / SignalCrashReporter::kReportName;
    std::error_code ec;
    if (!fs::is_regular_file(report, ec)) return std::nullopt;
    CrashReport found;
    {
        // The inner block closes the stream before the rename. Only the first 64 KiB are returned
        // as text; the renamed file keeps everything.
        std::ifstream in(report, std::ios::binary);
        char buf[64 * 1024];
        in.read(buf, sizeof buf);
        found.text.assign(buf, static_cast<std::size_t>(in.gcount()));
    }
    const std::string stamped =
        UnusedPath((fs::path(dataDir) / "crash-report-").string() + FileTimeStamp(), ".txt");
    fs::rename(report, stamped, ec);
    if (ec) {
        LogError("crash: cannot rename " + report.string() + ": " + ec.message() +
                 "; removing it so it is reported once");
        fs::remove(report, ec);
        found.path = report.string();
    } else {
        found.path = stamped;
    }
    std::string signalLine;
    const auto pos = found.text.find("signal: ");
    // Takes the text from "signal: " up to the line end: a match at 20 and a newline at 60 give 40
    // characters. Without a newline the count becomes huge, and substr stops at the end of the
    // text.
    if (pos != std::string::npos) signalLine = found.text.substr(pos, found.text.find('\n', pos) - pos);
    LogWarning("crash: the previous run crashed (" +
               (signalLine.empty() ? std::string("no details") : signalLine) + "); report kept as " +
               found.path);
    return found;
}

SignalCrashReporter::SignalCrashReporter(std::string dataDir, std::string appName)
    : dataDir_(std::move(dataDir)), appName_(std::move(appName)) {}

void SignalCrashReporter::Start() {
    if (started_) return;
    std::string error;
    if (!EnsureDirectory(dataDir_, &error)) {
        LogWarning("crash: reports disabled: " + error);
        return;
    }
    // Must come before the handlers are installed: a crash opens the same file with O_TRUNC and
    // would wipe the older report.
    previous_ = CollectPreviousCrashReport(dataDir_);

    const std::string path = (fs::path(dataDir_) / kReportName).string();
    // The terminator needs a byte too, so 4095 characters is the longest path that fits. Without
    // this check CopyInto would cut the path and the report would go to a different file.
    if (path.size() >= sizeof g_reportPath) {
        LogWarning("crash: reports disabled: the data folder's path is too long");
        return;
    }
    CopyInto(g_reportPath, sizeof g_reportPath, path);
    CopyInto(g_header, sizeof g_header, appName_ + " crash report\n", &g_headerLen);
    g_exceptionLen.store(0);
    g_handling.store(0);
    g_written.store(0);

    void* warm[4];
    ::backtrace(warm, 4);

    stack_t alt{};
    alt.ss_sp = g_altStack;
    alt.ss_size = sizeof g_altStack;
    if (::sigaltstack(&alt, nullptr) != 0)
        LogWarning("crash: no alternate signal stack; a stack overflow goes unreported");

    struct sigaction sa {};
    sa.sa_sigaction = OnFatalSignal;
    // SA_SIGINFO supplies the fault address and SA_ONSTACK selects g_altStack. SA_RESETHAND
    // restores the default action on entry, so the same fault inside the handler ends the process
    // instead of recursing. SA_NODEFER leaves the signal unblocked, so the final raise acts at
    // once.
    sa.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND | SA_NODEFER;
    sigemptyset(&sa.sa_mask);
    for (int sig : kFatalSignals) {
        if (::sigaction(sig, &sa, nullptr) != 0)
            LogWarning("crash: cannot handle signal " + std::to_string(sig));
    }
    std::set_terminate(OnTerminate);
    // Set only at the end, so a Start that returned early can be called again.
    started_ = true;
    LogInfo("crash: reports go to " + path);
}

}  // namespace platform
