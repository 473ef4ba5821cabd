// Reads hash arguments and turns them into ordinary tweens.
#include "engine/core/HashTween.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Tweens.h"

namespace eng::HashTween {
namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which
    // bytes outside ASCII give where char is signed.
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// One call's arguments: typed look-ups that remember which keys were read.
class Args {
public:
    // Holds the hash by reference, so an Args must not outlive the call whose arguments it reads.
    Args(const Hash& hash, const char* call) : hash_(hash), call_(call) {}

    // Expects `key` in lower case, since only the hash's side is lowered. If two keys differ only
    // in case, the first in map order wins and the other is later reported by WarnUnused.
    const HashValue* Find(const std::string& key) {
        for (const auto& [k, v] : hash_)
            if (Lower(k) == key) {
                // Records the caller's own spelling, because WarnUnused compares against the
                // hash's keys unlowered. A key counts as read even when its value turns out to be
                // the wrong kind, so it is logged once, not twice.
                used_.insert(k);
                return &v;
            }
        return nullptr;
    }
    // Takes float, double or int, so {"time", 1} works as well as {"time", 0.5f}. A bool is not
    // converted; like any other kind it is logged and treated as absent, leaving the caller's
    // default in force.
    std::optional<float> Number(const std::string& key) {
        const HashValue* v = Find(key);
        if (!v) return std::nullopt;
        if (auto* f = std::get_if<float>(v)) return *f;
        if (auto* d = std::get_if<double>(v)) return static_cast<float>(*d);
        if (auto* i = std::get_if<int>(v)) return static_cast<float>(*i);
        WrongKind(key, "a number");
        return std::nullopt;
    }
    std::optional<bool> Flag(const std::string& key) {
        const HashValue* v = Find(key);
        if (!v) return std::nullopt;
        if (auto* b = std::get_if<bool>(v)) return *b;
        WrongKind(key, "true or false");
        return std::nullopt;
    }
    std::optional<std::string> Text(const std::string& key) {
        const HashValue* v = Find(key);
        if (!v) return std::nullopt;
        if (auto* s = std::get_if<std::string>(v)) return *s;
        WrongKind(key, "a string");
        return std::nullopt;
    }
    std::optional<Vec3> Vector(const std::string& key) {
        const HashValue* v = Find(key);
        if (!v) return std::nullopt;
        if (auto* p = std::get_if<Vec3>(v)) return *p;
        WrongKind(key, "a Vec3");
        return std::nullopt;
    }
    // A Vec3 under `key`, or else the "x" / "y" / "z" numbers given (setting `axes`).
    std::optional<Vec3> VectorOrAxes(const std::string& key, unsigned& axes) {
        axes = kAxesXYZ;
        // A present key settles the matter: if its value is not a Vec3 the result is empty, with
        // no fallback to the single axes. Any "x", "y" or "z" given beside it stays unread and is
        // reported by WarnUnused.
        if (Find(key)) return Vector(key);
        Vec3 v{};
        unsigned found = 0;
        if (auto x = Number("x")) {
            v.x = *x;
            found |= kAxisX;
        }
        if (auto y = Number("y")) {
            v.y = *y;
            found |= kAxisY;
        }
        if (auto z = Number("z")) {
            v.z = *z;
            found |= kAxisZ;
        }
        if (!found) return std::nullopt;
        // The mask tells a given 0 from an axis left out. With only "x" = 3 the vector is {3, 0,
        // 0} and axes is kAxisX, so MoveTo can leave y and z alone.
        axes = found;
        return v;
    }
    std::function<void()> Action(const std::string& key) {
        const HashValue* v = Find(key);
        if (!v) return {};
        if (auto* f = std::get_if<std::function<void()>>(v)) return *f;
        WrongKind(key, "a std::function<void()>");
        return {};
    }
    std::function<void(float)> FloatAction(const std::string& key) {
        const HashValue* v = Find(key);
        if (!v) return {};
        if (auto* f = std::get_if<std::function<void(float)>>(v)) return *f;
        WrongKind(key, "a std::function<void(float)>");
        return {};
    }
    void Missing(const std::string& key) {
        Log::Warning(Str(call_, ": no \"", key, "\" given; nothing to tween"));
    }
    // Meaningful only after every look-up of the call is done, since a key not yet read would be
    // reported as unknown. Finish therefore calls it last.
    void WarnUnused() const {
        for (const auto& [k, v] : hash_)
            if (!used_.count(k)) Log::Warning(Str(call_, ": unknown argument \"", k, "\" ignored"));
    }

private:
    void WrongKind(const std::string& key, const char* kind) const {
        Log::Warning(Str(call_, ": \"", key, "\" should be ", kind, "; ignored"));
    }
    const Hash& hash_;
    const char* call_;
    std::set<std::string> used_;
};

// Defaults to one second; a negative time becomes 0.
float Time(Args& a) { return std::max(0.0f, a.Number("time").value_or(1.0f)); }

bool SelfSpace(Args& a, const char* call) {
    auto s = a.Text("space");
    if (!s) return true;
    std::string v = Lower(*s);
    if (v != "self" && v != "world") Log::Warning(Str(call, ": space \"", *s, "\" unknown; using self"));
    // Only "world" in any letter case gives false; an unknown word is logged and falls back to
    // self.
    return v != "world";
}

// The settings every call shares; `valueStep` keeps "onupdate" for ValueTo.
Tween Finish(Tween t, Args& a, const char* call, bool valueStep = false) {
    // Settings are applied only when present, so an absent key leaves the tween's own default
    // untouched.
    if (auto d = a.Number("delay")) t.SetDelay(*d);
    if (auto e = a.Text("easetype")) {
        if (auto ease = EaseFromName(*e))
            t.SetEase(*ease);
        else
            Log::Warning(Str(call, ": ease \"", *e, "\" unknown; using the default"));
    }
    if (auto l = a.Text("looptype")) {
        std::string v = Lower(*l);
        // Both loop types pass -1 for endless repetition; "none" is accepted silently and leaves
        // the tween playing once.
        if (v == "loop")
            t.SetLoops(-1, LoopType::Restart);
        else if (v == "pingpong")
            t.SetLoops(-1, LoopType::Yoyo);
        else if (v != "none")
            Log::Warning(Str(call, ": loop type \"", *l, "\" unknown; playing once"));
    }
    if (auto u = a.Flag("ignoretimescale")) t.SetUnscaled(*u);
    if (auto n = a.Text("name")) t.SetId(*n);
    if (auto f = a.Action("onstart")) t.OnStart(std::move(f));
    if (auto f = a.Action("oncomplete")) t.OnComplete(std::move(f));
    // ValueTo has already read "onupdate" as a function taking a float. Reading it here as a plain
    // action would log a wrong kind for a correct argument.
    if (!valueStep)
        if (auto f = a.Action("onupdate")) t.OnUpdate(std::move(f));
    a.WarnUnused();
    return t;
}

// Shared body of the three punches, which differ only in the factory passed as `make`. It takes no
// axis mask: axes left out simply stay 0 in the amount.
Tween Punch(GameObject* go, const Hash& hash, const char* call,
            Tween (*make)(GameObject*, Vec3, float, int, float)) {
    Args a(hash, call);
    unsigned axes = 0;
    auto amount = a.VectorOrAxes("amount", axes);
    if (!amount) {
        a.Missing("amount");
        return {};
    }
    // The fraction is cut off, so a vibrato of 7.9 becomes 7.
    int vibrato = static_cast<int>(a.Number("vibrato").value_or(10));
    float elasticity = a.Number("elasticity").value_or(1);
    return Finish(make(go, *amount, Time(a), vibrato, elasticity), a, call);
}

}  // namespace

