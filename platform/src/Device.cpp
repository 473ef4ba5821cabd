// Links, share, gallery and installed apps: the desktop device and its double.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Log.h"

// Opens links, shares images and saves pictures, either through the desktop's opener program and
// the file system or through a scripted double that touches neither. Both variants pass an address
// through CheckLinkAddress before anything else happens to it, and both clean file names before
// building a path. Every outcome, refused and failed ones included, goes to a mutex-guarded
// recorder as JSON, so tests can read back what was asked for. In headless mode the desktop
// variant starts no program and puts gallery pictures below its data folder.
extern char** environ;

namespace platform {

namespace fs = std::filesystem;

namespace {

// The refusal text in CheckLinkAddress spells this number out, so change both together.
constexpr std::size_t kMaxLinkBytes = 4096;

// The cast matters: tolower is undefined for negative values, which a plain char can hold for
// bytes from 0x80 up.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Shown in log lines: an address can be long or hold odd bytes.
std::string Printable(std::string_view s) {
    std::string out;
    // The limit counts input bytes, before escaping. With every byte written as four characters
    // plus the dots, the result can reach 803 characters.
    for (char c : s.substr(0, 200)) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u >= 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", u);
            out += buf;
        } else {
            out.push_back(c);
        }
    }
    if (s.size() > 200) out += "...";
    return out;
}

// "/home/u//" becomes "/home/u", while a lone "/" stays, so two spellings of one folder compare
// equal.
std::string TrimSlashes(std::string_view path) {
    std::string p(path);
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    return p;
}

}  // namespace

// Returns an empty string for an acceptable address, otherwise the reason for refusing it. The
// scheme list at the end is an allow-list: a scheme not named there is refused, so a new kind of
// link has to be added here.
std::string CheckLinkAddress(std::string_view address) {
    if (address.empty()) return "the address is empty";
    if (address.size() > kMaxLinkBytes) return "the address is longer than 4096 bytes";
    // The address becomes a command-line argument in Spawn, where a leading dash could be read as
    // an option.
    if (address.front() == '-') return "the address starts with '-'";
    for (char c : address) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return "the address holds whitespace or a control character";
        if (u >= 0x80) return "the address holds non-ASCII bytes (percent-encode them)";
    }
    const auto colon = address.find(':');
    if (colon == std::string_view::npos || colon == 0) return "the address has no scheme";
    const std::string scheme = Lower(address.substr(0, colon));
    // Index 0 exists because a colon in first place was refused above.
    if (!std::isalpha(static_cast<unsigned char>(scheme[0])) ||
        !std::all_of(scheme.begin(), scheme.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
        })) {
        return "the address has no valid scheme";
    }
    const std::string_view rest = address.substr(colon + 1);
    auto hasAuthority = [&] {
        return rest.size() > 2 && rest.substr(0, 2) == "//" && rest[2] != '/' && rest[2] != '?' &&
               rest[2] != '#';
    };
    // The scheme was lowered above, so "HTTPS:" matches as well.
    if (scheme == "http" || scheme == "https") {
        return hasAuthority() ? "" : "a web address needs a host after \"//\"";
    }
    if (scheme == "mailto") return rest.empty() ? "a mailto address needs a recipient" : "";
    if (scheme == "market" || scheme == "amzn" || scheme == "itms-apps" || scheme == "fb") {
        return rest.size() > 2 && rest.substr(0, 2) == "//" ? "" : "a store link needs \"//\" and a target";
    }
    return "the scheme \"" + scheme + ":\" is not allowed";
}

bool Device::IsInstalled(std::string_view package) const {
    for (const auto& p : InstalledPackages()) {
        if (p == package) return true;
    }
    return false;
}

// ---------------------------------------------------------------- recorder

void Recorder::Add(nlohmann::json entry) {
    std::lock_guard<std::mutex> lock(mu_);
    entries_.push_back(std::move(entry));
}

void Recorder::Link(const std::string& address, bool opened) {
    Add({{"type", "link"}, {"address", address}, {"opened", opened}});
}

void Recorder::LinkRefused(const std::string& address, const std::string& why) {
    // A refused address may hold any bytes, and the JSON library throws when it dumps invalid
    // UTF-8. Link needs no such conversion, since addresses that passed the check are plain ASCII.
    Add({{"type", "link"}, {"address", ToValidUtf8(address)}, {"opened", false}, {"refused", why}});
}

