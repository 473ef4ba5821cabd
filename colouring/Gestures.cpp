// Pinch, pan, their limits and the idle pulse.
#include "colouring/Gestures.h"

#include <algorithm>
#include <cmath>

#include "colouring/Longpress.h"
#include "colouring/RunTimeColorModifire.h"
#include "colouring/Tutorial.h"
#include "colouring/rules/ColourMath.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Time.h"
#include "engine/core/Tweens.h"
#include "engine/media/render/EventSystem.h"
#include "frame/GlobalValues.h"

namespace colouring {

namespace T = eng::Tweens;

void Gestures::Awake() { instance = eng::Ref<Gestures>(this); }
void Gestures::OnDestroy() {
    // Clears the shared pointer only when it still names this object, so destroying an old screen
    // late cannot drop the registration of a newer one.
    if (instance.Get() == this) instance = {};
}

// Prefers a camera on this object and falls back to the main camera. The result can be null, so
// callers test it before use.
eng::Camera* Gestures::cam() const {
    auto* c = gameObject().GetComponent<eng::Camera>();
    return c ? c : eng::Camera::main(&engine());
}

// Called by RunTimeColorModifire once the picture is painted and before it enables this component,
// because Start measures the bounds stored here. A null collider leaves the earlier picture and
// bounds in place.
void Gestures::setRefImage(eng::Collider2D* collider) {
    if (!collider) return;
    picture_ = eng::Ref<eng::GameObject>(&collider->gameObject());
    // The picture moves as a whole: its template root, the picture holder's child.
    if (eng::GameObject* p = collider->gameObject().parent()) picture_ = eng::Ref<eng::GameObject>(p);
    // A snapshot of the collider's box at this moment; it does not follow the picture when it is
    // moved later.
    const eng::Bounds2D b = collider->bounds();
    refImgBounds = {b.min().x, b.min().y, b.size().x, b.size().y};
}

// Takes the camera's present size as the reference that later zooming and limits are computed
// from. It must therefore run at the starting zoom.
void Gestures::Start() {
    eng::Camera* c = cam();
    if (!c) return;
    screenRatio = c->aspect();
    default_OrthSize = c->orthographicSize;
    minX = default_minX, maxX = default_maxX, minY = default_minY, maxY = default_maxY;
    const eng::Rect& b = refImgBounds;
    // Projects the picture's corners to find what share of the view it covers at the starting
    // zoom. With the left edge at 0.1 and the right edge at 0.9, xRatio becomes 0.8. An empty box
    // leaves the ratios at 1.
    const eng::Vec3 bl = c->WorldToViewportPoint({b.x, b.y, 0}),
                    br = c->WorldToViewportPoint({b.x + b.w, b.y, 0});
    const eng::Vec3 tr = c->WorldToViewportPoint({b.x + b.w, b.y + b.h, 0});
    if (b.w > 0) xRatio = br.x - bl.x;
    if (b.h > 0) yRatio = tr.y - br.y;
    started_ = true;
}

void Gestures::Update() {
    const auto* events = eng::EventSystem::current();
    const eng::InputState& input = engine().input();
    // With a UI object selected or a long press active, touches belong to something else. Both
    // start flags are dropped so that the next pinch or pan takes a new reference point instead of
    // jumping from an old one.
    if ((events && events->currentSelectedGameObject()) || Longpress::isLongPressed) {
        pinching_ = panStarted_ = false;
        return;
    }
    const int fingers = input.touchCount();
    if (fingers >= 2) {
        idleTimer = 0;
        // One-finger drags pan only while this mode is set, and a pinch sets it.
        mouseGesture = MouseGesture::gesture;
        Pinch();
        isPanning = false;
        // When one of the two fingers lifts, the pan must begin at the remaining finger's own
        // position, not at a point from before the pinch.
        panStarted_ = false;
    } else if (fingers == 1) {
        idleTimer = 0;
        pinching_ = false;
        if (mouseGesture == MouseGesture::gesture) {
            Pan();
            isPanning = true;
        } else {
            isPanning = false;
        }
    } else {
        pinching_ = panStarted_ = false;
        isPanning = false;
        Idle();
    }
}

// Turns the change in finger distance into a zoom step: 300 apart last frame and 320 now gives
// +20. Needs at least two touches, which Update has checked.
void Gestures::Pinch() {
    const auto& t = engine().input().touches();
    const eng::Vec2 p1 = t[0].position, p2 = t[1].position;
    // On the first frame, or when a finger has just landed, the old positions are set to the new
    // ones. The offset is then 0 and zoomingCamera returns without a jump.
    if (!pinching_ || t[0].phase == eng::TouchPhase::Began || t[1].phase == eng::TouchPhase::Began) {
        LastFinger1Pos = p1, LastFinger2Pos = p2;
        pinching_ = true;
    }
    const float offset = (p1 - p2).Length() - (LastFinger1Pos - LastFinger2Pos).Length();
    zoomingCamera(offset);
    LastFinger1Pos = p1, LastFinger2Pos = p2;
}

void Gestures::zoomingCamera(float offset) {
    if (offset == 0) return;
    // While the tutorial runs, zooming works in its zoom step alone.
    if (Tutorial::Running() && !Tutorial::At(TutorialGesture::ZoomInOut)) return;
    eng::Camera* c = cam();
    if (!c) return;
    c->orthographicSize = ZoomedSize(c->orthographicSize, offset, default_OrthSize, ZoomSpeed);
    // The far clip follows the view size. RunTimeColorModifire compares label depths with it, so
    // this line decides which numbers show at the new zoom.
    c->farClipPlane = FarClipForSize(c->orthographicSize);
    if (Tutorial::At(TutorialGesture::ZoomInOut) && !isZoomed) {
        // Spreading and closing both add to the total. With steps of 20, the 36th brings it to 720
        // and passes the mark.
        threshold += std::abs(offset);
        if (threshold > 700) {
            isZoomed = true;
            threshold = 0;
            eng::Ref<Gestures> self(this);
            // An empty tween used as a one-second delay before the next step. The callback holds a
            // Ref and tests it, since this component may be gone by then.
            T::Value(0, 1, 1, [](float) {}).SetTarget(&gameObject()).OnComplete([self] {
                if (self) self->MoveToPan();
            });
        }
    }
    // The limits come first and the clamp second: zooming out narrows the range, and a picture
    // near the old edge has to be pulled back inside the new one.
    UpdateTheLimit();
    ClampPicture();
}

void Gestures::UpdateTheLimit() {
    eng::Camera* c = cam();
    if (!c) return;
    // Computes from the default limits each time, not from the current ones, so repeated zooms do
    // not add up errors. The namespace prefix is needed because the method of the same name hides
    // the free function.
    const PanLimits l =
        colouring::UpdateTheLimit({default_minX, default_maxX, default_minY, default_maxY}, default_OrthSize,
                                  c->orthographicSize, screenRatio, xRatio, yRatio);
    minX = l.minX, maxX = l.maxX, minY = l.minY, maxY = l.maxY;
    UpdateBufferRegion.Invoke(maxX - minX);
}

void Gestures::ClampPicture() {
    eng::GameObject* p = picture_.Get();
    if (!p) return;
    eng::Vec3 pos = p->transform().localPosition();
    ClampInto({minX, maxX, minY, maxY}, pos.x, pos.y);
    p->transform().SetLocalPosition(pos);
}

// Moves the picture, not the camera, by the finger's travel in world units, so the picture keeps
// up with the finger at different zoom levels.
void Gestures::Pan() {
    if (Tutorial::Running() && !Tutorial::At(TutorialGesture::Pan)) return;
    eng::Camera* c = cam();
    eng::GameObject* p = picture_.Get();
    if (!c || !p) return;
    const eng::Vec2 world = c->ScreenToWorldPoint(engine().input().touches()[0].position);
    // The first frame of a drag only records where the finger is; movement starts with the next
    // one.
    if (!panStarted_) {
        lastMouseWorldPos = world;
        panStarted_ = true;
        return;
    }
    const float dx = world.x - lastMouseWorldPos.x, dy = world.y - lastMouseWorldPos.y;
    eng::Vec3 pos = p->transform().localPosition();
    pos.x += dx, pos.y += dy;
    ClampInto({minX, maxX, minY, maxY}, pos.x, pos.y);
    p->transform().SetLocalPosition(pos);
    // Stored even when the clamp held the picture back, so a finger that turns round at the edge
    // moves it at once.
    lastMouseWorldPos = world;
    // Counts finger travel in world units, including travel the clamp swallowed: dx 0.3 and dy
    // -0.2 add 0.5. The zoom step has reset the same counter to 0 before.
    if (Tutorial::At(TutorialGesture::Pan) && !isPanned && (dx != 0 || dy != 0)) {
        threshold += std::abs(dx) + std::abs(dy);
        if (threshold > 5) {
            isPanned = true;
            threshold = 0;
            if (auto* m = RunTimeColorModifire::instance.Get()) {
                m->ButtonSelection(0);
                m->GetLayerPosition(true, 5);
            }
            eng::Ref<Gestures> self(this);
            T::Value(0, 1, 1, [](float) {}).SetTarget(&gameObject()).OnComplete([self] {
                if (self) self->MoveToSingleColoring();
            });
        }
    }
}

void Gestures::MoveToPan() {
    if (auto* t = Tutorial::instance.Get()) t->MoveToNext(TutorialGesture::Pan);
}

void Gestures::MoveToSingleColoring() {
    // Fallback position for the tutorial pointer when no colouring screen is registered.
    eng::Vec2 at{25, -140};
    if (auto* m = RunTimeColorModifire::instance.Get()) at = m->GetLayerPosition(true, 2);
    if (auto* t = Tutorial::instance.Get()) t->MoveToNext(TutorialGesture::SingleColoring, at);
}

// Reached only on frames without a touch. The timer stands still while a popup is open, pulses are
// switched off or the tutorial runs.
void Gestures::Idle() {
    using frame::GlobalValues;
    if (!GlobalValues::popupEnabled || GlobalValues::popupOpened || Tutorial::Running()) return;
    idleTimer += engine().time().deltaTime;
    if (idleTimer > maxIdleTime) {
        idleTimer = 0;
        StartRoutine(Pulse());
    }
}

eng::Routine Gestures::Pulse() {
    using frame::GlobalValues;
    // Set before anything else because Idle tests it: no second pulse can start while this one
    // waits for the flag to be cleared.
    GlobalValues::popupOpened = true;
    // Kept in a local so that the end of the routine matches the button chosen here, even if the
    // global changes during the wait.
    const bool hint = GlobalValues::animateHint;
    eng::GameObject* target = hint ? hintBtn : paintBucketBtn;
    if (!target) co_return;
    pulseTarget_ = eng::Ref<eng::GameObject>(target);
    pulsing_ = true;
    T::Scale(target, {1.2f, 1.2f, 1}, 1).SetLoops(-1, eng::LoopType::Yoyo);
    co_await eng::WaitUntil{[] { return !frame::GlobalValues::popupOpened; }};
    // The loop has no end of its own, so it is killed here and the scale set back from wherever
    // the swing had got to.
    T::Kill(target);
    target->transform().SetLocalScale({1, 1, 1});
    pulsing_ = false;
    // After a hint pulse, the next idle spell turns to the bucket button. After a bucket pulse,
    // popupEnabled goes off and Idle starts no more.
    if (hint)
        GlobalValues::animateHint = false;
    else
        GlobalValues::popupEnabled = false;
}

void Gestures::OnDisable() {
    // A running pulse stops with the component.
    if (eng::GameObject* t = pulseTarget_.Get(); t && pulsing_) {
        // The clean-up after the wait in Pulse will not run once the routine is stopped, so the
        // button's tween and size are put right here.
        T::Kill(t);
        t->transform().SetLocalScale({1, 1, 1});
        pulsing_ = false;
    }
    StopAllRoutines();
}

void Gestures::Inspect(eng::Inspector& in) const {
    in.Field("mouseGesture", int(mouseGesture));
    in.Field("minX", minX);
    in.Field("maxX", maxX);
    in.Field("minY", minY);
    in.Field("maxY", maxY);
    in.Field("default_OrthSize", default_OrthSize);
    if (eng::Camera* c = cam()) {
        in.Field("orthographicSize", c->orthographicSize);
        in.Field("farClipPlane", c->farClipPlane);
    }
    if (eng::GameObject* p = picture_.Get()) {
        const eng::Vec3 pos = p->transform().localPosition();
        in.Field("picturePosition", std::vector<float>{pos.x, pos.y});
    }
    in.Field("isPanning", isPanning);
    in.Field("isZoomed", isZoomed);
    in.Field("isPanned", isPanned);
    in.Field("threshold", threshold);
    in.Field("idleTimer", idleTimer);
    in.Field("pulsing", pulsing_);
}

// ---- CameraHandler ----

void CameraHandler::Update() {
    // This test also covers PanCamera and ZoomCamera, which use the camera without checking it.
    eng::Camera* c = gameObject().GetComponent<eng::Camera>();
    if (!c) return;
    const eng::InputState& input = engine().input();
    const auto& t = input.touches();
    if (t.size() == 2) {
        if (!wasZoomingLastFrame_) {
            lastZoomPositions_[0] = t[0].position, lastZoomPositions_[1] = t[1].position;
            wasZoomingLastFrame_ = true;
        } else {
            const float now = (t[0].position - t[1].position).Length();
            const float before = (lastZoomPositions_[0] - lastZoomPositions_[1]).Length();
            ZoomCamera(now - before, ZoomSpeedTouch);
            lastZoomPositions_[0] = t[0].position, lastZoomPositions_[1] = t[1].position;
        }
        // Forgetting the pan finger makes the one left after a pinch start from its own position
        // rather than jump from the old drag.
        panFingerId_ = -1;
        return;
    }
    wasZoomingLastFrame_ = false;
    if (t.size() == 1) {
        if (t[0].phase == eng::TouchPhase::Began || panFingerId_ != t[0].fingerId) {
            lastPanPosition_ = t[0].position;
            panFingerId_ = t[0].fingerId;
        } else if (t[0].phase == eng::TouchPhase::Moved) {
            PanCamera(t[0].position);
        }
    } else {
        panFingerId_ = -1;
    }
    if (scrollWheel != 0) ZoomCamera(scrollWheel, ZoomSpeedMouse);
}

// Moves the camera against the finger. A drag to the right by a tenth of the view at PanSpeed 6
// shifts it by -0.6, kept within the bounds.
void CameraHandler::PanCamera(eng::Vec2 p) {
    eng::Camera* c = gameObject().GetComponent<eng::Camera>();
    const eng::Vec3 a = c->ScreenToViewportPoint({lastPanPosition_.x, lastPanPosition_.y, 0});
    const eng::Vec3 b = c->ScreenToViewportPoint({p.x, p.y, 0});
    eng::Vec3 pos = gameObject().transform().position();
    pos.x = std::clamp(pos.x + (a.x - b.x) * PanSpeed, BoundsX.x, BoundsX.y);
    pos.y = std::clamp(pos.y + (a.y - b.y) * PanSpeed, BoundsY.x, BoundsY.y);
    gameObject().transform().SetPosition(pos);
    lastPanPosition_ = p;
}

void CameraHandler::ZoomCamera(float offset, float speed) {
    if (offset == 0) return;
    eng::Camera* c = gameObject().GetComponent<eng::Camera>();
    c->orthographicSize = std::clamp(c->orthographicSize - offset * speed, ZoomBounds.x, ZoomBounds.y);
    // Falls in a straight line from 100 at size 0.1 to 50 at size 10, the default zoom bounds.
    c->farClipPlane = 100 + (c->orthographicSize - 0.1f) / -9.9f * 50;
}

void CameraHandler::Inspect(eng::Inspector& in) const {
    if (auto* c = gameObject().GetComponent<eng::Camera>()) in.Field("orthographicSize", c->orthographicSize);
}

}  // namespace colouring
