// The per-frame tween pass: target checks, the first-frame rule and removal of finished tweens.
#include "engine/core/TweenSystem.h"

#include <algorithm>

namespace eng {

TweenSystem& TweenSystem::Install(Engine& engine) {
    if (auto* s = engine.GetSystem<TweenSystem>()) return *s;
    auto system = std::make_unique<TweenSystem>(engine);
    TweenSystem& ref = *system;
    engine.AddSystem(std::move(system));
    return ref;
}

TweenSystem::~TweenSystem() {
    for (auto& t : tweens_) t->Kill();
}

void TweenSystem::Add(const std::shared_ptr<TweenCore>& tween) {
    tween->createdFrame = engine_.time().frameCount;
    tweens_.push_back(tween);
}

int TweenSystem::KillWhere(const std::function<bool(const TweenCore&)>& match, bool complete) {
    int count = 0;
    // Snapshot of the size: completions may add tweens, which are not the caller's to kill.
    size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        std::shared_ptr<TweenCore> t = tweens_[i];
        if (!t->IsActive() || t->nested || !match(*t)) continue;
        ++count;
        if (complete)
            t->Complete();
        else
            t->Kill();
    }
    return count;
}

bool TweenSystem::AnyWhere(const std::function<bool(const TweenCore&)>& match) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& t) { return t->IsActive() && !t->nested && match(*t); });
}

size_t TweenSystem::runningCount() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(),
                                             [](const auto& t) { return t->IsActive() && !t->nested; }));
}

void TweenSystem::AfterUpdate() {
    const TimeState& time = engine_.time();
    // Index loop: callbacks create tweens, which join this pass (and advance 0, being new).
    // Raw pointers stay valid: the vector owns every entry until the compaction below.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        TweenCore* t = tweens_[i].get();
        if (!t->IsActive() || t->nested || t->paused) continue;
        if (!t->TargetsAlive()) {
            t->Kill();  // the owner is gone: no callbacks
            continue;
        }
        double dt = 0;
        if (t->createdFrame != time.frameCount) dt = t->unscaled ? time.unscaledDeltaTime : time.deltaTime;
        t->Advance(dt);
    }
    std::erase_if(tweens_, [](const auto& t) { return !t->IsActive() || t->nested; });
}

}  // namespace eng
