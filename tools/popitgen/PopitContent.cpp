// Pictures are drawn from the toy read back from its own template text, so the picture shows
// exactly the toy the game builds.
#include "PopitContent.h"

#include <stdexcept>

#include "BubblixArt.h"
#include "PngRgba.h"
#include "ToyPicture.h"
#include "ToyShapes.h"
#include "popit/rules/ToyTemplate.h"

namespace popitgen {
namespace {

// Builds the whole content set in memory as pairs of path and bytes and leaves writing to the
// caller. AllContent takes each template straight from MakeToy, but draws the picture from
// ShippedToy, which writes the same template and parses it again. A toy the game's reader rejects
// therefore stops the run before its picture is drawn.
ContentFile Text(std::string path, const std::string& text) {
    return {std::move(path), {text.begin(), text.end()}};
}

ContentFile Png(std::string path, const Picture& p) {
    return {std::move(path), pinpics::EncodePng(p.width, p.height, p.rgba)};
}

}  // namespace

popit::rules::ToyDesign ShippedToy(int n) {
    std::string error;
    auto toy = popit::rules::ReadToyTemplate(
        nlohmann::json::parse(popit::rules::WriteToyTemplate(MakeToy(n))), &error);
    // Must come before the dereference below, which needs a toy. The message carries the toy's
    // number and the reader's own reason, so the failing rule can be found.
    if (!toy) throw std::runtime_error("toy " + std::to_string(n) + " is not sound: " + error);
    return *toy;
}

std::vector<ContentFile> AllContent() {
    std::vector<ContentFile> out;
    for (int n = 0; n < popit::rules::kTotalToys; ++n) {
        out.push_back(
            Text("Prefabs/" + std::to_string(n) + ".json", popit::rules::WriteToyTemplate(MakeToy(n))));
        out.push_back(Png("Images/" + std::to_string(n) + ".png", ToyPicture(ShippedToy(n))));
    }
    for (int i = 0; i < kStickerCount; ++i)
        out.push_back(Png("Stickers/" + std::to_string(i) + ".png", StickerPicture(i)));
    for (int i = 0; i < kSurfaceCount; ++i) {
        out.push_back(Text("ProjectionShaders/" + std::to_string(i) + ".json", SurfaceJson(i)));
        out.push_back(Png("ProjectionShaders/" + std::to_string(i) + ".png", SurfacePicture(i)));
    }
    return out;
}

}  // namespace popitgen
