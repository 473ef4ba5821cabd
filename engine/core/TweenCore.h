// What every tween shares: settings, the clock with its loops, callbacks, and the targets it dies with.
//
// Time: the clock counts seconds from the tween's first update, the delay included. Start values
// are read when the delay ends, so a tween created in another tween's completion starts from where
// that one left off. Loops are computed from the clock, so the leftover of a finished loop carries
// into the next one and a long frame can pass several loops at once.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Ease.h"
#include "engine/core/Ref.h"

namespace eng {

class GameObject;

// Restart: every loop runs start to end. Yoyo: every other loop runs back. Incremental: every loop
// continues from where the last one ended (a move of +1 reaches +2 after two loops).
enum class LoopType { Restart, Yoyo, Incremental };

// Which components of a vector a tween writes; the others are left as they are each frame,
// so a tween of x and another of y can run on one object together.
enum TweenAxes : unsigned { kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAxesXY = 3, kAxesXYZ = 7 };

class TweenCore {
public:
    virtual ~TweenCore() = default;

    double duration = 0;  // seconds, one loop
    double delay = 0;     // seconds before the start values are read
    Ease ease = kDefaultEase;
    int loops = 1;  // number of cycles; -1 endless
    LoopType loopType = LoopType::Restart;
    bool relative = false;  // the end value is an offset from the start value
    bool unscaled = false;  // runs on unscaled time (keeps going while timeScale is 0)
    bool paused = false;
    std::string id;
    std::function<void()> onStart, onUpdate, onComplete;

    int64_t createdFrame = 0;  // in this frame the tween advances 0 (see TweenSystem)
    bool nested = false;       // owned by a sequence, which drives its clock

    void SetTarget(GameObject* go);
    // False once a target (for a sequence, any child's target) is destroyed or about to be.
    virtual bool TargetsAlive() const;
    virtual bool HasTarget(const GameObject* go) const;

    // Neither finished nor killed.
    bool IsActive() const { return alive_; }
    bool started() const { return started_; }

    // Top level: moves the clock on by dt seconds; fires completion when the last loop ends.
    void Advance(double dt);
    // Jumps to the end (of the current loop when endless) and fires completion.
    void Complete();
    // Ends at once, without callbacks.
    void Kill() { alive_ = false; }

    // Sequences: places the tween at `t` seconds from its placement (delay included), forwards
    // or backwards. Returns true when this call reached the end of the last loop.
    bool MoveTo(double t);
    // Delay plus every loop, as a sequence lays the tween out (endless counts as one loop).
    double PlacedLength() const;
    // Forgets the clock and start values, for a tween handed to a sequence after it ran.
    void ResetClock();

protected:
    // Reads start values; called once, when the delay ends.
    virtual void Capture() {}
    // Shows the state `elapsed` seconds after the delay, 0..TotalDuration().
    virtual void Render(double elapsed);
    // Shows loop `loop` at its own linear progress u in 0..1.
    virtual void RenderAt(int loop, float u) { RenderProgress(Progress(loop, u)); }
    // Shows eased progress p: 0 start, 1 end, beyond both for overshooting eases and increments.
    virtual void RenderProgress(float /*p*/) {}

    float Shaped(float u) const;              // the ease, exact at both ends
    float Progress(int loop, float u) const;  // Shaped with the loop type applied
    int EffectiveLoops() const;               // -1 endless; a zero-length tween plays once
    double TotalDuration() const;             // after the delay; infinity when endless
    GameObject* target() const { return target_.Get(); }

private:
    friend class SequenceCore;
    Ref<GameObject> target_;
    bool hasTarget_ = false;
    bool alive_ = true;
    bool started_ = false;
    bool atEnd_ = false;
    double clock_ = 0;
};

// True for a live object none of whose ancestors is waiting to be destroyed.
bool TweenTargetAlive(const GameObject* go);

}  // namespace eng
