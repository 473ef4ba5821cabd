// Pictures are shared by path while something holds them, and failures are remembered, so a
// missing file is logged once rather than every time a list or toy asks for it. Nothing keeps a
// picture past its scene, and a loaded one keeps only its file's bytes until it is first drawn: the
// sticker list holds every sticker, most never shown. The surface's gloss values are clamped to what the renderer
// takes, since the file comes from the assets rather than from code.
#include "popit/BubblixContent.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/media/resources/Resources.h"
#include "popit/rules/PopitRules.h"
#include "popit/rules/ToyDesign.h"

namespace popit {
namespace {

std::shared_ptr<eng::Texture> Cached(const std::string& path) {
    static std::map<std::string, std::weak_ptr<eng::Texture>> cache;
    static std::set<std::string> missing;
    if (missing.count(path)) return nullptr;
    if (auto held = cache[path].lock()) return held;
    auto tex = eng::Resources::LoadTexture(path);
    if (!tex) {
        eng::Log::Error("Bubblix: no picture " + path);
        missing.insert(path);
        return nullptr;
    }
    // Decoded again when first drawn (or read); a GPU then holds the only decoded copy.
    tex->ReleasePixels();
    cache[path] = tex;
    return tex;
}

std::shared_ptr<eng::Sprite> SpriteOf(const std::string& name, std::shared_ptr<eng::Texture> tex) {
    if (!tex) return nullptr;
    auto s = std::make_shared<eng::Sprite>();
    s->name = name;
    s->rect = {0, 0, float(tex->width()), float(tex->height())};
    s->texture = std::move(tex);
    return s;
}

float Number(const nlohmann::json& j, const char* key, float fallback, float lo, float hi) {
    auto v = eng::JsonGet<double>(j, key);
    return v ? std::clamp(float(*v), lo, hi) : fallback;
}

}  // namespace

std::shared_ptr<eng::Texture> StickerTexture(int i) {
    if (i < 0 || i >= rules::kTotalStickers) return nullptr;
    return Cached(kStickerPrefix + std::to_string(i));
}

std::shared_ptr<eng::Sprite> StickerSprite(int i) {
    return SpriteOf(kStickerPrefix + std::to_string(i), StickerTexture(i));
}

eng::Material SurfaceMaterial(int i) {
    eng::Material m;
    if (i < 0 || i >= kTotalSurfaces) return m;
    // The file is read once; its texture is looked up each time, so the cache holds no picture.
    struct Surface {
        eng::Material material;
        std::string texture;
    };
    static std::map<int, Surface> cache;
    if (auto it = cache.find(i); it != cache.end()) {
        m = it->second.material;
        if (!it->second.texture.empty()) m.texture = Cached(it->second.texture);
        return m;
    }
    std::string texturePath;
    const std::string path = kSurfacePrefix + std::to_string(i);
    if (auto doc = eng::Resources::LoadJson(path); doc && doc->is_object()) {
        m.specular = Number(*doc, "specular", m.specular, 0, 1);
        m.shininess = Number(*doc, "shininess", m.shininess, 1, 128);
        m.ambient = Number(*doc, "ambient", m.ambient, 0, 1);
        // The texture is a file beside the material, named without a folder.
        auto tex = eng::JsonGet<std::string>(*doc, "texture");
        if (tex && !tex->empty() && tex->find('/') == std::string::npos)
            texturePath = kSurfacePrefix + *tex;
        else if (tex)
            eng::Log::Error("Bubblix: surface " + path + " names its texture with a folder");
    } else {
        eng::Log::Error("Bubblix: no surface material " + path);
    }
    cache[i] = {m, texturePath};
    if (!texturePath.empty()) m.texture = Cached(texturePath);
    return m;
}

std::shared_ptr<eng::Sprite> SurfaceSprite(int i) {
    eng::Material m = SurfaceMaterial(i);
    return SpriteOf(kSurfacePrefix + std::to_string(i), m.texture);
}

std::shared_ptr<eng::Sprite> ToyPicture(int n) {
    if (n < 0 || n >= rules::kTotalToys) return nullptr;
    return SpriteOf(kPicturePrefix + std::to_string(n), Cached(kPicturePrefix + std::to_string(n)));
}

}  // namespace popit
