// Driver command handling over the engine: time, pointers (answering what a touch reached), clicks
// only where a tap would reach, scenes, bounded dumps and finds, with indexed paths.
#include "app/driver/Driver.h"

#include <cmath>
#include <limits>

#include "app/driver/Paths.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"

namespace app {

using nlohmann::json;

json Ok() { return json{{"ok", true}}; }
json Fail(const std::string& error) { return json{{"ok", false}, {"error", error}}; }

// Splits on blanks outside quotes. `have` tells a word that is empty from no word at all, so find
// name "" yields three words, the last one empty. A quote left open runs to the end of the line.
Args SplitCommandLine(const std::string& line) {
    Args out;
    std::string cur;
    bool inQuotes = false, have = false;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        // A backslash takes the next character as it stands, inside quotes too, so a backslashed
        // quote or space stays in the word. As the last character of the line it is an ordinary
        // character.
        if (c == '\\' && i + 1 < line.size()) {
            cur += line[++i];
            have = true;
        } else if (c == '"') {
            inQuotes = !inQuotes;
            have = true;
        } else if (!inQuotes && (c == ' ' || c == '\t' || c == '\r' || c == '\n')) {
            if (have) out.push_back(cur);
            cur.clear();
            have = false;
        } else {
            cur += c;
            have = true;
        }
    }
    if (have) out.push_back(cur);
    return out;
}

// stof stops at the first character it cannot use, so comparing `used` with the length refuses
// 1.5x; it throws on text with no number and on overflow, which the catch turns into false. `out`
// is written only on success, so defaults survive a failure.
bool ParseFloat(const std::string& s, float& out) {
    try {
        size_t used = 0;
        float v = std::stof(s, &used);
        if (used != s.size() || !std::isfinite(v)) return false;
        out = v;
        return true;
    } catch (...) { return false; }
}

bool ParseInt(const std::string& s, long& out) {
    try {
        size_t used = 0;
        long v = std::stol(s, &used);
        if (used != s.size()) return false;
        out = v;
        return true;
    } catch (...) { return false; }
}

namespace {
// Screen coordinates and distances must be finite numbers; "" when all are, else the error.
std::string NotFinite(const Args& a, std::size_t count, float* out) {
    // Reads a[0] to a[count - 1] unchecked and fills `out` alongside, so callers test the argument
    // count first and pass room for `count` values.
    for (std::size_t i = 0; i < count; ++i) {
        if (!ParseFloat(a[i], out[i])) return "coordinates must be finite numbers, not \"" + a[i] + "\"";
    }
    return {};
}
}  // namespace

