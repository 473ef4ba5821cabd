// Cameras: what part of the world shows where on screen, and conversions between the two.
//
// Screen points are reference pixels (1080 x 1920, origin top left), whatever the window size.
// The camera looks along +z from its position; y is up in the world. Viewport points are
// fractions of the camera's rectangle with (0, 0) at its bottom left.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

enum class CameraClearFlags { SolidColor, Nothing };

// A snapshot of a camera's projection, taken once per frame for drawing.
struct CameraView {
    Vec3 position;
    Quat inverseRotation;
    bool orthographic = true;
    float scale = 192;  // orthographic: reference pixels per world unit; perspective: focal length in pixels
    Vec2 center{540, 960};             // reference pixel the view axis passes through
    Rect pixelRect{0, 0, 1080, 1920};  // top-left corner, reference pixels
    float nearClip = 0.3f, farClip = 1000;

    Vec3 ToView(Vec3 world) const { return inverseRotation.Rotate(world - position); }
    // x, y in reference pixels; z the depth in front of the camera (world units).
    Vec3 Project(Vec3 world) const;
    // The world point at `depth` in front of the camera that shows at `screen`.
    Vec3 Unproject(Vec2 screen, float depth) const;
    // Orthographic cameras draw everything within the far distance on either side of their
    // plane (2D scenes rarely mind where the camera sits in z); perspective ones need near..far.
    bool DepthVisible(float depth) const {
        return orthographic ? (depth >= -farClip && depth <= farClip)
                            : (depth >= nearClip && depth <= farClip);
    }
};

class Camera : public Component {
public:
    ~Camera() override;

    bool orthographic = true;
    float orthographicSize = 5;  // half the view height, world units
    float fieldOfView = 60;      // perspective: vertical angle, degrees
    float nearClipPlane = 0.3f;  // world units, perspective only
    float farClipPlane = 1000;   // world units
    Color backgroundColor = Color::Hex(0x2b2350);
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Rect rect{0, 0, 1, 1};               // viewport, fractions of the screen, (0, 0) bottom left
    float depth = 0;                     // cameras draw in increasing depth
    uint32_t cullingMask = 0xFFFFFFFFu;  // bit per GameObject layer

    // The enabled camera tagged "MainCamera", else the first enabled camera; nullptr if none.
    static Camera* main(const Engine* engine = nullptr);
    // Enabled cameras of `engine` (default: the current one) in drawing order.
    static std::vector<Camera*> allCameras(const Engine* engine = nullptr);

    // The camera's rectangle in reference pixels (top-left corner).
    Rect pixelRect() const;
    float aspect() const;
    // Reference pixels per world unit at the camera's plane (orthographic).
    float pixelsPerUnit() const;
    CameraView View() const;

    // Screen: reference pixels, origin top left; z is the depth in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // `screen.z` is the depth in front of the camera; orthographic cameras place a zero depth on
    // their own plane. For 2D use, the z of the result is the camera's z plus that depth.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const {
        return ScreenToWorldPoint(Vec3{screen.x, screen.y, 0}).xy();
    }
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;

    bool Draws(int layer) const { return layer < 0 || layer > 31 || (cullingMask >> layer) & 1u; }
    uint64_t serial() const { return serial_; }

    void Inspect(Inspector& in) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t serial_ = NextSerial();
    static uint64_t NextSerial();
};

}  // namespace eng
