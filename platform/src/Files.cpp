// Safe names, time stamps and atomic writes.
#include "platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

// Cleans text for file names and UTF-8 output, formats the time, and creates folders and files.
// The functions share no state; EnsureDirectory and WriteFileAtomically report failure as false,
// with the reason in error unless that pointer is null. WriteFileAtomically calls EnsureDirectory
// first, and the SQLite store joins FileTimeStamp and UnusedPath to name a file it moves aside.
// SanitiseFileName works in a fixed order: separators and control bytes, leading dots, length, and
// last the fallback, which is used as given.
std::string SanitiseFileName(std::string_view name, std::string_view fallback) {
    constexpr std::size_t kMaxBytes = 200;
    std::string out;
    out.reserve(name.size());
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) {
            out.push_back('_');
        } else {
            out.push_back(c);
        }
    }
    // Only the run of dots at the start is replaced, so "..a.txt" becomes "__a.txt" and cannot be
    // a hidden file or the parent folder.
    for (char& c : out) {
        if (c != '.') break;
        c = '_';
    }
    if (out.size() > kMaxBytes) {
        // Keep the extension, which tells the system what the file is.
        const auto dot = out.rfind('.');
        // An extension counts only if it has at most 10 bytes with its dot. A 250-byte name ending
        // in ".json" keeps those 5 bytes, and its stem is cut to 195.
        std::string ext = (dot != std::string::npos && out.size() - dot <= 10) ? out.substr(dot) : "";
        out.resize(kMaxBytes - ext.size());
        // Do not leave a cut UTF-8 sequence behind.
        while (!out.empty() && (static_cast<unsigned char>(out.back()) & 0xC0) == 0x80) out.pop_back();
        // Removes the lead byte at which the loop above stopped; a lone lead byte would be invalid
        // UTF-8.
        if (!out.empty() && (static_cast<unsigned char>(out.back()) & 0x80)) out.pop_back();
        out += ext;
    }
    if (out.empty()) out = std::string(fallback);
    return out;
}

// Decodes each sequence to its code point, copies valid ones unchanged and puts U+FFFD in place of
// each byte that starts no valid sequence.
std::string ToValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        std::size_t len = 0;
        std::uint32_t cp = 0;
        if (c < 0x80) {
            len = 1;
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            len = 2;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            len = 3;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            len = 4;
            cp = c & 0x07;
        }
        // The length test comes first, so the loop never reads past the end when a sequence is cut
        // off.
        bool ok = len > 0 && i + len <= n;
        for (std::size_t k = 1; ok && k < len; ++k) {
            if ((p[i + k] & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (p[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are invalid too.
        if (ok && ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
                   (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)) {
            // The bytes C0 AF decode to 0x2F, which is below 0x80 and so fails as a two-byte form.
            ok = false;
        }
        if (ok) {
            out.append(text.substr(i, len));
            i += len;
        } else {
            out += "\xEF\xBF\xBD";
            // Moves on by one byte, not len, so that a good character after a broken one survives:
            // E2 82 41 gives two U+FFFD and then "A".
            ++i;
        }
    }
    return out;
}

// UTC, 16 characters without colons, so names built from it sort by time.
std::string FileTimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
    return buf;
}

std::string LocalTimeText(const char* format) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[128];
    const std::size_t n = std::strftime(buf, sizeof buf, format, &tm);
    // strftime returns 0 when the text does not fit, which makes the result empty; the buffer's
    // content is then unspecified and is not read.
    return std::string(buf, n);
}

bool EnsureDirectory(const std::string& dir, std::string* error) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    // An error is ignored when the folder exists anyway, for example because another process made
    // it meanwhile.
    if (ec && !fs::is_directory(dir)) {
        if (error) *error = "cannot create folder " + dir + ": " + ec.message();
        return false;
    }
    if (!fs::is_directory(dir, ec)) {
        if (error) *error = dir + " is not a folder";
        return false;
    }
    return true;
}

// Tries path + suffix first, then the same with "-1", "-2" and so on up to "-9999".
std::string UnusedPath(const std::string& path, const std::string& suffix) {
    std::string candidate = path + suffix;
    std::error_code ec;
    for (int i = 1; fs::exists(candidate, ec) && i < 10000; ++i) {
        candidate = path + suffix + "-" + std::to_string(i);
    }
    return candidate;
}

bool WriteFileAtomically(const std::string& path, const std::vector<std::uint8_t>& bytes,
                         std::string* error) {
    const fs::path target(path);
    if (target.has_parent_path() && !EnsureDirectory(target.parent_path().string(), error)) { return false; }
    // The temporary file sits beside the target because rename cannot cross file systems. Readers
    // see the old content or the new, never a part.
    std::string tmp = path + ".tmp-" + std::to_string(::getpid());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        if (error) *error = "cannot write " + tmp + ": " + std::strerror(errno);
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (error) *error = "cannot write " + tmp + ": " + std::strerror(errno);
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        // write may take fewer bytes than asked, so the loop goes on from what was accepted.
        done += static_cast<std::size_t>(n);
    }
    // The data is flushed before the rename, so that the final name does not come to stand for
    // content that never reached the disk.
    const bool synced = ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!synced || !closed) {
        if (error) *error = "cannot flush " + tmp + ": " + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        if (error) *error = "cannot rename " + tmp + " to " + path + ": " + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace platform
