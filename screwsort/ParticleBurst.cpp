// Particle pieces: spawned from a pool of sprites under the effect's object, simulated per frame.
#include "screwsort/ParticleBurst.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "screwsort/TorvixArt.h"

namespace screwsort::scene {

// Throws sprite pieces from around the object's position and moves them each frame. Play either
// spawns a whole burst at once or starts a timed emission that Update feeds; Spawn takes sprites
// from pool_ and adds moving entries to pieces_, and Update removes an entry and deactivates its
// sprite at the end of its life. An inactive sprite is what marks a pool slot as free for the next
// Spawn.
void ParticleBurst::OnEnable() {
    if (def.playOnEnable) Play();
}

void ParticleBurst::Play() {
    ++plays_;
    // With a positive emitSeconds, count is a rate per second; otherwise it is the size of the
    // burst. Playing again restarts the timer and leaves live pieces flying.
    if (def.emitSeconds > 0) {
        emitLeft_ = def.emitSeconds;
        emitDebt_ = 0;
    } else {
        Spawn(def.count);
    }
}

void ParticleBurst::Spawn(int n) {
    const eng::Vec3 origin = transform().position();
    for (int i = 0; i < n; ++i) {
        // colors must hold at least one entry, because an index into it is drawn for each piece.
        const eng::Color c =
            def.colors[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(def.colors.size())))];
        eng::SpriteRenderer* sr = nullptr;
        // The first inactive sprite is reused; the pool grows only when none is free.
        for (auto& p : pool_)
            if (p && !p->gameObject().activeSelf()) {
                sr = p.Get();
                break;
            }
        const int kind = eng::Random::Range(0, 3);
        const eng::ShapeDef shape =
            def.sparkle ? art::Sparkle(eng::Color::White()) : art::ConfettiPiece(kind, eng::Color::White());
        const eng::Vec2 size =
            def.sparkle || kind != 0 ? eng::Vec2{def.size, def.size} : eng::Vec2{def.size * 0.6f, def.size};
        if (!sr) {
            eng::GameObject* go = engine().CreateObject("Piece", &gameObject());
            sr = go->AddComponent<eng::SpriteRenderer>();
            sr->sortingLayerName = def.sortingLayer;
            sr->sortingOrder = 50;
            pool_.push_back(sr);
        }
        sr->SetShape(shape, size);
        sr->gameObject().SetActive(true);
        sr->color = c;
        const eng::Vec2 at{origin.x + eng::Random::Range(-def.area.x, def.area.x),
                           origin.y + eng::Random::Range(-def.area.y, def.area.y)};
        sr->transform().SetPosition({at.x, at.y, 0});
        sr->transform().SetLocalScale(1.0f);
        // Half the spread falls on each side: angle 90 and spread 40 give 70 to 110 degrees.
        const float a = (def.angle + eng::Random::Range(-def.spread / 2, def.spread / 2)) * eng::kDeg2Rad;
        const float speed = eng::Random::Range(def.speedMin, def.speedMax);
        Piece p;
        p.sprite = sr;
        p.velocity = {std::cos(a) * speed, std::sin(a) * speed};
        p.spin = eng::Random::Range(-def.spinMax, def.spinMax);
        p.flutter = eng::Random::Range(0.0f, 6.28f);
        p.color = c;
        pieces_.push_back(p);
    }
}

void ParticleBurst::Update() {
    const float dt = eng::Time::deltaTime();
    if (emitLeft_ > 0) {
        emitLeft_ -= dt;
        // The fraction carries over between frames: at 30 a second and frames of 0.02 s the debt
        // goes to 0.6, then 1.2, which spawns one piece and keeps 0.2.
        emitDebt_ += dt * static_cast<float>(def.count);
        const int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        Spawn(n);
    }
    // Exponential damping makes the slowdown independent of the frame rate.
    const float dragK = std::exp(-def.drag * dt);
    for (std::size_t i = 0; i < pieces_.size();) {
        Piece& p = pieces_[i];
        eng::SpriteRenderer* sr = p.sprite.Get();
        p.age += dt;
        if (!sr || p.age >= def.lifetime) {
            if (sr) sr->gameObject().SetActive(false);
            // The last entry fills the gap and i stays put, so the moved entry is still handled in
            // this frame.
            pieces_[i] = pieces_.back();
            pieces_.pop_back();
            continue;
        }
        p.velocity.y += def.gravity * dt;
        p.velocity = p.velocity * dragK;
        const float sway = def.sparkle ? 0.0f : std::sin(p.age * 7 + p.flutter) * 0.6f;
        eng::Vec3 pos = sr->transform().position();
        pos.x += (p.velocity.x + sway) * dt;
        pos.y += p.velocity.y * dt;
        sr->transform().SetPosition(pos);
        sr->transform().SetLocalAngle(sr->transform().localAngle() + p.spin * dt);
        const float fadeFrom = def.lifetime * 0.66f;
        // Full alpha for the first 66% of life, then a linear fade: with a lifetime of 3 it starts
        // at 1.98 and is halfway at 2.49.
        const float a = p.age < fadeFrom ? 1.0f : 1.0f - (p.age - fadeFrom) / (def.lifetime - fadeFrom);
        sr->color = p.color.WithAlpha(p.color.a * a);
        if (def.sparkle) sr->transform().SetLocalScale(0.6f + 0.6f * a);
        ++i;
    }
}

void ParticleBurst::Inspect(eng::Inspector& in) const {
    in.Field("playing", isPlaying());
    in.Field("plays", plays_);
    in.Field("live", liveCount());
}

}  // namespace screwsort::scene
