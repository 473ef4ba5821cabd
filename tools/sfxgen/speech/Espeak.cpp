// espeak-ng is started with posix_spawnp and an argument vector, so the text never passes
// through a shell; its output goes to a private temporary file made by mkstemp.
#include "speech/espeak.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "synth/wav.hpp"

// Gets spoken audio by running espeak-ng as a child process that writes a WAV file, then loading
// that file. speak() reserves the file name first, because the child takes it as an argument, and
// runQuietly() blocks until the child has exited, so the file is complete when it is read. The
// TemporaryFile is a local of speak(), so the file is removed on each return path. A failure to
// create the file, run the child or read audio back gives an empty optional.
extern char** environ;

namespace sfx {
namespace {

class TemporaryFile {
public:
    TemporaryFile() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sfxgen-speech-XXXXXX").string();
        const int fd = mkstemp(pattern.data());
        // On failure path_ stays empty, which both the destructor and speak() test before using
        // it.
        if (fd >= 0) {
            close(fd);
            path_ = pattern;
        }
    }
    ~TemporaryFile() {
        if (!path_.empty()) {
            std::error_code ignored;
            std::filesystem::remove(path_, ignored);
        }
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    [[nodiscard]] const std::string& path() const { return path_; }

private:
    std::string path_;
};

bool runQuietly(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    // argv only borrows these buffers, so `arguments` must stay alive and unmodified until the
    // spawn call returns.
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;

    int status = 0;
    // A signal can interrupt the wait without the child having ended, so only EINTR is retried.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

std::optional<Sound> speak(const SpeechRequest& request) {
    TemporaryFile output;
    if (output.path().empty()) return std::nullopt;
    // The "--" ends the options, so text starting with '-' is spoken and not parsed as a flag.
    const bool ran =
        runQuietly({"espeak-ng", "-v", request.voice, "-p", std::to_string(request.pitch), "-s",
                    std::to_string(request.wordsPerMinute), "-z", "-w", output.path(), "--", request.text});
    if (!ran) return std::nullopt;
    auto sound = readWavFile(output.path());
    if (!sound || sound->frames() == 0) return std::nullopt;
    return sound;
}

}  // namespace sfx
