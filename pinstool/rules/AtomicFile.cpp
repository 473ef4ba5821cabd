// POSIX atomic replace: O_EXCL temp beside the target, full write, fsync, rename, fsync of the folder.
#include "pinstool/rules/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace pinstool {
namespace {

std::string Reason(const std::string& what, const std::filesystem::path& path, int err) {
    return "Could not " + what + " " + path.string() + ": " + std::strerror(err) + ".";
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Opens a fresh temp file beside `target`; mode 0666 so the umask decides, as for any new file.
int OpenTemp(const std::filesystem::path& target, std::filesystem::path& tempPath) {
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = target;
        tempPath += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

std::string WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    std::filesystem::path tempPath;
    const int fd = OpenTemp(target, tempPath);
    if (fd < 0) return Reason("create a file beside", target, errno);

    int err = 0;
    std::string what;
    auto fail = [&](const char* step) {
        if (err == 0) {
            err = errno;
            what = step;
        }
    };
    if (!WriteAll(fd, bytes))
        fail("write");
    else if (::fsync(fd) != 0)
        fail("flush");
    if (::close(fd) != 0) fail("close");
    if (err == 0 && std::rename(tempPath.c_str(), target.c_str()) != 0) fail("replace");
    if (err != 0) {
        ::unlink(tempPath.c_str());
        return Reason(what, target, err);
    }

    // The rename lives in the folder's entry list; flushing the folder makes it survive a power cut.
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return {};
}

}  // namespace pinstool
