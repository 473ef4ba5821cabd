// Base of visible UI elements (images, raw images, labels): colour, raycast target, drawing
// into the element's RectTransform rectangle.
#pragma once
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/media/ui/CanvasSpace.h"

namespace eng {

class Renderer;
class Graphic;

// One element as the canvas found it this frame.
struct UiItem {
    Graphic* graphic = nullptr;
    UiXform xf;
    float alpha = 1;           // product of the canvas groups above
    std::optional<Rect> clip;  // screen rectangle from masks above
    bool blocksRaycasts = true;
    bool interactable = true;
};

struct UiDrawContext {
    Renderer& renderer;
    const CanvasSpace& space;
};

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // Draws the element; `item` carries its mapping to the screen and inherited opacity.
    virtual void DrawUi(UiDrawContext& ctx, const UiItem& item) = 0;
    // Whether a screen point hits this element (its rectangle by default).
    virtual bool HitTest(Vec2 screen, const UiItem& item) const;

    // A colour multiplier owned by the selectable that uses this graphic (press tint); it leaves
    // `color` alone so colour tweens and the tint never fight.
    void SetStateTint(const Color& c) { stateTint_ = c; }
    Color drawColor(float alpha) const {
        Color c = color * stateTint_;
        c.a *= alpha;
        return c;
    }

    bool GetTweenColor(Color& c) const override {
        c = color;
        return true;
    }
    void SetTweenColor(const Color& c) override { color = c; }
    bool GetTweenAlpha(float& a) const override {
        a = color.a;
        return true;
    }
    void SetTweenAlpha(float a) override { color.a = a; }

protected:
    void Awake() override;
    // Screen corners of a local rectangle (top-left, top-right, bottom-right, bottom-left).
    static void ScreenQuad(const UiItem& item, const Rect& r, Vec2 out[4]);

private:
    Color stateTint_ = Color::White();
};

}  // namespace eng