// Handlers capture `this`, so the table they go into must not outlive or leave this driver.
Driver::Driver(eng::Engine& engine, float fixedStep) : engine_(engine), step_(fixedStep) {
    AddCommand("wait", [this](const Args& a) {
        float s = 0;
        if (a.size() != 1 || !ParseFloat(a[0], s) || s < 0 || s > 3600)
            return Fail("usage: wait SECONDS (0-3600)");
        WaitSeconds(s);
        return Ok();
    });
    AddCommand("frames", [this](const Args& a) {
        // 216000 frames are one hour at 60 frames a second, the same bound `wait` has.
        long n = 0;
        if (a.size() != 1 || !ParseInt(a[0], n) || n < 0 || n > 216000)
            return Fail("usage: frames N (0-216000)");
        Frames(static_cast<int>(n));
        return Ok();
    });
    AddCommand("down", [this](const Args& a) { return Pointer(eng::RawInput::Down, a); });
    AddCommand("move", [this](const Args& a) { return Pointer(eng::RawInput::Move, a); });
    AddCommand("up", [this](const Args& a) { return Pointer(eng::RawInput::Up, a); });
    AddCommand("tap", [this](const Args& a) { return Tap(a); });
    AddCommand("pinch", [this](const Args& a) { return Pinch(a); });
    AddCommand("key", [this](const Args& a) {
        // `key back` is a whole press: down on one frame, up on the next (screens act on the up).
        if (a.empty() || a.size() > 2 || a[0] != "back" || (a.size() == 2 && a[1] != "down" && a[1] != "up"))
            return Fail("usage: key back [down|up]");
        // With no second word both are true. `key back down` leaves the key held, so other
        // commands can run before `key back up`.
        const bool down = a.size() == 1 || a[1] == "down", up = a.size() == 1 || a[1] == "up";
        if (down) {
            engine_.input().Queue({eng::RawInput::KeyDown, 0, {}, eng::Key::Back});
            Frames(1);
        }
        if (up) {
            engine_.input().Queue({eng::RawInput::KeyUp, 0, {}, eng::Key::Back});
            Frames(1);
        }
        return Ok();
    });
    AddCommand("click", [this](const Args& a) { return Click(a); });
    AddCommand("dump", [this](const Args& a) { return Dump(a); });
    AddCommand("find", [this](const Args& a) { return Find(a); });
    AddCommand("scene", [this](const Args& a) { return Scene(a); });
    AddCommand("time", [this](const Args&) {
        auto& t = engine_.time();
        return json{{"ok", true},
                    {"time", t.time},
                    {"unscaledTime", t.unscaledTime},
                    {"timeScale", t.timeScale},
                    {"frame", t.frameCount},
                    {"scene", engine_.activeSceneName()}};
    });
    AddCommand("log", [](const Args& a) {
        // `n` stays 20 without an argument. A negative count is refused because the cast to size_t
        // below would make it huge.
        long n = 20;
        if (a.size() > 1 || (a.size() == 1 && (!ParseInt(a[0], n) || n < 0))) return Fail("usage: log [N]");
        return json{{"ok", true}, {"lines", eng::Log::Last(static_cast<size_t>(n))}};
    });
    AddCommand("screenshot", [this](const Args& a) {
        if (a.size() != 1) return Fail("usage: screenshot FILE");
        if (!screenshot) return Fail("no renderer: screenshots need the rendering engine");
        Frames(1);  // draw the current state first
        return screenshot(a[0]) ? json{{"ok", true}, {"file", a[0]}} : Fail("could not save " + a[0]);
    });
    AddCommand("quit", [this](const Args&) {
        quit_ = true;
        return Ok();
    });
    AddCommand("scenes", [this](const Args&) {
        return json{{"ok", true}, {"scenes", engine_.SceneNames()}};
    });
}

void Driver::AddCommand(const std::string& name, CommandHandler handler) {
    // Registering a name again replaces the earlier handler, built-in ones included.
    commands_[name] = std::move(handler);
}

json Driver::Execute(const std::string& line) {
    Args words = SplitCommandLine(line);
    if (words.empty()) return Fail("empty command");
    auto it = commands_.find(words[0]);
    if (it == commands_.end()) return Fail("unknown command \"" + words[0] + "\"");
    Args args(words.begin() + 1, words.end());
    // A handler that throws a standard exception costs one failed reply, not the run.
    try {
        return it->second(args);
    } catch (const std::exception& e) { return Fail(std::string("command failed: ") + e.what()); }
}

void Driver::Frames(int n) {
    // A run that was asked to end advances no further.
    for (int i = 0; i < n && !engine_.quitRequested(); ++i) engine_.Step(step_);
}

void Driver::WaitSeconds(double seconds) {
    // Whole frames of unscaled time; rounding keeps `wait 1` at exactly 60 frames.
    int n = static_cast<int>(std::ceil(seconds / step_ - 1e-6));
    Frames(n);
}

