/*
 * Sends pictures out of the game as PNG data: to the device's share function, to the gallery, or
 * into the data folder. The sharing and gallery methods fetch the current device, encode through
 * PngBytes and stop with false if a step yields nothing. Screen captures come from the render
 * system of the running engine. Thumbnails take a separate path through the persistent storage
 * functions and need no device.
 */
#include "colouring/share/ShareUpdated.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/media/render/RenderSystem.h"
#include "engine/media/resources/Resources.h"
#include "frame/Toast.h"
#include "platform/Current.h"
#include "platform/Files.h"

namespace colouring {

namespace fs = std::filesystem;

namespace {

// The pointer is borrowed from the current services, so it is fetched anew for each action and not
// stored. Null means no services or no device.
platform::Device* Device() {
    platform::Services* s = platform::CurrentServices();
    return s && s->device ? s->device.get() : nullptr;
}

std::shared_ptr<eng::Texture> CaptureScreen() {
    eng::Engine* e = eng::Engine::Current();
    auto* rs = e ? e->GetSystem<eng::RenderSystem>() : nullptr;
    return rs ? rs->CaptureFrame() : nullptr;
}

std::string DataFolder() { return eng::Resources::persistentDataPath(); }

}  // namespace

std::vector<std::uint8_t> PngBytes(const eng::Texture& texture) {
    // The texture encodes to a file only: a private temporary one, read back and removed.
    static int counter = 0;
    // Process id plus counter keeps names apart between processes and between successive calls.
    const fs::path tmp = fs::temp_directory_path() /
                         ("share-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) + ".png");
    std::vector<std::uint8_t> bytes;
    // A failed encode leaves bytes empty, which is how callers detect failure. The inner scope
    // closes the stream before the file is removed.
    if (texture.SavePNG(tmp.string())) {
        std::ifstream in(tmp, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::error_code ec;
    // The error_code form does not throw when there is no file to remove.
    fs::remove(tmp, ec);
    return bytes;
}

std::string ThumbnailPath(int n) {
    auto p = eng::Resources::PersistentPath(std::string(kThumbnailFolder) + "/" + std::to_string(n) + ".png");
    // An empty string means no path could be formed. The file itself is not looked for, so it may
    // not exist.
    return p.value_or("");
}

std::string ShareUpdated::ShareText() {
    return "Color, Relax and release your inner artist using " + productName + "\n" + url + "\n";
}

bool ShareUpdated::ShareScreenshotWithText(const std::shared_ptr<eng::Texture>& image) {
    // Must be set before ShareText runs, because the text includes url.
    url = storeAddress + packageId;
    platform::Device* d = Device();
    // A given image is preferred; the screen is captured only when it is null.
    const std::shared_ptr<eng::Texture> picture = image ? image : CaptureScreen();
    if (!d || !picture) {
        eng::Log::Warning("share: no device or nothing to share");
        return false;
    }
    const auto png = PngBytes(*picture);
    if (png.empty()) return false;
    return d->ShareImage(png, ScreenshotName, productName, ShareText()).ok;
}

bool ShareUpdated::Screenshot() {
    platform::Device* d = Device();
    const auto picture = CaptureScreen();
    if (!d || !picture) return false;
    const auto png = PngBytes(*picture);
    if (png.empty()) return false;
    const std::string name = platform::LocalTimeText("%d-%m-%Y_%H:%M:%S") + "_" + ScreenshotName;
    return d->ShareImage(png, name, "Subject goes here", "Hello world!").ok;
}

int ShareUpdated::Clear_SavedScreenShots() {
    const std::string dir = DataFolder();
    if (dir.empty()) return 0;
    int removed = 0;
    std::error_code ec;
    // Looks at the top level only, so PNG files in subfolders stay. A folder that cannot be opened
    // gives an empty loop and a result of 0.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file(ec) || entry.path().extension() != ".png") continue;
        if (fs::remove(entry.path(), ec)) ++removed;
    }
    return removed;
}

bool ShareUpdated::downloadToGallery(const std::shared_ptr<eng::Texture>& image) {
    platform::Device* d = Device();
    if (!d || !image) return false;
    const auto png = PngBytes(*image);
    if (png.empty()) return false;
    // The time down to the second keeps saves made at different seconds apart.
    const std::string file = productName + "_" + platform::LocalTimeText("%Y-%m-%d_%H-%M-%S") + ".png";
    const platform::GalleryResult r = d->SaveToGallery(png, productName, file);
    if (r.granted) frame::ShowToast(kGalleryToast, 1.5f);
    return r.saved;
}

bool ShareUpdated::SaveScreenshotToPathInPNG(const std::shared_ptr<eng::Texture>& image, int n,
                                             const std::string& folder) {
    if (!image) return false;
    // The number is an integer and the folder one safe name, so the file cannot leave the data folder.
    const std::string rel = platform::SanitiseFileName(folder) + "/" + std::to_string(n) + ".png";
    // Same folder/number.png layout as ThumbnailPath, so a save under kThumbnailFolder is found
    // there as long as SanitiseFileName leaves that name unchanged.
    auto path = eng::Resources::PersistentPath(rel);
    if (!path) return false;
    std::error_code ec;
    fs::remove(*path, ec);
    const auto png = PngBytes(*image);
    // The emptiness test comes first, so a failed encode writes no empty file.
    return !png.empty() && eng::Resources::WritePersistentBytes(rel, png);
}

}  // namespace colouring
