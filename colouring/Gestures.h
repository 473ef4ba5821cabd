// The colouring camera's touch gestures: pinch to zoom the orthographic camera (slower as the view
// closes in, between size 1 and the starting size), one-finger drags to move the picture within
// limits that widen as the player zooms in, the tutorial's zoom and pan steps, and the idle pulse
// that points at the hint or bucket button after five seconds without a touch.
#pragma once
#include "colouring/rules/GestureMath.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Signal.h"
#include "engine/media/physics/Collider2D.h"
#include "engine/media/render/Camera.h"

namespace colouring {

class Gestures : public eng::Component {
public:
    enum class MouseGesture { nothing = 0, gesture = 1, consectiveColoring = 2 };
    static inline eng::Ref<Gestures> instance;
    // The width of the pan range after every limit update (the controller's tap tolerance).
    static inline eng::Signal<float> UpdateBufferRegion;

    MouseGesture mouseGesture = MouseGesture::nothing;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    // Limits at the starting zoom, world units.
    float default_minX = -1, default_maxX = 1, default_minY = -1.5f, default_maxY = 1.5f;
    float default_OrthSize = 12;
    float screenRatio = 9.0f / 16.0f;
    float xRatio = 1, yRatio = 1;
    float ZoomSpeed = kZoomSpeed;
    eng::Vec2 LastFinger1Pos, LastFinger2Pos;
    eng::Vec2 lastMouseWorldPos;
    bool isPanning = false;
    bool isZoomed = false, isPanned = false;
    float threshold = 0;
    eng::GameObject* hintBtn = nullptr;
    eng::GameObject* paintBucketBtn = nullptr;
    float maxIdleTime = 5;
    float idleTimer = 0;

    void setRefImage(eng::Collider2D* collider);
    void zoomingCamera(float offset);
    void UpdateTheLimit();
    void MoveToPan();
    void MoveToSingleColoring();
    eng::GameObject* picture() const { return picture_.Get(); }

    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    eng::Camera* cam() const;
    void Pinch();
    void Pan();
    void Idle();
    void ClampPicture();
    eng::Routine Pulse();
    eng::Ref<eng::GameObject> picture_;
    eng::Rect refImgBounds;
    bool started_ = false, pinching_ = false, panStarted_ = false, pulsing_ = false;
    eng::Ref<eng::GameObject> pulseTarget_;
};

// A general camera mover with fixed bounds: drag (touch or mouse) pans, pinch or wheel zooms.
class CameraHandler : public eng::Component {
public:
    float PanSpeed = 6, ZoomSpeedTouch = 0.009f, ZoomSpeedMouse = 0.5f;
    eng::Vec2 BoundsX{-5, 5}, BoundsY{-5, 5}, ZoomBounds{0.1f, 10};
    float scrollWheel = 0;  // the wheel's movement this frame (fed by the host; 0 without one)

    void Inspect(eng::Inspector& in) const override;

protected:
    void Update() override;

private:
    void PanCamera(eng::Vec2 newPanPosition);
    void ZoomCamera(float offset, float speed);
    eng::Vec2 lastPanPosition_, lastZoomPositions_[2];
    int panFingerId_ = -1;
    bool wasZoomingLastFrame_ = false;
};

}  // namespace colouring