json Driver::Pointer(eng::RawInput::Type type, const Args& a) {
    float p[2] = {0, 0};
    if (a.size() != 2) return Fail("usage: down|move|up X Y");
    if (std::string bad = NotFinite(a, 2, p); !bad.empty()) return Fail(bad);
    // lastPress may still report an earlier press, so its frame tells old from new: a press made
    // in this step has a frame above `before`, and anything else is answered as null.
    const int64_t before = engine_.time().frameCount;
    engine_.input().Queue({type, 0, {p[0], p[1]}, eng::Key::Back});
    Frames(1);
    json r = Ok();
    if (type == eng::RawInput::Down && lastPress) {
        TouchTarget t = lastPress();
        r["took"] = t.frame > before ? TouchJson(t, {p[0], p[1]}) : json(nullptr);
    }
    return r;
}

json Driver::Tap(const Args& a) {
    float p[2] = {0, 0};
    if (a.size() != 2) return Fail("usage: tap X Y");
    if (std::string bad = NotFinite(a, 2, p); !bad.empty()) return Fail(bad);
    const float x = p[0], y = p[1];
    const int64_t before = engine_.time().frameCount;
    engine_.input().Queue({eng::RawInput::Down, 0, {x, y}, eng::Key::Back});
    Frames(1);
    // Read before the release: the release may destroy what was pressed (a dialog closing).
    json took = nullptr;
    if (lastPress)
        if (TouchTarget t = lastPress(); t.frame > before) took = TouchJson(t, {x, y});
    engine_.input().Queue({eng::RawInput::Up, 0, {x, y}, eng::Key::Back});
    Frames(1);
    json r = Ok();
    // Without the hook the key is left out; with it, null means the press reached nothing.
    if (lastPress) r["took"] = took;
    return r;
}

// Null stands for no hit. The object hit and the object that handles the touch are reported apart,
// since they can differ; a world hit also lists the colliders found at the point.
json Driver::TouchJson(const TouchTarget& t, eng::Vec2 at) const {
    if (!t.hit) return nullptr;
    json j{{"path", IndexedPath(*t.hit)},
           {"kind", t.ui ? "ui" : "world"},
           {"handler", t.handler ? json(IndexedPath(*t.handler)) : json(nullptr)},
           {"interactable", t.interactable}};
    if (!t.ui && collidersAt) {
        json all = json::array();
        for (const eng::GameObject* g : collidersAt(at)) all.push_back(IndexedPath(*g));
        j["colliders"] = all;
    }
    return j;
}

json Driver::Pinch(const Args& a) {
    float v[5] = {0, 0, 0, 0, 0};
    if (a.size() != 5) return Fail("usage: pinch X Y D0 D1 SECONDS");
    if (std::string bad = NotFinite(a, 4, v); !bad.empty()) return Fail(bad);
    const float x = v[0], y = v[1], d0 = v[2], d1 = v[3];
    float secs = 0;
    if (!ParseFloat(a[4], secs) || secs < 0 || secs > 60) return Fail("usage: pinch X Y D0 D1 SECONDS");
    // At least one move, so a pinch of 0 seconds still reaches D1. With a step of 1/60, 0.5
    // seconds gives 30 moves.
    int n = std::max(1, static_cast<int>(std::ceil(secs / step_)));
    // Puts pointers 0 and 1 at equal distances left and right of the centre: x = 500 and d = 200
    // give 400 and 600.
    auto fingers = [&](float d, eng::RawInput::Type t) {
        engine_.input().Queue({t, 0, {x - d / 2, y}, eng::Key::Back});
        engine_.input().Queue({t, 1, {x + d / 2, y}, eng::Key::Back});
    };
    fingers(d0, eng::RawInput::Down);
    Frames(1);
    // Starts at 1 because the press already stands at D0, and ends at n so the last move is at D1,
    // where the fingers then lift: from 100 to 300 in 30 moves, the 15th is at 200.
    for (int i = 1; i <= n; ++i) {
        fingers(eng::Lerp(d0, d1, static_cast<float>(i) / n), eng::RawInput::Move);
        Frames(1);
    }
    fingers(d1, eng::RawInput::Up);
    Frames(1);
    return Ok();
}

