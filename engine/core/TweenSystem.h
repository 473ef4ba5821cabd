// Runs an engine's tweens once per frame, after Update and routines (the AfterUpdate hook).
//
// First-frame rule: a tween advances by the frame's delta time (unscaled delta for unscaled
// tweens) in every frame that began after it was created. In the frame it was created in (from
// an Update, a routine, Start or another tween's callback) it starts, reading its start values,
// and advances 0; it moves from the next frame on. A tween created between frames (set-up code,
// tests) therefore advances by the whole delta of the next frame.
//
// Installed on an engine by the first tween made for it. The engine walks its systems while it
// runs their hooks, so a program whose first tween may come from inside another system's hook
// (pointer events, physics callbacks) calls Install at set-up.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/TweenCore.h"

namespace eng {

class TweenSystem : public EngineSystem {
public:
    explicit TweenSystem(Engine& engine) : engine_(engine) {}
    // Handles outlive the engine; they read inactive from then on.
    ~TweenSystem() override;

    // The engine's tween system, added on first use.
    static TweenSystem& Install(Engine& engine);

    void Add(const std::shared_ptr<TweenCore>& tween);
    // Kills every running tween that matches, or completes it (firing its completion) when
    // `complete`; returns how many. Tweens created by those completions are left alone.
    int KillWhere(const std::function<bool(const TweenCore&)>& match, bool complete);
    bool AnyWhere(const std::function<bool(const TweenCore&)>& match) const;
    // Running top-level tweens (sequence children count with their sequence).
    size_t runningCount() const;

    void AfterUpdate() override;

private:
    Engine& engine_;
    std::vector<std::shared_ptr<TweenCore>> tweens_;
};

}  // namespace eng
