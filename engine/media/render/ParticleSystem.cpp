// Particle emission, simulation, attraction and drawing.
#include "engine/media/render/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/media/render/QuadGeometry.h"
#include "engine/media/render/RenderSystem.h"
#include "engine/media/render/ShapeDef.h"

namespace eng {
namespace {

// Spawns particles from timed bursts and a steady rate, moves them, optionally pulls them to a
// target, and draws them as one batch of camera-facing quads, using a cached soft dot when no
// sprite is set. Simulate does the work of a frame in order: emit, move and pull, remove the
// finished, report arrivals, then decide whether the system is still playing. Emitting and playing
// are separate states: emission can end while particles are still out, and playing ends once none
// remain.
std::shared_ptr<Sprite> SoftDot() {
    ShapeDef d = ShapeDef::Circle(64, Color::White());
    d.name = "particle";
    d.fill = ShapeFill::RadialGradient;
    d.color2 = Color(1, 1, 1, 0);
    d.edgeSoftness = 2;
    return ShapeCache::Get(d, 64);
}

// Equal bounds return the constant without drawing a random number, so fixed settings do not
// advance the engine's random sequence.
float Pick(RandomSource& r, const MinMax& m) { return m.min == m.max ? m.min : r.Range(m.min, m.max); }

float EaseInQuad(float t) { return t * t; }

}  // namespace

void ParticleSystem::Start() {
    // An explicit Play, Stop or Emit made before Start takes precedence over playOnAwake.
    if (def.playOnAwake && !controlled_) Play();
}

void ParticleSystem::Play() {
    controlled_ = true;
    // Calling Play while already emitting does not restart the cycle. A fresh start sorts the
    // bursts by time, because Simulate walks them with an index that moves only forward.
    if (!emitting_) {
        cycleTime_ = 0;
        rateCarry_ = 0;
        nextBurst_ = 0;
        std::stable_sort(def.bursts.begin(), def.bursts.end(),
                         [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
    }
    playing_ = emitting_ = true;
}

void ParticleSystem::Stop(bool clear) {
    controlled_ = true;
    emitting_ = false;
    if (clear) particles_.clear();
    // Particles still out finish their flight after a Stop, and Simulate clears the playing flag
    // once the last is gone.
    if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Emit(int count) {
    controlled_ = true;
    Spawn(count);
    // Marks the system as playing but not emitting, so a single Emit does not start the schedule.
    if (count > 0) playing_ = true;
}

void ParticleSystem::Update() {
    const TimeState& t = engine().time();
    Simulate(def.useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime);
}

void ParticleSystem::Spawn(int count) {
    RandomSource& rnd = engine().random();
    Vec3 origin = transform().position();
    // Particles beyond maxParticles are dropped, not queued for later.
    for (int i = 0; i < count && int(particles_.size()) < def.maxParticles; ++i) {
        Particle p;
        // Spreads evenly around the middle direction: with direction 90 and spread 360, a random
        // value of 0.25 gives 90 - 90 = 0 degrees, along +x.
        float a = (def.direction + (rnd.Value() - 0.5f) * def.spread) * kDeg2Rad;
        Vec3 dir{std::cos(a), std::sin(a), 0};
        // The square root spreads particles evenly over the disc's area; a plain random radius
        // would crowd the centre. A value of 0.25 gives half the radius, which encloses a quarter
        // of the area.
        float r = def.emitRadius > 0 ? def.emitRadius * std::sqrt(rnd.Value()) : 0;
        p.position = origin + dir * r;
        p.velocity = dir * Pick(rnd, def.startSpeed);
        // The lower limit keeps the division by lifetime in Draw finite, and leaves negative
        // lifetimes free to mark arrivals.
        p.lifetime = std::max(0.01f, Pick(rnd, def.startLifetime));
        p.size = Pick(rnd, def.startSize);
        p.rotation = Pick(rnd, def.startRotation);
        p.angularVelocity = Pick(rnd, def.angularVelocity);
        p.color = def.startColor == def.startColor2 ? def.startColor
                                                    : Lerp(def.startColor, def.startColor2, rnd.Value());
        p.id = emitted_++;
        particles_.push_back(p);
    }
}

Vec3 ParticleSystem::AttractTarget() const {
    GameObject* t = attraction.target.Get();
    if (!t) return attraction.point;
    if (t->GetComponent<RectTransform>()) {
        // A UI target: where it shows, brought back to this system's depth in the world.
        Camera* cam = Camera::main(&engine());
        std::optional<Vec2> s = RenderSystem::ScreenPointOf(*t);
        if (cam && s) {
            // A screen point has no depth of its own, so the emitter's depth is used, letting
            // particles converge on the UI element without moving nearer or farther. Without a
            // camera or screen point, the target's transform position is used.
            float depth = cam->View().ToView(transform().position()).z;
            return cam->ScreenToWorldPoint(Vec3{s->x, s->y, depth});
        }
    }
    return t->transform().position();
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    if (emitting_) {
        cycleTime_ += dt;
        // A loop, as one long frame may pass several bursts.
        while (nextBurst_ < def.bursts.size() && def.bursts[nextBurst_].time <= cycleTime_) {
            Spawn(def.bursts[nextBurst_].count);
            ++nextBurst_;
        }
        // Fractions of a particle carry over: at 10 per second and 0.25 s steps, 2.5 spawns 2 and
        // keeps 0.5, and the next step makes 3.
        rateCarry_ += def.rateOverTime * dt;
        int n = int(rateCarry_);
        rateCarry_ -= float(n);
        Spawn(n);
        if (cycleTime_ >= def.duration) {
            if (def.looping) {
                // Keeps the overshoot so cycles do not drift: a time of 1.2 with duration 1
                // becomes 0.2, and bursts due by then fire in this same step. The small minimum
                // avoids a remainder by zero.
                cycleTime_ = std::fmod(cycleTime_, std::max(def.duration, 1e-3f));
                nextBurst_ = 0;
                while (nextBurst_ < def.bursts.size() && def.bursts[nextBurst_].time <= cycleTime_) {
                    Spawn(def.bursts[nextBurst_].count);
                    ++nextBurst_;
                }
            } else {
                emitting_ = false;
            }
        }
    }

    Vec3 target = attraction.enabled ? AttractTarget() : Vec3{};
    std::vector<Particle> arrived;
    // Clamped at 0 so strong drag stops a particle instead of reversing it: drag 2 over 0.1 s
    // keeps 0.8 of the speed, drag 20 keeps none.
    float dragKeep = def.drag > 0 ? std::max(0.0f, 1 - def.drag * dt) : 1;
    for (Particle& p : particles_) {
        p.age += dt;
        p.rotation += p.angularVelocity * dt;
        p.velocity = p.velocity * dragKeep;
        p.velocity.y -= def.gravity * dt;
        p.position += p.velocity * dt;
        if (!attraction.enabled) continue;
        if (!p.attracted && p.age >= attraction.delay) {
            p.attracted = true;
            p.pullFrom = p.position;
            p.pullAge = 0;
        }
        if (p.attracted) {
            // Eased from where the free flight ended onto the (possibly moving) target.
            p.pullAge += dt;
            float k = attraction.duration > 0 ? Clamp01(p.pullAge / attraction.duration) : 1;
            // The free flight fades out as the pull grows, avoiding a sudden turn. The easing
            // squares k, so halfway through the pull a particle has covered a quarter of the way;
            // at k = 1 it is exactly on the target.
            p.pullFrom += p.velocity * dt * (1 - k);
            p.position = Lerp(p.pullFrom, target, EaseInQuad(k));
            if (k >= 1 || (p.position - target).Length() <= attraction.arriveDistance) {
                // Removal waits until after the loop, since erasing here would upset the
                // iteration. The copy handed to onArrive carries this -1 too.
                p.lifetime = -1;  // marks arrival
                arrived.push_back(p);
            }
        }
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [&](const Particle& p) {
                                        if (p.lifetime < 0) return true;
                                        // Old age counts only without attraction; turning
                                        // attraction off removes overdue particles on the next
                                        // step.
                                        return !attraction.enabled && p.age >= p.lifetime;
                                    }),
                     particles_.end());
    // Runs on copies after the removal, so a callback may emit or clear particles. The playing
    // check comes last and therefore sees whatever the callbacks emitted.
    if (attraction.onArrive)
        for (const Particle& p : arrived) attraction.onArrive(p);
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Draw(DrawContext& ctx) {
    if (particles_.empty()) return;
    static std::shared_ptr<Sprite> dot;
    if (!def.sprite && !dot) dot = SoftDot();
    const Sprite& sp = def.sprite ? *def.sprite : *dot;
    if (!sp.texture) return;
    UvRect uv = SpriteUv(sp);
    static thread_local std::vector<Vertex> verts;
    static thread_local std::vector<int> idx;
    verts.clear();
    idx.clear();
    const CameraView& v = ctx.view;
    for (const Particle& p : particles_) {
        // Attracted particles may outlive their lifetime, so with attraction on they keep the size
        // and colour of life 0.
        float life = attraction.enabled ? 0 : Clamp01(p.age / p.lifetime);
        float size = p.size * def.sizeOverLifetime.Evaluate(life, 1);
        Color c = p.color * def.colorOverLifetime.Evaluate(life);
        if (size <= 0 || c.a <= 0) continue;
        Vec3 s = v.Project(p.position);
        if (!v.DepthVisible(s.z)) continue;
        // Perspective shrinks with depth: size 0.5 at scale 100 and depth 5 gives 0.25 * 100 / 5 =
        // 5 either side of the centre.
        float half = size / 2 * (v.orthographic ? v.scale : v.scale / std::max(s.z, 1e-3f));
        float r = -p.rotation * kDeg2Rad;  // screen y points down
        // ay is ax turned by a quarter, so the four corners form a rotated square.
        Vec2 ax{std::cos(r) * half, std::sin(r) * half}, ay{-ax.y, ax.x};
        Vec2 c0{s.x, s.y};
        Rgba8 k = Rgba8::From(c);
        int b = int(verts.size());
        verts.push_back({c0 - ax - ay, k, {uv.u0, uv.v0}});
        verts.push_back({c0 + ax - ay, k, {uv.u1, uv.v0}});
        verts.push_back({c0 + ax + ay, k, {uv.u1, uv.v1}});
        verts.push_back({c0 - ax + ay, k, {uv.u0, uv.v1}});
        idx.insert(idx.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    ctx.renderer.Draw(sp.texture.get(), verts.data(), verts.size(), idx.data(), idx.size(), def.blend);
}

void ParticleSystem::Inspect(Inspector& in) const {
    in.Field("isPlaying", playing_);
    in.Field("isEmitting", emitting_);
    in.Field("particleCount", particleCount());
    in.Field("emitted", emitted_);
    in.Field("attraction", attraction.enabled);
    in.Field("sortingLayerName", sortingLayerName);
    in.Field("sortingOrder", sortingOrder);
}

}  // namespace eng