namespace {
bool WithinOrSame(const eng::GameObject* g, const eng::GameObject& root) {
    for (; g; g = g->parent())
        if (g == &root) return true;
    return false;
}
// The nearest object from `go` upwards that takes pointer events, as the event system routes them.
const eng::GameObject* HandlerOf(const eng::GameObject* go) {
    // Starts at the object itself. A component that is switched off or about to be destroyed does
    // not end the climb, so the parent can still be the handler.
    for (; go; go = go->parent())
        for (auto& c : go->components())
            if (!c->pendingDestroy() && c->isActiveAndEnabled() && c->WantsPointerEvents()) return go;
    return nullptr;
}
// A widget switched off (a Selectable's interactable flag) is dumped as "interactable": false.
bool SwitchedOff(const eng::GameObject& go) {
    for (auto& c : go.components()) {
        if (c->pendingDestroy() || !c->WantsPointerEvents()) continue;
        // The flag is read from what the component reports to the inspector, so no widget type is
        // named here; one that reports no such field counts as switched on.
        json fields = json::object();
        eng::Inspector in(fields);
        c->Inspect(in);
        if (fields.value("interactable", true) == false) return true;
    }
    return false;
}
}  // namespace

// Returns the reason as the tail of a sentence that Click completes, or an empty string when the
// click may go ahead. The handler's own flag comes first, as it needs no hook; without
// touchTargetAt the other checks are skipped.
std::string Driver::ClickRefusal(const eng::GameObject& go, eng::Vec2 p) const {
    const eng::GameObject* own = HandlerOf(&go);
    if (own && SwitchedOff(*own)) return "is not interactable";
    if (!touchTargetAt) return "";
    TouchTarget t = touchTargetAt(p);
    // The touch counts as arriving when it hits the object or something below it, or when both
    // share a handler: clicking the label of a button passes although the button itself was hit.
    const bool reaches = t.hit && (WithinOrSame(t.hit, go) || (own && t.handler == own));
    if (t.ui && !reaches) return "is covered by " + IndexedPath(*t.hit);
    if (reaches && !t.interactable) return "is not interactable (its group takes no input)";
    // World objects are the game's to pick (a screw under a plate is its call): only UI over
    // them is refused. A UI element must itself take the touch.
    if (go.GetComponent<eng::RectTransform>() && !reaches) return "takes no touches at its screen point";
    return "";
}

// Turns a path into a screen point and then uses Tap, so the click travels the same way as a
// touch. Without the screenPointOf hook every click is refused.
json Driver::Click(const Args& a) {
    if (a.size() != 1) return Fail("usage: click PATH");
    eng::GameObject* go = FindByPath(engine_, a[0]);
    if (!go) return Fail("no object at " + a[0]);
    if (!go->activeInHierarchy()) return Fail("object at " + a[0] + " is inactive");
    std::optional<eng::Vec2> p = screenPointOf ? screenPointOf(*go) : std::nullopt;
    if (!p) return Fail("object at " + a[0] + " has no screen position");
    if (std::string why = ClickRefusal(*go, *p); !why.empty()) {
        json f = Fail("object at " + a[0] + " " + why);
        f["screen"] = {p->x, p->y};
        return f;
    }
    json r = Tap({std::to_string(p->x), std::to_string(p->y)});
    r["screen"] = {p->x, p->y};
    return r;
}

// Works out the path once for the top object; the recursive form below extends it name by name for
// the children.
json Driver::DumpNode(const eng::GameObject& go, int depth) const {
    return DumpNode(go, IndexedPath(go), depth);
}

