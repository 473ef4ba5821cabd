// Each decoration owns one tween and drops it when hidden.
#include "frame/LoopAnimations.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Tweens.h"

namespace frame {

using namespace eng;

// Hands each motion to the tween engine when a decoration starts or is shown, so no class here
// needs an Update. Endless motions pass -1 as the loop count. Those that follow visibility keep
// the tween handle from OnEnable so that OnDisable can kill it, and the floating and breathing
// ones also remember a rest pose, which keeps repeated showing from shifting them.
void BounceAnimation::Start() {
    Tweens::Scale(&gameObject(), 1.1f, 1.2f).SetDelay(1.4f).SetLoops(-1, LoopType::Restart);
}

void FloatingAnimation::OnEnable() {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) {
        Log::Error("FloatingAnimation on " + gameObject().name + " needs a RectTransform");
        return;
    }
    // Read at each show, before the tween moves anything. From y 100 with the defaults it floats
    // to 150 and is back after 4 s.
    rest_ = rt->anchoredPosition();
    floating_ = true;
    tween_ = Tweens::AnchorPosY(rt, rest_.y + floatDistance, duration)
                 .SetEase(Ease::InOutSine)
                 .SetLoops(-1, LoopType::Yoyo);
}

void FloatingAnimation::OnDisable() {
    // Still false when OnEnable found no RectTransform; rest_ was then not read and must not be
    // applied.
    if (!floating_) return;
    tween_.Kill();
    floating_ = false;
    if (auto* rt = gameObject().GetComponent<RectTransform>()) rt->SetAnchoredPosition(rest_);
}

void FloatingAnimation::Inspect(Inspector& in) const {
    in.Field("floatDistance", floatDistance);
    in.Field("duration", duration);
    in.Field("restPosition", rest_);
}

void RotateSelf::OnEnable() {
    // Incremental loops start at the angle the last one reached, so a rotationVector that is not a
    // full turn carries on without snapping back.
    tween_ = Tweens::RotateAdd(&gameObject(), rotationVector, timePerCircle)
                 .SetEase(Ease::Linear)
                 .SetLoops(-1, LoopType::Incremental);
}

void RotateSelf::OnDisable() { tween_.Kill(); }

void scaleAnimation::Awake() { rest_ = transform().localScale(); }

void scaleAnimation::OnEnable() {
    // A kill in mid-breath leaves the scale part-way. Starting from the scale kept in Awake stops
    // the growth from adding up over several shows.
    transform().SetLocalScale(rest_);
    tween_ = Tweens::Scale(&gameObject(), rest_ * scaleFactor, time)
                 .SetEase(Ease::Linear)
                 .SetLoops(-1, LoopType::Yoyo);
}

void scaleAnimation::OnDisable() { tween_.Kill(); }
void scaleAnimation::OnDestroy() { tween_.Kill(); }

void ScaleUpAnimation::Start() {
    float t = time;
    switch (axis) {
        case 'y':
            Tweens::ScaleY(&gameObject(), 1.0f, t).SetDelay(delay).SetEase(Ease::Linear);
            break;
        case 'z':
            Tweens::ScaleZ(&gameObject(), 1.0f, t).SetDelay(delay).SetEase(Ease::Linear);
            break;
        // Any letter other than 'y' or 'z' ends up here, not just 'x'. Growth starts from the
        // scale the object has at that time.
        default:
            Tweens::ScaleX(&gameObject(), 1.0f, t).SetDelay(delay).SetEase(Ease::Linear);
            break;
    }
}

}  // namespace frame
