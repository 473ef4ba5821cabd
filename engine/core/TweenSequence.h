// A sequence: a tween whose timeline places other tweens and callbacks at chosen times.
//
// Children read their start values when the playhead reaches them, so an appended move starts
// where the one before it ended. A restart loop rewinds every child to its start values; a yoyo
// loop plays the children backwards (callbacks fire only when playing forwards); incremental
// loops replay like restart. Sequences run linear unless given an ease.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/TweenCore.h"

namespace eng {

class SequenceCore : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    void Append(const std::shared_ptr<TweenCore>& tween);
    void Join(const std::shared_ptr<TweenCore>& tween);  // starts with the previous entry
    void Insert(double at, const std::shared_ptr<TweenCore>& tween);
    void AppendCallback(std::function<void()> fn);
    void InsertCallback(double at, std::function<void()> fn);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);  // shifts everything placed so far

    bool TargetsAlive() const override;
    bool HasTarget(const GameObject* go) const override;

protected:
    void Capture() override;
    void Render(double elapsed) override;

private:
    struct Entry {
        std::shared_ptr<TweenCore> tween;  // or else a callback
        std::function<void()> callback;
        double at = 0;
        double length = 0;
        double shown = -1;  // child time last shown; -1 not reached yet
        bool fired = false;
    };
    void Place(const std::shared_ptr<TweenCore>& tween, double at);
    void PlayTo(double pos);
    void RearmCallbacks();
    double PositionAt(int loop, double into) const;
    bool Forward(int loop) const { return loopType != LoopType::Yoyo || loop % 2 == 0; }

    std::vector<Entry> entries_;
    double lastStart_ = 0;  // where Join places
    int loop_ = 0;          // loop the playhead is in
    double pos_ = 0;        // playhead, seconds into the loop's forward timeline
};

}  // namespace eng
