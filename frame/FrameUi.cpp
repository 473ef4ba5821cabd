// The frame's shared UI looks, so toasts, wallet and overlay match the art direction.
#include "frame/FrameUi.h"

#include "engine/media/ui/Canvas.h"

namespace frame::ui {

using namespace eng;

// Builds UI objects in code by creating an engine object, adding its components and returning the
// piece a caller will want to adjust further. The layout builders return transforms or a canvas
// object, while the shape functions return plain ShapeDef values that draw nothing until given to
// an Image. Callers therefore make a rectangle first and then add a shape or label to its object.
RectTransform* Rect(Engine& e, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 pos,
                    Vec2 size) {
    GameObject* go = e.CreateObject(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchor(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

RectTransform* Stretched(Engine& e, const std::string& name, GameObject* parent) {
    GameObject* go = e.CreateObject(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->Stretch();
    return rt;
}

// No parent is passed, so the canvas becomes a root object.
GameObject* ScreenCanvas(Engine& e, const std::string& name, int sortingOrder) {
    GameObject* go = e.CreateObject(name);
    go->AddComponent<RectTransform>();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    return go;
}

Image* AddShape(GameObject* go, const ShapeDef& def) {
    auto* img = go->AddComponent<Image>();
    img->SetShape(def);
    return img;
}

Text* AddLabel(GameObject* go, const std::string& text, float size, Color outline) {
    auto* t = go->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    // The outline steps up with the text: size 60 gets 6, size 59 gets 4.
    t->outlineWidth = size >= 60 ? 6 : 4;
    t->outlineColor = outline;
    return t;
}

ShapeDef PanelShape(float w, float h) {
    // The corner radius stays at 44 for any panel size.
    ShapeDef d = ShapeDef::RoundedRect(w, h, 44, Color::Hex(0xfbf8ff));
    d.fill = ShapeFill::VerticalGradient;
    d.color2 = Color::Hex(0xe9e3f7);
    d.outlineWidth = 6;
    d.outlineColor = Color::Hex(0x9c8fc4);
    d.shadowBlur = 16;
    d.shadowOffset = {0, -8};
    return d;
}

ShapeDef CoinShape(float diameter) {
    ShapeDef d = ShapeDef::Circle(diameter, Color::Hex(0xffd54a));
    d.fill = ShapeFill::RadialGradient;
    d.color2 = Color::Hex(0xf0a21c);
    d.gradientCenter = {-0.3f, 0.35f};
    // Rim and bevel scale with the coin so it looks alike at any size: a diameter of 100 gives a
    // rim of 7 and a bevel of 8.
    d.outlineWidth = diameter * 0.07f;
    d.outlineColor = Color::Hex(0xc27a0e);
    d.bevelWidth = diameter * 0.08f;
    d.gloss = 0.3f;
    return d;
}

}  // namespace frame::ui
