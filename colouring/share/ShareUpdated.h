// The app-wide share: hands an image (or a capture of the screen) to the system's share sheet
// with the app's share text and store page, saves captures to the gallery, writes picture
// thumbnails, and clears the screenshots left in the data folder. Every screen's share button
// comes here.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/render/Texture.h"

namespace colouring {

class ShareUpdated {
public:
    ShareUpdated() = delete;

    static inline std::string ScreenshotName = "screenshot.png";
    static inline std::string productName = "Torvix Puzzles";
    // The store's details page; the package id goes after "id=". Settings.
    static inline std::string storeAddress = "https://play.google.com/store/apps/details?id=";
    static inline std::string packageId = "com.torvixpuzzles.app";
    static inline std::string url;  // the last link shared

    // Shares `image`, or a capture of the whole screen when it is null, as ScreenshotName
    // (replaced on every share). False when nothing could be shared.
    static bool ShareScreenshotWithText(const std::shared_ptr<eng::Texture>& image);
    // Captures the whole screen into a time-stamped file and shares it with a plain text.
    static bool Screenshot();
    // Deletes every "*.png" directly in the data folder (not in sub-folders); the count deleted.
    static int Clear_SavedScreenShots();
    // The gallery save: album and file named after the app; the toast when permission was given.
    static bool downloadToGallery(const std::shared_ptr<eng::Texture>& image);
    // Writes the picture's thumbnail <data>/<folder>/<n>.png, replacing an older one.
    static bool SaveScreenshotToPathInPNG(const std::shared_ptr<eng::Texture>& image, int n,
                                          const std::string& folder);

    static std::string ShareText();
};

// PNG bytes of a texture (empty when it cannot be encoded).
std::vector<std::uint8_t> PngBytes(const eng::Texture& texture);
// The path of picture n's thumbnail in the data folder ("Screenshots/<n>.png"); empty without one.
std::string ThumbnailPath(int n);
inline constexpr const char* kThumbnailFolder = "Screenshots";
inline constexpr const char* kGalleryToast = "Saved to Gallery ";

}  // namespace colouring
