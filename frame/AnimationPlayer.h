// Named animation states played over time: each state is a procedural pose of the object's parts
// for a time in seconds; Stop puts the parts back at rest.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace frame {

class AnimationPlayer : public eng::Component {
public:
    using Pose = std::function<void(float seconds)>;

    // Unscaled time keeps decorative loops moving while the game is frozen.
    bool unscaledTime = false;

    void AddState(const std::string& name, Pose pose);
    // Called by Stop (and before a state starts) to put every part back.
    void SetRestPose(std::function<void()> rest) { rest_ = std::move(rest); }

    // Starts the state from its beginning; an unknown name logs an error and changes nothing.
    bool Play(const std::string& stateName);
    void Stop();

    bool isPlaying() const { return !current_.empty(); }
    const std::string& currentState() const { return current_; }
    float stateTime() const { return time_; }
    bool HasState(const std::string& name) const { return states_.count(name) > 0; }
    std::vector<std::string> stateNames() const;

    void Inspect(eng::Inspector& in) const override;

protected:
    void Update() override;

private:
    std::map<std::string, Pose> states_;
    std::function<void()> rest_;
    std::string current_;
    float time_ = 0;
};

}  // namespace frame
