// The tween factories: build the property tween, register it with the engine's tween system.
#include "engine/core/Tweens.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TweenProperties.h"
#include "engine/core/TweenSequence.h"
#include "engine/core/TweenSystem.h"

namespace eng::Tweens {
namespace {

// Builds the tween behind each public call and registers it with the TweenSystem of an engine,
// which then advances it every frame. Calls with a target go through OnObject, which checks it and
// takes the engine from it; Value goes straight to Start with the current engine, and Sequence
// registers its core itself. When the target or engine is missing, the tween is logged and killed,
// and the caller still gets a handle, an inactive one. The kill and query functions at the end
// only look up an existing system and pass it a test to run on its top-level tweens.
Tween Start(Engine* engine, std::shared_ptr<TweenCore> core, float duration) {
    if (!engine) {
        Log::Error("tween made without an engine; it will not run");
        core->Kill();
        return Tween(std::move(core));
    }
    // Negative durations become 0, and so does NaN, since its comparison is false.
    core->duration = duration > 0 ? duration : 0;
    // Add comes before the move below, which empties core; the system and the handle then share
    // the same tween.
    TweenSystem::Install(*engine).Add(core);
    return Tween(std::move(core));
}

// The tween is already built when the target is checked here, so this also decides the fate of one
// constructed with a null target. `what` only serves the error text.
Tween OnObject(GameObject* go, std::shared_ptr<TweenCore> core, float duration, const char* what) {
    if (!go) {
        Log::Error(Str("tween of ", what, " made with no target object"));
        core->Kill();
        return Tween(std::move(core));
    }
    return Start(&go->engine(), std::move(core), duration);
}

Tween Vector(GameObject* go, VectorProperty p, Vec3 to, unsigned axes, float duration, const char* what) {
    return OnObject(go, std::make_shared<VectorTween>(go, p, to, axes), duration, what);
}

// A null rect is passed on as a null object, so OnObject reports it like any other missing target.
Tween Anchored(RectTransform* rect, Vec2 to, unsigned axes, float duration) {
    return OnObject(rect ? &rect->gameObject() : nullptr, std::make_shared<VectorTween>(rect, to, axes),
                    duration, "anchored position");
}

}  // namespace

Tween Move(GameObject* go, Vec3 to, float d) {
    return Vector(go, VectorProperty::Position, to, kAxesXYZ, d, "position");
}
// The zeros for y and z only fill the vector; the kAxisX mask keeps them from being used as
// targets.
Tween MoveX(GameObject* go, float x, float d) {
    return Vector(go, VectorProperty::Position, {x, 0, 0}, kAxisX, d, "position");
}
Tween MoveY(GameObject* go, float y, float d) {
    return Vector(go, VectorProperty::Position, {0, y, 0}, kAxisY, d, "position");
}
Tween LocalMove(GameObject* go, Vec3 to, float d) {
    return Vector(go, VectorProperty::LocalPosition, to, kAxesXYZ, d, "local position");
}
Tween LocalMoveX(GameObject* go, float x, float d) {
    return Vector(go, VectorProperty::LocalPosition, {x, 0, 0}, kAxisX, d, "local position");
}
Tween LocalMoveY(GameObject* go, float y, float d) {
    return Vector(go, VectorProperty::LocalPosition, {0, y, 0}, kAxisY, d, "local position");
}
// Bits outside the three axes are dropped before the mask reaches the tween.
Tween MoveAxes(GameObject* go, Vec3 to, unsigned axes, float d) {
    return Vector(go, VectorProperty::Position, to, axes & kAxesXYZ, d, "position");
}
Tween LocalMoveAxes(GameObject* go, Vec3 to, unsigned axes, float d) {
    return Vector(go, VectorProperty::LocalPosition, to, axes & kAxesXYZ, d, "local position");
}
Tween AnchorPos(RectTransform* rect, Vec2 to, float d) { return Anchored(rect, to, kAxesXY, d); }
Tween AnchorPosX(RectTransform* rect, float x, float d) { return Anchored(rect, {x, 0}, kAxisX, d); }
Tween AnchorPosY(RectTransform* rect, float y, float d) { return Anchored(rect, {0, y}, kAxisY, d); }

Tween Scale(GameObject* go, Vec3 to, float d) {
    return Vector(go, VectorProperty::Scale, to, kAxesXYZ, d, "scale");
}
// The number is the target for all three axes, not a factor: 2 aims at {2, 2, 2} even from {1, 3,
// 1}.
Tween Scale(GameObject* go, float s, float d) {
    return Vector(go, VectorProperty::Scale, {s, s, s}, kAxesXYZ, d, "scale");
}
Tween ScaleX(GameObject* go, float x, float d) {
    return Vector(go, VectorProperty::Scale, {x, 0, 0}, kAxisX, d, "scale");
}
Tween ScaleY(GameObject* go, float y, float d) {
    return Vector(go, VectorProperty::Scale, {0, y, 0}, kAxisY, d, "scale");
}
Tween ScaleZ(GameObject* go, float z, float d) {
    return Vector(go, VectorProperty::Scale, {0, 0, z}, kAxisZ, d, "scale");
}

Tween ScaleAxes(GameObject* go, Vec3 to, unsigned axes, float d) {
    return Vector(go, VectorProperty::Scale, to, axes & kAxesXYZ, d, "scale");
}

// The angles name a final orientation, so from 0 a target of 270 about z turns 90 degrees the
// other way, and 360 gives no turn. RotateAdd is the call for full turns.
Tween Rotate(GameObject* go, Vec3 euler, float d) {
    return OnObject(go, std::make_shared<RotationTween>(go, RotationMode::World, euler), d, "rotation");
}
Tween LocalRotate(GameObject* go, Vec3 euler, float d) {
    return OnObject(go, std::make_shared<RotationTween>(go, RotationMode::Local, euler), d, "rotation");
}
// The angles go on as given rather than as an orientation, which would lose whole turns. Any space
// other than Self means the world's axes.
Tween RotateAdd(GameObject* go, Vec3 euler, float d, TweenSpace space) {
    auto mode = space == TweenSpace::Self ? RotationMode::AddSelf : RotationMode::AddWorld;
    return OnObject(go, std::make_shared<RotationTween>(go, mode, euler), d, "rotation");
}

// The parameter type needs its eng:: prefix because Color alone names this function inside the
// namespace.
Tween Color(GameObject* go, eng::Color to, float d) {
    return OnObject(go, std::make_shared<VisualTween>(go, VisualChannel::Color, to), d, "colour");
}
Tween Alpha(GameObject* go, float to, float d) {
    return OnObject(go, std::make_shared<VisualTween>(go, VisualChannel::Alpha, to), d, "alpha");
}
Tween Fill(GameObject* go, float to, float d) {
    return OnObject(go, std::make_shared<VisualTween>(go, VisualChannel::Fill, to), d, "fill");
}

// With no object to take an engine from, this depends on a current engine, and no object's death
// ends the tween unless a target is set on the handle.
Tween Value(float from, float to, float d, std::function<void(float)> step) {
    return Start(Engine::Current(), std::make_shared<ValueTween>(from, to, std::move(step)), d);
}

// The amount is an offset from the start position, not a destination. Vibrato counts swings per
// second, so 10 over half a second asks for about five.
Tween PunchPosition(GameObject* go, Vec3 amount, float d, int vibrato, float elasticity) {
    return OnObject(
        go, std::make_shared<PunchTween>(go, PunchProperty::LocalPosition, amount, vibrato, elasticity), d,
        "punch");
}
Tween PunchScale(GameObject* go, Vec3 amount, float d, int vibrato, float elasticity) {
    return OnObject(go, std::make_shared<PunchTween>(go, PunchProperty::Scale, amount, vibrato, elasticity),
                    d, "punch");
}
Tween PunchRotation(GameObject* go, Vec3 euler, float d, int vibrato, float elasticity) {
    return OnObject(
        go, std::make_shared<PunchTween>(go, PunchProperty::LocalRotation, euler, vibrato, elasticity), d,
        "punch");
}

// Does not use Start, which would set a duration; here the length grows from the entries placed
// later. The return type is qualified because the function has the same name.
eng::Sequence Sequence() {
    auto core = std::make_shared<SequenceCore>();
    Engine* engine = Engine::Current();
    if (!engine) {
        Log::Error("sequence made without an engine; it will not run");
        core->Kill();
    } else {
        TweenSystem::Install(*engine).Add(core);
    }
    return eng::Sequence(std::move(core));
}

// A sequence matches when one of its children targets the object. It is then killed or completed
// whole, its tweens of other objects included, and counts as one.
int Kill(GameObject* go, bool complete) {
    if (!go) return 0;
    auto* system = go->engine().GetSystem<TweenSystem>();
    if (!system) return 0;
    return system->KillWhere([go](const TweenCore& t) { return t.HasTarget(go); }, complete);
}

// Searches the current engine only. Sequence children are passed over, so a child's id finds
// nothing; the sequence's own id is the one compared.
int KillById(std::string_view id, bool complete) {
    Engine* engine = Engine::Current();
    auto* system = engine ? engine->GetSystem<TweenSystem>() : nullptr;
    if (!system) return 0;
    return system->KillWhere([id](const TweenCore& t) { return t.id == id; }, complete);
}

// Paused tweens count too, since the search asks only whether a tween is active and top-level.
bool IsTweening(const GameObject* go) {
    if (!go) return false;
    auto* system = go->engine().GetSystem<TweenSystem>();
    if (!system) return false;
    return system->AnyWhere([go](const TweenCore& t) { return t.HasTarget(go); });
}

}  // namespace eng::Tweens
