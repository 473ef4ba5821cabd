// Small particle effects drawn with cached shapes: the confetti of a won level and the sparkle
// of a completed box. Pieces fly from an emitter area with gravity, drag, spin and a fade.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/render/SpriteRenderer.h"

namespace screwsort::scene {

struct BurstDef {
    int count = 24;                    // pieces per burst (or per second while emitting)
    float emitSeconds = 0;             // 0: one burst; else emit `count` per second for this long
    eng::Vec2 area{0, 0};              // emitter half extents, world units, around the object
    float angle = 90;                  // mean direction, degrees (90 = up)
    float spread = 360;                // full cone, degrees
    float speedMin = 2, speedMax = 5;  // world units / s
    float gravity = -9;                // world units / s^2
    float drag = 1.5f;                 // 1/s
    float lifetime = 1.0f;             // seconds; the last third fades
    float size = 0.2f;                 // world units
    float spinMax = 540;               // degrees / s
    bool sparkle = false;              // four-point stars instead of confetti pieces
    bool playOnEnable = true;
    const char* sortingLayer = "Effects";
    std::vector<eng::Color> colors{eng::Color::White()};
};

class ParticleBurst : public eng::Component {
public:
    BurstDef def;

    void Play();
    bool isPlaying() const { return emitLeft_ > 0 || !pieces_.empty(); }
    int liveCount() const { return static_cast<int>(pieces_.size()); }
    int playCount() const { return plays_; }
    void Inspect(eng::Inspector& in) const override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Piece {
        eng::Ref<eng::SpriteRenderer> sprite;
        eng::Vec2 velocity;
        float spin = 0, age = 0, flutter = 0;
        eng::Color color;
    };
    void Spawn(int n);
    std::vector<Piece> pieces_;
    std::vector<eng::Ref<eng::SpriteRenderer>> pool_;
    float emitLeft_ = 0, emitDebt_ = 0;
    int plays_ = 0;
};

}  // namespace screwsort::scene