// `depth` below 0 means no limit, and 0 gives the object alone, with childCount but no `children`
// key.
json Driver::DumpNode(const eng::GameObject& go, const std::string& path, int depth) const {
    json n;
    n["name"] = go.name;
    n["path"] = path;
    n["tag"] = go.tag;
    n["layer"] = go.layer;
    n["active"] = go.activeSelf();
    n["activeInHierarchy"] = go.activeInHierarchy();
    const eng::Transform& t = go.transform();
    n["localPosition"] = eng::ToJson(t.localPosition());
    n["position"] = eng::ToJson(t.position());
    n["scale"] = eng::ToJson(t.localScale());
    n["rotation"] = t.angle();
    std::optional<eng::Vec2> sp = screenPointOf ? screenPointOf(go) : std::nullopt;
    n["screen"] = sp ? json{sp->x, sp->y} : json(nullptr);
    json comps = json::array();
    for (auto& c : go.components()) {
        if (c->pendingDestroy()) continue;
        json fields = json::object();
        eng::Inspector in(fields);
        c->Inspect(in);
        comps.push_back({{"type", c->TypeName()}, {"enabled", c->enabled()}, {"fields", fields}});
    }
    n["components"] = comps;
    json kids = json::array();
    int live = 0;
    std::map<std::string, int> seen;  // names met so far among the children, for their indexes
    for (auto& ch : go.children()) {
        if (ch->pendingDestroy()) continue;
        ++live;
        // Same-named siblings are told apart by number: three children called Screw get Screw,
        // Screw[1] and Screw[2]. Children about to be destroyed use up no number.
        int index = seen[ch->name]++;
        if (depth == 0) continue;
        std::string childPath = path + "/" + ch->name;
        if (index > 0) childPath += "[" + std::to_string(index) + "]";
        kids.push_back(DumpNode(*ch, childPath, depth < 0 ? -1 : depth - 1));
    }
    n["childCount"] = live;
    if (depth != 0) n["children"] = kids;
    return n;
}

json Driver::Dump(const Args& a) {
    long depth = -1;
    if (a.size() > 2 || (a.size() == 2 && (!ParseInt(a[1], depth) || depth < 0)))
        return Fail("usage: dump [PATH [DEPTH]] (PATH / for every root; DEPTH 0 = the object alone)");
    // The cap keeps a large DEPTH within int; the default of -1 passes through unchanged.
    const int d = static_cast<int>(std::min(depth, 100000L));
    json roots = json::array();
    if (a.empty() || a[0] == "/") {
        for (auto* r : engine_.Roots())
            if (!r->pendingDestroy()) roots.push_back(DumpNode(*r, d));
    } else {
        eng::GameObject* go = FindByPath(engine_, a[0]);
        if (!go) return Fail("no object at " + a[0]);
        roots.push_back(DumpNode(*go, d));
    }
    return json{{"ok", true}, {"roots", roots}};
}

json Driver::Find(const Args& a) {
    if (a.size() != 2 || (a[0] != "tag" && a[0] != "name")) return Fail("usage: find tag|name VALUE");
    std::vector<eng::GameObject*> hits =
        a[0] == "tag" ? engine_.FindGameObjectsWithTag(a[1]) : engine_.FindByName(a[1], false);
    // No match is not an error: the reply is ok with an empty list.
    json objs = json::array();
    for (auto* g : hits) {
        if (!g->activeInHierarchy()) continue;
        std::optional<eng::Vec2> sp = screenPointOf ? screenPointOf(*g) : std::nullopt;
        objs.push_back({{"path", IndexedPath(*g)}, {"screen", sp ? json{sp->x, sp->y} : json(nullptr)}});
    }
    return json{{"ok", true}, {"objects", objs}};
}

json Driver::Scene(const Args& a) {
    if (a.size() != 1) return Fail("usage: scene NAME");
    if (!engine_.HasScene(a[0])) return Fail("no scene named \"" + a[0] + "\"");
    auto op = engine_.LoadScene(a[0]);
    // Scene loads finish on a later frame; give up after a generous bound.
    for (int i = 0; i < 600 && !op->done; ++i) Frames(1);
    // Also reached when the run was asked to quit, as Frames then steps nothing and the load gets
    // no frames to finish in.
    if (!op->done) return Fail("scene \"" + a[0] + "\" did not finish loading");
    Frames(1);  // let the new scene Start
    return json{{"ok", true}, {"scene", engine_.activeSceneName()}};
}

}  // namespace app
