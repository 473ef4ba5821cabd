// Base of everything the render system draws: sorting layer and order, and the registry of
// enabled drawables in creation order (the last tie-breaker of the draw order).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/render/Camera.h"

namespace eng {

class Renderer;

struct DrawContext {
    Renderer& renderer;
    const CameraView& view;
    const Camera* camera;  // nullptr for screen-space passes
};

class Drawable : public Component {
public:
    ~Drawable() override;

    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    int sortingLayerIndex() const;
    uint64_t serial() const { return serial_; }

    // Draws in world space through `ctx.view`.
    virtual void Draw(DrawContext& ctx) = 0;
    // Screen-space drawables (overlay canvases) draw after every camera, by sortingOrder.
    virtual bool screenSpace() const { return false; }
    // Drawables that only one camera should draw (world canvases with their camera).
    virtual const Camera* onlyCamera() const { return nullptr; }
    // The world position used for depth culling.
    virtual Vec3 cullPosition() const;
    // Where `go` (this drawable's object or a descendant it draws) shows on screen, if known.
    virtual bool LocateScreenPoint(const GameObject& /*go*/, Vec2& /*screen*/) const { return false; }

    // Enabled drawables of `engine` (default: the current one), in creation order.
    static std::vector<Drawable*> Enabled(const Engine* engine = nullptr);

    void Inspect(Inspector& in) const override;

protected:
    Drawable();
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unregister();
    uint64_t serial_;
    size_t registryIndex_ = SIZE_MAX;
    mutable int cachedLayerVersion_ = -1;
    mutable std::string cachedLayerName_;
    mutable int cachedLayer_ = 0;
};

}  // namespace eng
