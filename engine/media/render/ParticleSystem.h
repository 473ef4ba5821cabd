// Particles: bursts and steady emission, lifetime, speed, gravity, size and colour over life,
// and an attraction mode that pulls every particle to a target and reports each arrival.
//
// Units: world units, seconds, degrees. Particles live in world space (moving the emitter does
// not drag the ones already out). With attraction on, particles do not die of old age: each one
// flies free for `delay`, then is pulled in and reaches the target `duration` later at the
// latest, so the arrival action runs exactly once per emitted particle.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/media/render/Drawable.h"
#include "engine/media/render/Gradient.h"
#include "engine/media/render/Renderer.h"
#include "engine/media/render/Sprite.h"

namespace eng {

// A value picked uniformly between min and max for each particle (equal: a constant).
struct MinMax {
    float min = 0, max = 0;
    MinMax() = default;
    MinMax(float v) : min(v), max(v) {}  // NOLINT: a constant reads naturally as a plain number
    MinMax(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 10;
};

struct ParticleDef {
    float duration = 1;  // seconds of one emission cycle
    bool looping = false;
    bool playOnAwake = true;
    int maxParticles = 1000;
    MinMax startLifetime{1};    // seconds
    MinMax startSpeed{3};       // world units per second
    MinMax startSize{0.25f};    // world units
    MinMax startRotation{0};    // degrees
    MinMax angularVelocity{0};  // degrees per second
    Color startColor = Color::White();
    Color startColor2 = Color::White();  // when different, each particle picks between the two
    float gravity = 0;                   // world units per second squared, pulling down
    float drag = 0;                      // fraction of speed lost per second
    float rateOverTime = 0;              // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    float emitRadius = 0;            // particles start within this distance of the emitter
    float direction = 90;            // degrees, counter-clockwise from +x: the middle of the spray
    float spread = 360;              // degrees of the spray around `direction`
    Curve sizeOverLifetime;          // multiplies the start size (empty: 1)
    Gradient colorOverLifetime;      // multiplies the start colour (empty: white)
    std::shared_ptr<Sprite> sprite;  // empty: a soft round dot
    BlendMode blend = BlendMode::Alpha;
    bool useUnscaledTime = false;
};

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0, lifetime = 1;
    float size = 0.25f, rotation = 0, angularVelocity = 0;
    Color color = Color::White();
    // Attraction: where free flight ended and when the pull began.
    bool attracted = false;
    Vec3 pullFrom;
    float pullAge = 0;
    int id = 0;  // emission number, from 0
};

struct ParticleAttraction {
    bool enabled = false;
    Ref<GameObject> target;        // followed each frame; a UI object counts where it shows on screen
    Vec3 point;                    // the target when `target` is empty
    float delay = 0.3f;            // seconds of free flight before the pull
    float duration = 0.6f;         // seconds from the start of the pull to arrival, at most
    float arriveDistance = 0.05f;  // world units: closer than this counts as arrived
    std::function<void(const Particle&)> onArrive;
};

class ParticleSystem : public Drawable {
public:
    ParticleDef def;
    ParticleAttraction attraction;

    void Play();
    // Stops emitting; `clear` also removes the particles that are out.
    void Stop(bool clear = false);
    void Clear() { particles_.clear(); }
    // Emits `count` particles at once, outside the schedule.
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_; }
    int particleCount() const { return int(particles_.size()); }
    int emittedCount() const { return emitted_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // Advances the simulation (Update calls this with the frame's time).
    void Simulate(float dt);

    void Draw(DrawContext& ctx) override;
    bool GetTweenColor(Color& c) const override {
        c = def.startColor;
        return true;
    }
    void SetTweenColor(const Color& c) override { def.startColor = def.startColor2 = c; }
    void Inspect(Inspector& in) const override;

protected:
    void Start() override;
    void Update() override;

private:
    void Spawn(int count);
    Vec3 AttractTarget() const;
    std::vector<Particle> particles_;
    float cycleTime_ = 0, rateCarry_ = 0;
    size_t nextBurst_ = 0;
    int emitted_ = 0;
    bool playing_ = false, emitting_ = false;
    bool controlled_ = false;  // Play, Stop or Emit was called: playOnAwake no longer applies
};

}  // namespace eng
