// Plays one named pose function at a time, advancing it every frame.
#include "frame/AnimationPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace frame {

// Keeps pose functions by name and drives the current one with its elapsed time. Play selects a
// state and poses it at time 0 at once, Update adds each frame's time and poses again, and Stop
// clears the name, which idles Update. Adding a name twice replaces the earlier pose.
void AnimationPlayer::AddState(const std::string& name, Pose pose) { states_[name] = std::move(pose); }

bool AnimationPlayer::Play(const std::string& stateName) {
    auto it = states_.find(stateName);
    if (it == states_.end()) {
        eng::Log::Error("AnimationPlayer on " + gameObject().name + ": no state named \"" + stateName + "\"");
        return false;
    }
    // Resets first, so parts moved by the previous state but untouched by the new one do not stay
    // displaced. An unknown name returned earlier and leaves the running state alone.
    if (rest_) rest_();
    current_ = stateName;
    time_ = 0;
    it->second(0);
    return true;
}

void AnimationPlayer::Stop() {
    current_.clear();
    time_ = 0;
    if (rest_) rest_();
}

std::vector<std::string> AnimationPlayer::stateNames() const {
    std::vector<std::string> names;
    for (auto& [n, p] : states_) names.push_back(n);
    return names;
}

void AnimationPlayer::Update() {
    if (current_.empty()) return;
    auto it = states_.find(current_);
    if (it == states_.end()) return;
    const auto& t = engine().time();
    time_ += unscaledTime ? t.unscaledDeltaTime : t.deltaTime;
    // The time grows without wrapping, so a pose that should loop or end must handle that itself.
    it->second(time_);
}

void AnimationPlayer::Inspect(eng::Inspector& in) const {
    in.Field("currentState", current_);
    in.Field("isPlaying", isPlaying());
    in.Field("stateTime", time_);
    in.Field("states", stateNames());
}

}  // namespace frame
