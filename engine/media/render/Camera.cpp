// Camera projection maths and the registry of enabled cameras.
#include "engine/media/render/Camera.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace eng {
namespace {
// Converts points between world, screen and viewport space, and keeps one list of enabled cameras
// that all engines share and each query filters by engine. View packs the transform, lens and
// pixel rectangle into a CameraView, whose Project and Unproject do the arithmetic for the world
// and screen conversions. The viewport conversions need only pixelRect, or go through screen
// space. OnEnable adds a camera to the list; OnDisable and the destructor both take it out, so no
// dead pointer stays behind.
constexpr float kRefW = 1080, kRefH = 1920;
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cams;
    return cams;
}
}  // namespace

Vec3 CameraView::Project(Vec3 world) const {
    Vec3 v = ToView(world);
    // World y points up and screen y down, hence the minus. With scale 192 and centre (540, 960),
    // view point (1, 2) lands on (732, 576).
    if (orthographic) return {center.x + v.x * scale, center.y - v.y * scale, v.z};
    // Keeps the perspective divide finite for points on the camera's plane; the returned z is
    // still the real depth.
    float z = std::abs(v.z) < 1e-6f ? 1e-6f : v.z;
    return {center.x + v.x / z * scale, center.y - v.y / z * scale, v.z};
}

Vec3 CameraView::Unproject(Vec2 screen, float depth) const {
    Vec3 v;
    if (orthographic)
        v = {(screen.x - center.x) / scale, (center.y - screen.y) / scale, depth};
    else
        v = {(screen.x - center.x) / scale * depth, (center.y - screen.y) / scale * depth, depth};
    // Inverting inverseRotation gives back the camera's own rotation, so this undoes ToView:
    // rotate first, then add the position.
    return inverseRotation.Inverse().Rotate(v) + position;
}

uint64_t Camera::NextSerial() {
    static uint64_t n = 0;
    return ++n;
}

Camera::~Camera() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

void Camera::OnEnable() { Registry().push_back(this); }

void Camera::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

std::vector<Camera*> Camera::allCameras(const Engine* engine) {
    std::vector<Camera*> out;
    const Engine* e = engine ? engine : Engine::Current();
    for (Camera* c : Registry())
        if (&c->engine() == e && c->isActiveAndEnabled()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) {
        // Equal depths fall back to creation order, so re-enabling a camera doesn't change where
        // it draws.
        return a->depth != b->depth ? a->depth < b->depth : a->serial_ < b->serial_;
    });
    return out;
}

Camera* Camera::main(const Engine* engine) {
    Camera* first = nullptr;
    const Engine* e = engine ? engine : Engine::Current();
    for (Camera* c : Registry()) {
        if (&c->engine() != e || !c->isActiveAndEnabled()) continue;
        if (c->gameObject().tag == "MainCamera") return c;
        // The fallback is the camera with the lowest serial, the earliest created, even if others
        // were enabled before it.
        if (!first || c->serial_ < first->serial_) first = c;
    }
    return first;
}

Rect Camera::pixelRect() const {
    // The viewport is a fraction of the screen above the engine's reserved bottom strip.
    const float h = kRefH - std::min(engine().reservedBottom(), kRefH / 2);
    // The rect's y counts up from the bottom while pixels count down, so the top edge is 1 - y -
    // h. A rect of {0, 0.5, 1, 0.5} gives y = 0, the upper half.
    return {rect.x * kRefW, (1 - rect.y - rect.h) * h, rect.w * kRefW, rect.h * h};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.h > 0 ? r.w / r.h : 1;
}

float Camera::pixelsPerUnit() const {
    Rect r = pixelRect();
    // With the full 1920 pixel height and orthographicSize 5 this is 1920 / 10 = 192.
    return orthographicSize > 1e-6f ? r.h / (2 * orthographicSize) : 1;
}

CameraView Camera::View() const {
    CameraView v;
    v.position = transform().position();
    v.inverseRotation = transform().rotation().Inverse();
    v.orthographic = orthographic;
    v.pixelRect = pixelRect();
    v.center = v.pixelRect.Center();
    // Perspective scale is the focal length: half the height over the tangent of half the angle,
    // about 960 / 0.577 = 1663 at 60 degrees. The clamp keeps that tangent positive and finite.
    if (orthographic)
        v.scale = pixelsPerUnit();
    else
        v.scale = v.pixelRect.h / 2 / std::tan(std::clamp(fieldOfView, 1.0f, 179.0f) * kDeg2Rad / 2);
    v.nearClip = nearClipPlane;
    v.farClip = farClipPlane;
    return v;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return View().Project(world); }

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return View().Unproject({screen.x, screen.y}, screen.z);
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
    Rect r = pixelRect();
    return {(s.x - r.x) / r.w, 1 - (s.y - r.y) / r.h, s.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.w, r.y + (1 - v.y) * r.h, v.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}
Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

void Camera::Inspect(Inspector& in) const {
    in.Field("orthographic", orthographic);
    in.Field("orthographicSize", orthographicSize);
    if (!orthographic) in.Field("fieldOfView", fieldOfView);
    in.Field("farClipPlane", farClipPlane);
    in.Field("backgroundColor", backgroundColor);
    in.Field("depth", depth);
    in.Field("rect", std::vector<float>{rect.x, rect.y, rect.w, rect.h});
}

}  // namespace eng