Tween MoveTo(GameObject* go, const Hash& hash) {
    Args a(hash, "MoveTo");
    unsigned axes = 0;
    auto to = a.VectorOrAxes("position", axes);
    bool local = a.Flag("islocal").value_or(false);
    if (!to) {
        a.Missing("position");
        return {};
    }
    // Time is read before Finish runs; otherwise WarnUnused would report "time" as unknown.
    float time = Time(a);
    Tween t = local ? Tweens::LocalMoveAxes(go, *to, axes, time) : Tweens::MoveAxes(go, *to, axes, time);
    return Finish(t, a, "MoveTo");
}

Tween MoveAdd(GameObject* go, const Hash& hash) {
    Args a(hash, "MoveAdd");
    unsigned axes = 0;
    auto amount = a.VectorOrAxes("amount", axes);
    if (!amount) {
        a.Missing("amount");
        return {};
    }
    // Must come before the rotation look-up below, which dereferences go.
    if (!go) return Tweens::Move(go, *amount, 0);  // logs the missing target
    // Own axes: the offset turns with the object (its rotation, not its scale).
    Vec3 offset = SelfSpace(a, "MoveAdd") ? go->transform().rotation().Rotate(*amount) : *amount;
    // The offset is worked out once, from the rotation at the time of the call; later turns don't
    // bend the path. For an object turned 180 degrees about z, {1, 0, 0} in self space becomes
    // {-1, 0, 0}.
    return Finish(Tweens::Move(go, offset, Time(a)).SetRelative(), a, "MoveAdd");
}

