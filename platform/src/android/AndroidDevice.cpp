// Links, share, gallery and installed apps on a phone: files here, intents on the Java side.
#include <filesystem>
#include <system_error>

#include "platform/Android.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace platform {

namespace fs = std::filesystem;

// Checks and stages data on the native side, then hands the work to the Java bridge and turns its
// answer into a result. Device actions go to the recorder whether they succeed or fail; a refused
// link is recorded without reaching the bridge. The HTTP client checks the scheme before the call
// and the body size after it.
bool AndroidDevice::OpenLink(const std::string& address) {
    // The same schemes as on desktop: an intent must not open an arbitrary content or file URI.
    const std::string refused = CheckLinkAddress(address);
    if (!refused.empty()) {
        LogWarning("device: link refused: " + refused);
        recorder_.LinkRefused(address, refused);
        return false;
    }
    const bool opened = bridge_.StartView(address);
    if (!opened) LogWarning("device: no app opened the link");
    recorder_.Link(address, opened);
    return opened;
}

ShareResult AndroidDevice::ShareImage(const std::vector<std::uint8_t>& png, const std::string& fileName,
                                      const std::string& subject, const std::string& text) {
    ShareResult result;
    // Set before anything is written, so a failed share still carries a path; callers must test
    // ok.
    result.path = (fs::path(ShareFolder()) / SanitiseFileName(fileName, "screenshot.png")).string();
    std::string error;
    if (png.empty())
        error = "no image to share";
    else if (WriteFileAtomically(result.path, png, &error))
        result.ok = bridge_.StartShare(result.path, subject, text);
    // An empty error with ok false means the file was written but the bridge returned false.
    // Earlier failures keep their own text.
    if (error.empty() && !result.ok) error = "the share sheet did not open";
    if (!result.ok) LogWarning("device: share failed: " + error);
    recorder_.Share(result, subject, text, png.size());
    return result;
}

GalleryResult AndroidDevice::SaveToGallery(const std::vector<std::uint8_t>& png, const std::string& album,
                                           const std::string& fileName) {
    // MediaStore takes app files without a runtime permission (API 29 and later, the minimum).
    GalleryResult result;
    result.granted = true;
    const std::string safeAlbum = SanitiseFileName(album, "Pictures");
    const std::string safeName = SanitiseFileName(fileName, "picture.png");
    // The picture is staged in the cache folder because the bridge takes a path, not bytes.
    const std::string staged = (fs::path(folders_.cache) / "gallery" / safeName).string();
    std::string error;
    if (png.empty()) {
        error = "no image to save";
    } else if (WriteFileAtomically(staged, png, &error)) {
        result.saved = bridge_.InsertIntoGallery(staged, safeAlbum, safeName);
        if (!result.saved) error = "MediaStore did not take the picture";
        // The staged copy goes whether or not the insert worked. With an error_code, a failed
        // removal does not throw or change the result.
        std::error_code ec;
        fs::remove(staged, ec);
    }
    result.path = "Pictures/" + safeAlbum + "/" + safeName;
    if (!result.saved) LogWarning("device: gallery save failed: " + error);
    recorder_.Add({{"type", "gallery"},
                   {"album", ToValidUtf8(safeAlbum)},
                   {"path", ToValidUtf8(result.path)},
                   {"granted", result.granted},
                   {"saved", result.saved}});
    return result;
}

HttpResult AndroidHttpClient::Get(const std::string& url, const HttpOptions& options) {
    HttpResult r;
    // rfind with position 0 matches only at the start, so this is a case-sensitive prefix test.
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) {
        r.error = HttpError::kInvalidUrl;
        r.errorText = "only http and https addresses are fetched";
        return r;
    }
    JavaHttpAnswer a = bridge_.HttpGet(url, options);
    r.status = a.status;
    r.error = a.error;
    r.errorText = std::move(a.errorText);
    // Size is checked before the bridge's own error and replaces it. With a cap of 1000, a body of
    // 1000 bytes passes and 1001 gives kTooLarge; r.body then stays empty but the status is kept.
    if (a.body.size() > options.maxBodyBytes) {
        r.error = HttpError::kTooLarge;
        r.errorText = "the body is longer than the cap";
    } else if (r.error == HttpError::kNone) {
        r.body = std::move(a.body);
    }
    return r;
}

}  // namespace platform
