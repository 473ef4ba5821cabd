// The scripted driver: one command line in, one JSON answer line out; plays the game headless.
//
// Commands (X, Y in reference pixels, 1080 x 1920 portrait, origin top left):
//   scene NAME | wait SECONDS | frames N | down X Y | move X Y | up X Y | tap X Y
//   pinch X Y D0 D1 SECONDS | key back [down|up] | click PATH | dump [PATH [DEPTH]]
//   find tag|name VALUE | time | log N | screenshot FILE | quit, plus commands other layers add
//   (pref, ads, toast, events, goto, ...).
// Paths name one object: siblings of the same name are Name, Name[1], Name[2], ...
// Every line gets exactly one answer: {"ok":true,...} or {"ok":false,"error":"..."}.
#pragma once
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace app {

using Args = std::vector<std::string>;
using CommandHandler = std::function<nlohmann::json(const Args& args)>;

class Driver {
public:
    explicit Driver(eng::Engine& engine, float fixedStep = 1.0f / 60.0f);

    // Runs one command line and answers it.
    nlohmann::json Execute(const std::string& line);
    bool quitRequested() const { return quit_ || engine_.quitRequested(); }

    // Adds or replaces a command; `name` is the first word of the line.
    void AddCommand(const std::string& name, CommandHandler handler);

    // Where an object shows on screen (reference pixels), supplied by the renderer and UI.
    std::function<std::optional<eng::Vec2>(const eng::GameObject&)> screenPointOf;
    // Saves what the screen shows as PNG; false with a logged reason on failure.
    std::function<bool(const std::string& path)> screenshot;
    // What a press at a screen point reaches now, and what the last press reached (the event
    // system's routing); unset without one.
    struct TouchTarget {
        const eng::GameObject* hit = nullptr;      // the UI element or world collider's object
        const eng::GameObject* handler = nullptr;  // where the events go; null: absorbed
        bool ui = false;
        bool interactable = true;
        int64_t frame = -1;  // for the last press: the frame it happened on
    };
    std::function<TouchTarget(eng::Vec2 screen)> touchTargetAt;
    std::function<TouchTarget()> lastPress;
    // Every world collider's object under a screen point, as the event system's picker lists them
    // (the game may pick among them itself: a screw under a plate).
    std::function<std::vector<const eng::GameObject*>(eng::Vec2 screen)> collidersAt;

    // Advances the engine by whole fixed steps.
    void Frames(int n);
    void WaitSeconds(double seconds);
    float fixedStep() const { return step_; }

    // One object as JSON, with its children down to `depth` more levels (negative: all).
    nlohmann::json DumpNode(const eng::GameObject& go, int depth = -1) const;

private:
    nlohmann::json Pointer(eng::RawInput::Type type, const Args& a);
    nlohmann::json Tap(const Args& a);
    nlohmann::json Pinch(const Args& a);
    nlohmann::json Click(const Args& a);
    nlohmann::json Dump(const Args& a);
    nlohmann::json Find(const Args& a);
    nlohmann::json Scene(const Args& a);
    nlohmann::json DumpNode(const eng::GameObject& go, const std::string& path, int depth) const;
    nlohmann::json TouchJson(const TouchTarget& t, eng::Vec2 at) const;
    // Why a tap on `go` at `p` would not reach it, or empty when it would.
    std::string ClickRefusal(const eng::GameObject& go, eng::Vec2 p) const;

    eng::Engine& engine_;
    float step_;
    bool quit_ = false;
    std::map<std::string, CommandHandler> commands_;
};

nlohmann::json Ok();
nlohmann::json Fail(const std::string& error);
// Splits a command line on blanks; double quotes group words ("a b"), backslash escapes.
Args SplitCommandLine(const std::string& line);
bool ParseFloat(const std::string& s, float& out);
bool ParseInt(const std::string& s, long& out);

}  // namespace app