Tween ScaleTo(GameObject* go, const Hash& hash) {
    Args a(hash, "ScaleTo");
    std::optional<Vec3> to;
    unsigned axes = kAxesXYZ;
    // A value that is not a Vec3 is tried as a number and spread over all three axes: 2 gives {2,
    // 2, 2} with the mask at kAxesXYZ. An absent key goes to the other branch, where single axes
    // may still supply the scale.
    if (const HashValue* v = a.Find("scale"); v && !std::holds_alternative<Vec3>(*v)) {
        if (auto s = a.Number("scale")) to = Vec3{*s, *s, *s};
    } else {
        to = a.VectorOrAxes("scale", axes);
    }
    if (!to) {
        a.Missing("scale");
        return {};
    }
    Tween t = Tweens::ScaleAxes(go, *to, axes, Time(a));
    return Finish(t, a, "ScaleTo");
}

Tween RotateAdd(GameObject* go, const Hash& hash) {
    Args a(hash, "RotateAdd");
    std::optional<Vec3> amount;
    unsigned axes = 0;
    // "axis" is read only for a non-Vec3 amount, so 90 with axis "y" becomes {0, 90, 0}, and
    // without an axis {0, 0, 90}. Beside a Vec3 or single axes, "axis" stays unread and is
    // reported as unknown.
    if (const HashValue* v = a.Find("amount"); v && !std::holds_alternative<Vec3>(*v)) {
        auto degrees = a.Number("amount");
        std::string axis = Lower(a.Text("axis").value_or("z"));
        if (degrees) {
            if (axis == "x")
                amount = Vec3{*degrees, 0, 0};
            else if (axis == "y")
                amount = Vec3{0, *degrees, 0};
            else if (axis == "z")
                amount = Vec3{0, 0, *degrees};
            else
                Log::Warning(Str("RotateAdd: axis \"", axis, "\" unknown; use x, y or z"));
        }
    } else {
        amount = a.VectorOrAxes("amount", axes);
    }
    // Also reached after an unknown axis or a wrong kind, so those cases log a second warning and
    // return an empty Tween.
    if (!amount) {
        a.Missing("amount");
        return {};
    }
    auto space = SelfSpace(a, "RotateAdd") ? TweenSpace::Self : TweenSpace::World;
    return Finish(Tweens::RotateAdd(go, *amount, Time(a), space), a, "RotateAdd");
}

Tween ValueTo(GameObject* go, const Hash& hash) {
    Args a(hash, "ValueTo");
    float from = a.Number("from").value_or(0);
    float to = a.Number("to").value_or(1);
    auto step = a.FloatAction("onupdate");
    Tween t = Tweens::Value(from, to, Time(a), std::move(step));
    // The object is optional here, as the value goes to the callback; setting it as target ties
    // the tween to that object for Stop.
    if (go) t.SetTarget(go);
    return Finish(t, a, "ValueTo", true);
}

Tween PunchPosition(GameObject* go, const Hash& hash) {
    // The address of the overloaded factory resolves through the type of Punch's `make` parameter,
    // so each factory needs an overload with exactly that signature.
    return Punch(go, hash, "PunchPosition", &Tweens::PunchPosition);
}
Tween PunchScale(GameObject* go, const Hash& hash) {
    return Punch(go, hash, "PunchScale", &Tweens::PunchScale);
}
Tween PunchRotation(GameObject* go, const Hash& hash) {
    return Punch(go, hash, "PunchRotation", &Tweens::PunchRotation);
}
Tween PunchPosition(GameObject* go, Vec3 amount, float time) {
    // The short forms go through a Hash so that vibrato and elasticity get their defaults in one
    // place, Punch.
    return PunchPosition(go, Hash{{"amount", amount}, {"time", time}});
}
Tween PunchScale(GameObject* go, Vec3 amount, float time) {
    return PunchScale(go, Hash{{"amount", amount}, {"time", time}});
}
Tween PunchRotation(GameObject* go, Vec3 amount, float time) {
    return PunchRotation(go, Hash{{"amount", amount}, {"time", time}});
}

void Stop(GameObject* go) { Tweens::Kill(go); }

}  // namespace eng::HashTween
