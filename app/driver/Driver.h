// The scripted driver: one command line in, one JSON answer line out; plays the game headless.
//
// Commands (X, Y in reference pixels, 1080 x 1920 portrait, origin top left):
//   scene NAME | wait SECONDS | frames N | down X Y | move X Y | up X Y | tap X Y
//   pinch X Y D0 D1 SECONDS | key back | click PATH | dump [PATH] | find tag|name VALUE
//   time | log N | screenshot FILE | quit, plus commands other layers add (pref, ads, toast, ...).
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

    // Advances the engine by whole fixed steps.
    void Frames(int n);
    void WaitSeconds(double seconds);
    float fixedStep() const { return step_; }

    nlohmann::json DumpNode(const eng::GameObject& go) const;

private:
    nlohmann::json Pointer(eng::RawInput::Type type, const Args& a);
    nlohmann::json Tap(const Args& a);
    nlohmann::json Pinch(const Args& a);
    nlohmann::json Click(const Args& a);
    nlohmann::json Dump(const Args& a);
    nlohmann::json Find(const Args& a);
    nlohmann::json Scene(const Args& a);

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