void Recorder::Share(const ShareResult& r, const std::string& subject, const std::string& text,
                     std::size_t bytes) {
    Add({{"type", "share"},
         {"path", ToValidUtf8(r.path)},
         {"subject", ToValidUtf8(subject)},
         {"text", ToValidUtf8(text)},
         {"bytes", bytes},
         {"ok", r.ok}});
}

void Recorder::Gallery(const std::string& album, const GalleryResult& r, std::size_t bytes) {
    Add({{"type", "gallery"},
         {"album", ToValidUtf8(album)},
         {"path", ToValidUtf8(r.path)},
         {"granted", r.granted},
         {"saved", r.saved},
         {"bytes", bytes}});
}

nlohmann::json Recorder::Json() const {
    std::lock_guard<std::mutex> lock(mu_);
    // Returns a copy made under the lock, so the caller can read it while other threads add
    // entries.
    return entries_;
}

void Recorder::Clear() {
    std::lock_guard<std::mutex> lock(mu_);
    entries_ = nlohmann::json::array();
}

// ---------------------------------------------------------------- pictures folder

std::string PicturesDirFrom(std::string_view userDirsText, std::string_view home) {
    std::istringstream in{std::string(userDirsText)};
    std::string line;
    // Overwritten by each valid line, so the last one in the text wins.
    std::string found;
    while (std::getline(in, line)) {
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        const std::string_view l = std::string_view(line).substr(start);
        constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
        if (l.substr(0, kKey.size()) != kKey) continue;
        std::string value(l.substr(kKey.size()));
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r'))
            value.pop_back();
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // With home "/home/u", the value "$HOME/Pics" loses its first 5 characters, "$HOME", and
        // becomes "/home/u/Pics". Without a home the line cannot be resolved and is skipped.
        if (value.rfind("$HOME", 0) == 0) {
            if (home.empty()) continue;
            value = std::string(home) + value.substr(5);
        }
        // Only absolute paths count; a folder equal to home means "disabled".
        if (!value.empty() && value.front() == '/' && TrimSlashes(value) != TrimSlashes(home)) found = value;
    }
    // With no usable line, including a lone one that names home itself, the result is the Pictures
    // folder below home. An empty result means home is unknown too.
    if (!found.empty()) return found;
    if (home.empty()) return "";
    return (fs::path(home) / "Pictures").string();
}

std::string ResolvePicturesDir() {
    const char* home = std::getenv("HOME");
    const char* config = std::getenv("XDG_CONFIG_HOME");
    // An XDG_CONFIG_HOME that is set but empty counts as unset.
    std::string configDir =
        config && *config ? config : (home && *home ? std::string(home) + "/.config" : "");
    std::string text;
    if (!configDir.empty()) {
        std::ifstream in(fs::path(configDir) / "user-dirs.dirs");
        std::stringstream buf;
        // If the file is absent nothing is copied, the text stays empty and PicturesDirFrom uses
        // its default.
        buf << in.rdbuf();
        text = buf.str();
    }
    return PicturesDirFrom(text, home ? home : "");
}

// ---------------------------------------------------------------- desktop

DesktopDevice::DesktopDevice(DesktopDeviceConfig config) : config_(std::move(config)) {
    std::error_code ec;
    if (!config_.dataDir.empty()) {
        // Fixes the folder now, so a later change of working directory does not move it. If that
        // fails, the path stays as given.
        const auto abs = fs::absolute(config_.dataDir, ec);
        if (!ec) config_.dataDir = abs.string();
    }
}

// Starts the opener with one argument and does not wait for it. True means the program was
// started, not that it managed to open anything. No shell is involved, so the argument needs no
// quoting.
bool DesktopDevice::Spawn(const std::string& argument) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The opener gets an empty input, so it cannot take keystrokes from the terminal this process
    // runs in.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::string program = config_.opener;
    char* argv[] = {program.data(), const_cast<char*>(argument.c_str()), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        // posix_spawnp returns its error code directly, so the text comes from rc and not from
        // errno.
        LogWarning("device: cannot start " + program + ": " + std::strerror(rc));
        return false;
    }
    // Reap the opener when it ends, so it leaves no zombie behind.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }).detach();
    return true;
}

