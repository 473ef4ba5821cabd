// Screw set-up when its object is created: name, head sprite, trims, trail colour, registration.
#include "screwsort/Screw.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "screwsort/GameManager.h"
#include "screwsort/ScrewGlobalValues.h"
#include "screwsort/ScrewTrail.h"

namespace screwsort::scene {

// Prepares a screw once its colour is known and keeps its sprites in draw order. Start reads
// binderColor, so the colour must be set before it runs; it also adds the screw to the
// GameManager's allScrews. AddPart collects the sprites that SetSorting later moves together.
void Binder::moveToTarget(eng::Vec3) {}

void Binder::onClickBinder() { eng::Log::Info("Base Class Screw Clicked"); }

void Binder::Inspect(eng::Inspector& in) const {
    in.Enum("binderColor", ToString(binderColor).data());
    in.Enum("binderType", ToString(binderType).data());
}

void Screw::AddPart(eng::SpriteRenderer* sr, int orderOffset) { parts_.push_back({sr, orderOffset}); }

// Offsets are added to the new base: parts at 0 and 2 with base 10 draw at 10 and 12. Destroyed
// sprites are skipped.
void Screw::SetSorting(const std::string& layer, int baseOrder) {
    for (Part& p : parts_) {
        if (!p.sprite) continue;
        p.sprite->sortingLayerName = layer;
        p.sprite->sortingOrder = baseOrder + p.offset;
    }
}

// Compares squared length with about 1e-10, so the screw must be within roughly 0.00001 units of
// its parent's origin.
bool Screw::Landed() const {
    const eng::Vec3 p = transform().localPosition();
    return p.x * p.x + p.y * p.y + p.z * p.z < 9.99999944e-11f;
}

void Screw::Start() {
    gameObject().name = std::string(ToString(binderColor));
    const eng::Color colour = ScrewGlobalValues::ColorOf(binderColor);
    GameManager* gm = GameManager::instance();
    if (bg) {
        bg->color = eng::Color::White();
        const auto c = static_cast<std::size_t>(ToInt(binderColor));
        // Without a manager or a picture for this colour, the head keeps the sprite it had, drawn
        // in white.
        if (gm && c < gm->screwSprites.size() && gm->screwSprites[c]) bg->sprite = gm->screwSprites[c];
    }
    if (trailRenderer) trailRenderer->startColor = colour;
    transform().SetLocalRotation({});
    if (gm) gm->allScrews.push_back(this);
    for (std::size_t i = 0; i < otherSprites.size(); ++i) {
        if (!otherSprites[i]) continue;
        otherSprites[i]->color = colour;
        // Only the second trim is translucent, and fainter on DarkBlue; the alpha is set after the
        // colour, which would overwrite it.
        if (i == 1) otherSprites[i]->color.a = binderColor == ColorName::DarkBlue ? 0.15f : 0.3f;
    }
    // Recorded now because a flight makes the screw a child of its slot.
    nutParent = gameObject().parent();
}

void Screw::Inspect(eng::Inspector& in) const {
    Binder::Inspect(in);
    in.Field("screwId", screwId);
    in.Field("nutParent", nutParent);
    in.Field("rodTrans", rodTrans);
    std::vector<bool> colliders;
    for (const auto& c : collider2d) colliders.push_back(c && c->enabled());
    in.Field("collider2d", colliders);
    std::vector<float> trimAlpha;
    for (const auto& s : otherSprites) trimAlpha.push_back(s ? s->color.a : 0.0f);
    in.Field("otherSpritesAlpha", trimAlpha);
    in.Field("landed", Landed());
}

}  // namespace screwsort::scene
