// Runs built programs as child processes for the process-level benchmarks: a display to run them
// on (a private Xvfb when the machine has one, else the session's X display, else SDL's dummy
// video driver), one run timed to its exit with its peak memory from wait4's rusage, and a
// scripted app whose memory is read from /proc between script lines.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

// The environment of this process with `set` applied (an empty value removes the variable).
inline std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& set) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string kv = *e;
        std::string key = kv.substr(0, kv.find('='));
        if (!set.count(key)) env.push_back(kv);
    }
    for (auto& [k, v] : set)
        if (!v.empty()) env.push_back(k + "=" + v);
    return env;
}

inline std::vector<char*> CStrings(std::vector<std::string>& v) {
    std::vector<char*> out;
    for (auto& s : v) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

inline std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return dir + "/" + name;
    return {};
}

#ifdef APP_EXECUTABLE
// The app to run: the one this build made, or BENCH_APP (another build's, to compare before/after).
inline std::string AppExecutable() {
    const char* v = std::getenv("BENCH_APP");
    return v && *v ? std::string(v) : std::string(APP_EXECUTABLE);
}
#endif

// Where windows open: SDL_VIDEODRIVER and DISPLAY for the children, and what that is in words.
class Display {
public:
    Display() {
        const char* only = std::getenv("BENCH_DISPLAY");
        if (only && std::string(only) == "dummy") {
            env_ = {{"SDL_VIDEODRIVER", "dummy"}, {"DISPLAY", ""}};
            name_ = "SDL dummy video driver (BENCH_DISPLAY=dummy)";
            return;
        }
        std::string xvfb = FindOnPath("Xvfb");
        if (!xvfb.empty() && StartXvfb(xvfb)) return;
        const char* display = std::getenv("DISPLAY");
        if (display && *display) {
            env_ = {{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", display}};
            name_ = std::string("x11 on DISPLAY ") + display;
            return;
        }
        env_ = {{"SDL_VIDEODRIVER", "dummy"}, {"DISPLAY", ""}};
        name_ = "SDL dummy video driver (no Xvfb, no display)";
    }
    ~Display() {
        if (xvfb_ > 0) {
            kill(xvfb_, SIGTERM);
            waitpid(xvfb_, nullptr, 0);
        }
    }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Video and audio drivers for a child (audio is SDL's dummy driver: the machine has no sound card).
    std::map<std::string, std::string> env() const {
        auto e = env_;
        e["SDL_AUDIODRIVER"] = "dummy";
        return e;
    }
    const std::string& name() const { return name_; }

private:
    bool StartXvfb(const std::string& path) {
        int fds[2];
        if (pipe(fds) != 0) return false;
        // -noreset: a server resets when its last client leaves and refuses the next one meanwhile;
        // runs that open and close windows one after another would find it gone.
        std::vector<std::string> args = {path,        "-displayfd", std::to_string(fds[1]),
                                         "-screen",   "0",          "1280x1024x24",
                                         "-nolisten", "tcp",        "-noreset"};
        auto argv = CStrings(args);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addclose(&fa, fds[0]);
        // Neither output stream: a server outliving a killed bench must not hold its pipes open.
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
        int rc = posix_spawn(&xvfb_, path.c_str(), &fa, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
        close(fds[1]);
        if (rc != 0) {
            close(fds[0]);
            xvfb_ = 0;
            return false;
        }
        // Xvfb writes the display number it took once it accepts clients.
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) {
            kill(xvfb_, SIGTERM);
            waitpid(xvfb_, nullptr, 0);
            xvfb_ = 0;
            return false;
        }
        env_ = {{"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", ":" + number}};
        name_ = "x11 on a private Xvfb :" + number + " (GL through Mesa's CPU rasteriser)";
        return true;
    }
    pid_t xvfb_ = 0;
    std::map<std::string, std::string> env_;
    std::string name_;
};

struct RunResult {
    bool ok = false;
    double seconds = 0;           // spawn to exit, wall clock
    double firstLineSeconds = 0;  // spawn to its first line on standard output (0: it wrote none)
    double peakMB = 0;            // the child's high-water mark (ru_maxrss)
    int status = 0;
};

// Runs `args` with `stdinFile` as standard input to its exit; its output is read and discarded,
// noting when its first line came.
inline RunResult RunToExit(std::vector<std::string> args, const std::map<std::string, std::string>& env,
                           const std::string& stdinFile) {
    RunResult r;
    auto envs = EnvironmentWith(env);
    auto argv = CStrings(args);
    auto envp = CStrings(envs);
    int out[2];
    if (pipe(out) != 0) return r;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, stdinFile.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    auto t0 = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, args[0].c_str(), &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return r;
    }
    char buf[4096];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR))
        if (n > 0 && r.firstLineSeconds == 0 && std::memchr(buf, '\n', size_t(n)))
            r.firstLineSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    close(out[0]);
    rusage u{};
    if (wait4(pid, &r.status, 0, &u) != pid) return r;
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    r.peakMB = double(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
    r.ok = WIFEXITED(r.status) && WEXITSTATUS(r.status) == 0;
    return r;
}

// A child talking one line in, one line out (the app's --script -), whose memory is read from /proc.
class ScriptedChild {
public:
    ScriptedChild(std::vector<std::string> args, const std::map<std::string, std::string>& env,
                  const std::string& stderrFile) {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        auto envs = EnvironmentWith(env);
        auto argv = CStrings(args);
        auto envp = CStrings(envs);
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, in[0], 0);
        posix_spawn_file_actions_adddup2(&fa, out[1], 1);
        posix_spawn_file_actions_addopen(&fa, 2, stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addclose(&fa, in[1]);
        posix_spawn_file_actions_addclose(&fa, out[0]);
        int rc = posix_spawn(&pid_, args[0].c_str(), &fa, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&fa);
        close(in[0]);
        close(out[1]);
        if (rc != 0) {
            pid_ = 0;
            close(in[1]);
            close(out[0]);
            return;
        }
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
    }
    ~ScriptedChild() {
        if (to_) fclose(to_);
        if (from_) fclose(from_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    ScriptedChild(const ScriptedChild&) = delete;
    ScriptedChild& operator=(const ScriptedChild&) = delete;

    bool running() const { return to_ && from_; }
    // Sends one command and returns its answer line ("" when the child has gone).
    std::string Say(const std::string& line) {
        if (!running()) return {};
        std::fprintf(to_, "%s\n", line.c_str());
        std::fflush(to_);
        std::string answer;
        int c;
        while ((c = std::fgetc(from_)) != EOF && c != '\n') answer += char(c);
        return answer;
    }
    // Resident and peak resident megabytes of the child now (VmRSS, VmHWM).
    void Memory(double& currentMB, double& peakMB) const {
        currentMB = peakMB = 0;
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        std::string key;
        long kb = 0;
        while (status >> key) {
            if (key == "VmRSS:" && status >> kb) currentMB = kb / 1024.0;
            if (key == "VmHWM:" && status >> kb) peakMB = kb / 1024.0;
        }
    }

private:
    pid_t pid_ = 0;
    FILE* to_ = nullptr;
    FILE* from_ = nullptr;
};

}  // namespace bench
