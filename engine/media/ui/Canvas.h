// The root of a UI tree: lays it out, draws it in hierarchy order (later siblings on top) and
// finds what a touch hits.
//
// Screen-space canvases cover the 1080 x 1920 reference screen, draw after every camera and
// stack by sortingOrder. World-space canvases sit in the scene like a sprite: their Transform
// maps canvas units to the world (a scale of 0.01 makes 100 units one world unit), they sort
// with sprites by sorting layer and order, and `worldCamera` draws them (all cameras if unset)
// and turns touches into them (the main camera if unset). A Canvas below another one is part
// of its parent's tree.
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/media/render/Drawable.h"
#include "engine/media/render/PointerRouting.h"
#include "engine/media/ui/Graphic.h"

namespace eng {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Drawable, public UiRaycaster {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    // Screen canvases: also cover the strip the engine reserves at the bottom (the canvas that
    // draws that strip); the others stop above it.
    bool coversReservedBottom = false;

    // World-space canvases: the root's size in canvas units (screen ones are always 1080 x 1920).
    void SetWorldSize(Vec2 size);
    RectTransform* rectTransform() const;
    bool isRootCanvas() const;

    // Runs layout groups and anchors over the whole tree.
    void Layout();
    // Visible elements in drawing order, with their screen mapping (valid until the next call).
    const std::vector<UiItem>& Collect(const CameraView* view = nullptr);
    CanvasSpace Space(const CameraView* view) const;

    void Draw(DrawContext& ctx) override;
    bool screenSpace() const override { return renderMode == RenderMode::ScreenSpaceOverlay; }
    const Camera* onlyCamera() const override { return worldCamera.Get(); }
    bool LocateScreenPoint(const GameObject& go, Vec2& screen) const override;
    // The point in `go`'s own rectangle space (canvas units, origin at its pivot) under a screen
    // point; false when `go` is not on an active canvas.
    static bool ScreenToLocal(const GameObject& go, Vec2 screen, Vec2& local);

    bool RaycastUI(Vec2 screen, UiHit& hit) override;
    long raycastPriority() const override;
    const Engine* raycastEngine() const override { return &engine(); }
    bool raycastEnabled() const override { return isActiveAndEnabled() && isRootCanvas(); }

    void Inspect(Inspector& in) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 ScreenSize() const;
    CameraView RaycastView() const;
    Affine2D ChainTo(const GameObject& go) const;
    void CollectFrom(GameObject* go, const Affine2D& parent, float alpha, std::optional<Rect> clip,
                     bool blocks, bool interactable, bool isRoot);
    Vec2 worldSize_{1080, 1920};
    CanvasSpace space_;
    std::vector<UiItem> items_;
};

}  // namespace eng
