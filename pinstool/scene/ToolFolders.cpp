// Picture lookup in the asset folder and the level files' folder.
#include "pinstool/scene/ToolFolders.h"

#include <algorithm>
#include <system_error>

#include "engine/media/render/Texture.h"
#include "engine/media/resources/PngPicture.h"
#include "engine/media/resources/Resources.h"
#include "pinstool/rules/PictureNumber.h"

namespace pinstool {

namespace fs = std::filesystem;

namespace {
fs::path ImageFolder() { return fs::path(eng::Resources::assetRoot()) / "Images"; }
}  // namespace

fs::path DataFolder() { return eng::Resources::persistentDataPath(); }

PicturePins LoadPicturePins(int imageNumber) {
    PicturePins out;
    const std::string name = LevelFileName(imageNumber);  // digits only, so the path stays in its folder
    const fs::path file = ImageFolder() / (name + ".png");
    std::error_code ec;
    if (name.empty() || !fs::is_regular_file(file, ec)) {
        out.result = ExtractPins(imageNumber, static_cast<const Rgba8Picture*>(nullptr));
        return out;
    }
    // The header's size is checked against the tool's limit before anything is decoded.
    std::string why;
    std::shared_ptr<eng::Texture> texture = eng::LoadPngFile(file.string(), kMaxPictureSide, &why);
    if (!texture) {
        out.result.error = "Picture \"" + PictureResourcePath(imageNumber) + "\" could not be read: it is " +
                           (why.empty() ? std::string("not a PNG") : why) + ".";
        return out;
    }
    Rgba8Picture picture{texture->width(), texture->height(), RowOrder::TopFirst, texture->pixels()};
    out.width = picture.width;
    out.height = picture.height;
    out.result = ExtractPins(imageNumber, &picture);
    return out;
}

std::vector<int> AvailablePictures() {
    std::vector<int> numbers;
    std::error_code ec;
    for (fs::directory_iterator it(ImageFolder(), ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& p = it->path();
        if (p.extension() != ".png") continue;
        // Only the names the loader asks for ("7.png", not "007.png").
        const std::optional<int> n = ParsePictureNumber(p.stem().string());
        if (n && LevelFileName(*n) == p.stem().string()) numbers.push_back(*n);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

}  // namespace pinstool
