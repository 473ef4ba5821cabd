// The wave's first start and its period are drawn once, so the rhythm stays steady.
#include "frame/AnimationController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"

namespace frame {

using namespace eng;

// Adds idle motion to a screen: an endless punch on the play button and a ripple through
// iconList's children. Start draws the two delays and launches Waves, which waits the first one,
// then calls Wave at a fixed period without end. An empty reference simply skips its animation.
void AnimationController::Start() {
    if (PlayButton) Tweens::PunchScale(PlayButton.Get(), {0.1f, 0.1f, 0.1f}, 4.0f).SetLoops(-1);
    if (iconList)
        for (auto& icon : iconList->children()) Tweens::Scale(icon.get(), 1.0f, 1.0f).SetEase(Ease::Linear);
    firstWave_ = engine().random().Range(3.0f, 4.0f);
    wavePeriod_ = engine().random().Range(4.0f, 6.0f);
    StartRoutine(Waves());
}

Routine AnimationController::Waves() {
    co_await WaitSeconds{firstWave_};
    for (;;) {
        Wave();
        co_await WaitSeconds{wavePeriod_};
    }
}

void AnimationController::Wave() {
    if (!iconList) return;
    ++waves_;
    int i = 0;
    for (auto& icon : iconList->children()) {
        Ref<GameObject> ic(icon.get());
        Tweens::Scale(icon.get(), 1.13f, 0.33f)
            .SetEase(Ease::Linear)
            .SetDelay(0.07f * static_cast<float>(i++))
            .OnComplete([ic] {
                if (ic) Tweens::Scale(ic.Get(), 1.0f, 0.33f).SetEase(Ease::Linear);
            });
    }
}

void AnimationController::Inspect(Inspector& in) const {
    in.Field("iconList", iconList);
    in.Field("PlayButton", PlayButton);
    in.Field("firstWave", firstWave_);
    in.Field("wavePeriod", wavePeriod_);
    in.Field("waves", waves_);
}

}  // namespace frame