bool DesktopDevice::OpenLink(const std::string& address) {
    const std::string refused = CheckLinkAddress(address);
    if (!refused.empty()) {
        LogWarning("device: link refused (" + refused + "): \"" + Printable(address) + "\"");
        recorder_.LinkRefused(address, refused);
        return false;
    }
    // Headless runs count an accepted link as opened without starting a program.
    bool opened = true;
    if (!config_.headless) {
        LogInfo("device: opening " + address);
        opened = Spawn(address);
    }
    recorder_.Link(address, opened);
    return opened;
}

ShareResult DesktopDevice::ShareImage(const std::vector<std::uint8_t>& png, const std::string& fileName,
                                      const std::string& subject, const std::string& text) {
    ShareResult result;
    const std::string name = SanitiseFileName(fileName, "screenshot.png");
    result.path = (fs::path(config_.dataDir) / name).string();
    std::string error;
    if (png.empty()) {
        error = "no image to share";
    } else if (WriteFileAtomically(result.path, png, &error)) {
        result.ok = true;
    }
    if (!result.ok) LogWarning("device: share failed: " + error);
    if (result.ok && !config_.headless) {
        LogInfo("device: share \"" + subject + "\": " + text + " (image " + result.path + ")");
        // Opens the folder that holds the image, not the image. A failure here leaves the result
        // ok, because the file has been written.
        Spawn(fs::path(result.path).parent_path().string());
    }
    recorder_.Share(result, subject, text, png.size());
    return result;
}

// Headless comes first, so such runs stay out of the user's pictures even when a folder is
// configured. The result may be empty, which SaveToGallery treats as an error.
std::string DesktopDevice::GalleryRoot() const {
    if (config_.headless) return (fs::path(config_.dataDir) / "gallery").string();
    if (!config_.picturesDir.empty()) return config_.picturesDir;
    return ResolvePicturesDir();
}

GalleryResult DesktopDevice::SaveToGallery(const std::vector<std::uint8_t>& png, const std::string& album,
                                           const std::string& fileName) {
    GalleryResult result;
    const std::string root = GalleryRoot();
    std::string error;
    if (root.empty()) {
        error = "no pictures folder (HOME is not set)";
    } else if (png.empty()) {
        error = "no image to save";
    } else {
        result.path = (fs::path(root) / SanitiseFileName(album, "Torvix Puzzles") /
                       SanitiseFileName(fileName, "picture.png"))
                          .string();
        result.saved = WriteFileAtomically(result.path, png, &error);
    }
    // On desktop the "permission" is whether the pictures folder takes the file.
    result.granted = result.saved;
    if (result.saved) {
        LogInfo("device: saved to the gallery: " + result.path);
    } else {
        LogWarning("device: gallery save failed: " + error);
    }
    // Reached on failure too; the path in the entry is empty if no target was ever built.
    recorder_.Gallery(album, result, png.size());
    return result;
}

// ---------------------------------------------------------------- double

bool ScriptedDevice::OpenLink(const std::string& address) {
    const std::string refused = CheckLinkAddress(address);
    if (!refused.empty()) {
        LogWarning("device: link refused (" + refused + "): \"" + Printable(address) + "\"");
        recorder_.LinkRefused(address, refused);
        return false;
    }
    recorder_.Link(address, true);
    return true;
}

ShareResult ScriptedDevice::ShareImage(const std::vector<std::uint8_t>& png, const std::string& fileName,
                                       const std::string& subject, const std::string& text) {
    // An empty image fails here as on the desktop. The path is only a label: no file is written.
    ShareResult result{!png.empty(), "share/" + SanitiseFileName(fileName, "screenshot.png")};
    if (result.ok) lastImage_ = png;
    recorder_.Share(result, subject, text, png.size());
    return result;
}

GalleryResult ScriptedDevice::SaveToGallery(const std::vector<std::uint8_t>& png, const std::string& album,
                                            const std::string& fileName) {
    GalleryResult result;
    // Unlike on the desktop, permission is set apart from the outcome, so a test can have access
    // granted and still see an empty image not saved.
    result.granted = galleryGranted_;
    result.saved = galleryGranted_ && !png.empty();
    result.path = "gallery/" + SanitiseFileName(album, "Torvix Puzzles") + "/" +
                  SanitiseFileName(fileName, "picture.png");
    // Shares and gallery saves use the same slot, which keeps the last image that succeeded; a
    // failed call leaves it unchanged.
    if (result.saved) lastImage_ = png;
    recorder_.Gallery(album, result, png.size());
    return result;
}

}  // namespace platform
