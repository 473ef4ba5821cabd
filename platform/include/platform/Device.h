// The device's own services: open a link, share an image, save to the gallery,
// list installed apps.
//
// Links go to the system's opener (xdg-open on desktop) as one argument of a
// spawned process, never through a shell, and only for the schemes in
// CheckLinkAddress. File names from callers are sanitised (SanitiseFileName)
// so they cannot leave their folder. Every request is recorded (Recorded()) —
// in headless runs and in tests it is only recorded, not handed to the system.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// Empty when the address may be opened, else why not. Allowed: http://,
// https:// (with a host), mailto:, and the app-store and app deep links the
// game builds: market://, amzn://, itms-apps://, fb://. Refused besides any
// other scheme: empty addresses, a leading '-', whitespace or control
// characters, non-ASCII bytes (percent-encode them), more than 4096 bytes.
std::string CheckLinkAddress(std::string_view address);

struct ShareResult {
    bool ok = false;
    std::string path;  // the image file handed to the share
};

struct GalleryResult {
    bool granted = false;  // the permission answer (toast "Saved to Gallery" on true)
    bool saved = false;    // the file was written
    std::string path;
};

class Device {
public:
    virtual ~Device() = default;

    // False when the address is refused or the opener cannot be started (logged).
    virtual bool OpenLink(const std::string& address) = 0;

    // Writes the PNG bytes to <data folder>/<fileName> (replacing an older file)
    // and hands path, subject and text to the system's share.
    virtual ShareResult ShareImage(const std::vector<std::uint8_t>& png, const std::string& fileName,
                                   const std::string& subject, const std::string& text) = 0;

    // Writes the PNG into the pictures folder, album sub-folder, file name.
    virtual GalleryResult SaveToGallery(const std::vector<std::uint8_t>& png, const std::string& album,
                                        const std::string& fileName) = 0;

    virtual std::vector<std::string> InstalledPackages() const = 0;
    bool IsInstalled(std::string_view package) const;

    // Links, shares and gallery saves in order, for the driver's `links` command:
    // [{"type":"link","address":...,"opened":bool[,"refused":why]},
    //  {"type":"share","path":...,"subject":...,"text":...,"bytes":n},
    //  {"type":"gallery","album":...,"path":...,"granted":bool,"saved":bool}, ...]
    virtual nlohmann::json Recorded() const = 0;
};

// A thread-safe list of the requests a Device received.
class Recorder {
public:
    void Add(nlohmann::json entry);
    // The entries every device writes, in the shapes Device::Recorded lists.
    void Link(const std::string& address, bool opened);
    void LinkRefused(const std::string& address, const std::string& why);
    void Share(const ShareResult& r, const std::string& subject, const std::string& text, std::size_t bytes);
    void Gallery(const std::string& album, const GalleryResult& r, std::size_t bytes);
    nlohmann::json Json() const;
    void Clear();

private:
    mutable std::mutex mu_;
    nlohmann::json entries_ = nlohmann::json::array();
};

struct DesktopDeviceConfig {
    std::string dataDir;                         // where shared images are written
    bool headless = false;                       // record only: no opener, gallery under dataDir
    std::string picturesDir;                     // empty: the XDG pictures folder, else ~/Pictures
    std::string opener = "xdg-open";             // looked up on PATH
    std::vector<std::string> installedPackages;  // a setting on desktop
};

// Desktop: real files; links and the shared file's folder go to the opener.
// Headless: the same files are written (the gallery under
// <dataDir>/gallery/<album>/ instead of the user's pictures), the opener is
// never started, and everything is recorded.
class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(DesktopDeviceConfig config);

    bool OpenLink(const std::string& address) override;
    ShareResult ShareImage(const std::vector<std::uint8_t>& png, const std::string& fileName,
                           const std::string& subject, const std::string& text) override;
    GalleryResult SaveToGallery(const std::vector<std::uint8_t>& png, const std::string& album,
                                const std::string& fileName) override;
    std::vector<std::string> InstalledPackages() const override { return config_.installedPackages; }
    nlohmann::json Recorded() const override { return recorder_.Json(); }

    // The folder gallery saves go to (before the album).
    std::string GalleryRoot() const;

private:
    bool Spawn(const std::string& argument);
    DesktopDeviceConfig config_;
    Recorder recorder_;
};

// The double: nothing leaves memory; the installed packages and the gallery
// permission answer are set by the test.
class ScriptedDevice final : public Device {
public:
    bool OpenLink(const std::string& address) override;
    ShareResult ShareImage(const std::vector<std::uint8_t>& png, const std::string& fileName,
                           const std::string& subject, const std::string& text) override;
    GalleryResult SaveToGallery(const std::vector<std::uint8_t>& png, const std::string& album,
                                const std::string& fileName) override;
    std::vector<std::string> InstalledPackages() const override { return installed_; }
    nlohmann::json Recorded() const override { return recorder_.Json(); }

    void SetInstalledPackages(std::vector<std::string> packages) { installed_ = std::move(packages); }
    void SetGalleryPermission(bool granted) { galleryGranted_ = granted; }
    // The last image shared or saved.
    const std::vector<std::uint8_t>& LastImage() const { return lastImage_; }
    void ClearRecorded() { recorder_.Clear(); }

private:
    Recorder recorder_;
    std::vector<std::string> installed_;
    bool galleryGranted_ = true;
    std::vector<std::uint8_t> lastImage_;
};

// The XDG pictures folder: XDG_PICTURES_DIR from $XDG_CONFIG_HOME/user-dirs.dirs
// (default ~/.config/user-dirs.dirs), else $HOME/Pictures. Empty without a home.
std::string ResolvePicturesDir();
// The same from given values (for tests): the text of user-dirs.dirs and HOME.
std::string PicturesDirFrom(std::string_view userDirsText, std::string_view home);

}  // namespace platform
