// The colour picker's textures, dragging and swatches.
#include "frame/ui/ColorPicker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/RectTransform.h"
#include "engine/media/render/EventSystem.h"
#include "engine/media/render/ShapeDef.h"
#include "frame/ui/Widgets.h"

namespace frame::ui {

namespace {
// Holds the chosen colour as hue, saturation and value, and keeps the field texture, the knobs and
// the current swatch in step with it. Update turns a held press into fractions of the pressed
// widget for PickField or PickHue, which change hsv_, call Refresh and then raise onColorChanged.
// SetColor goes through the same Refresh but raises nothing. RGB is derived from hsv_ on request,
// so dragging through grey or black does not lose the hue. MakeColorPicker wires the widgets
// before its closing SetColor, because Refresh skips those still null.
constexpr int kFieldTexels = 64;  // stretched over the field; filtered, so it reads smooth
constexpr int kHueTexels = 256;

// `colourAt` must return channels within 0..1, since the cast to uint8_t would wrap anything that
// rounds past 255. Its alpha is ignored: every texel is written opaque.
std::vector<uint8_t> Pixels(int w, int h, auto colourAt) {
    std::vector<uint8_t> px(size_t(w * h * 4));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const eng::Color c = colourAt(x, y);
            uint8_t* p = &px[size_t((y * w + x) * 4)];
            p[0] = uint8_t(std::lround(c.r * 255)), p[1] = uint8_t(std::lround(c.g * 255));
            p[2] = uint8_t(std::lround(c.b * 255)), p[3] = 255;
        }
    return px;
}

// The fraction of `rt` under a screen point (reference pixels, origin top left), clamped.
eng::Vec2 Fraction(const eng::RectTransform& rt, eng::Vec2 screen) {
    const eng::Rect r = rt.CanvasRect();
    // Canvas space has its origin in the middle with y up, so screen (540, 960) becomes (0, 0) and
    // a touch 100 pixels lower becomes (0, -100).
    const eng::Vec2 canvas{screen.x - 540, 960 - screen.y};
    // The floor of 1 on width and height keeps the division defined for a rectangle without area.
    return {std::clamp((canvas.x - r.x) / std::max(1.0f, r.w), 0.0f, 1.0f),
            std::clamp((canvas.y - r.y) / std::max(1.0f, r.h), 0.0f, 1.0f)};
}
}  // namespace

Hsv ToHsv(eng::Color c) {
    const float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b}), d = mx - mn;
    Hsv o;
    o.v = mx;
    // Black has mx = 0 and would divide by zero, so it reads as saturation 0.
    o.s = mx > 0 ? d / mx : 0;
    if (d > 0) {
        // Adding 6 before the fmod keeps reds that lean to blue positive: (1, 0, 0.5) gives -0.5 +
        // 6 = 5.5, hue 330 rather than -30.
        if (mx == c.r)
            o.h = 60 * std::fmod((c.g - c.b) / d + 6, 6.0f);
        else if (mx == c.g)
            o.h = 60 * ((c.b - c.r) / d + 2);
        else
            o.h = 60 * ((c.r - c.g) / d + 4);
    }
    return o;
}

eng::Color FromHsv(Hsv in, float alpha) {
    // fmod keeps the sign of its input, so the second wrap is what brings negative hues into
    // range: -30 becomes 330, then 5.5 in sixths of the circle.
    const float h = std::fmod(std::fmod(in.h, 360.0f) + 360.0f, 360.0f) / 60;
    // c is the spread between largest and smallest channel, x the middle channel's share, and m
    // the amount added to all three so the largest equals v. Hue 330 at full saturation and value
    // gives c = 1, x = 0.5, m = 0, hence (1, 0, 0.5) from the last case.
    const float c = in.v * in.s, x = c * (1 - std::abs(std::fmod(h, 2.0f) - 1)), m = in.v - c;
    float r = 0, g = 0, b = 0;
    switch (int(h) % 6) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    return {r + m, g + m, b + m, alpha};
}

// Raises no onColorChanged, so a listener may call it without triggering itself again.
void ColorPicker::SetColor(eng::Color c) {
    const Hsv h = ToHsv(c);
    // Greys carry no hue: keep the bar where it was.
    hsv_ = {h.s > 0 ? h.h : hsv_.h, h.s, h.v};
    alpha_ = c.a;
    Refresh(true);
}

void ColorPicker::SetStartingColor(eng::Color c) {
    start_ = c;
    if (starting) starting->color = c;
}

void ColorPicker::PickField(float saturation, float value) {
    hsv_.s = std::clamp(saturation, 0.0f, 1.0f);
    hsv_.v = std::clamp(value, 0.0f, 1.0f);
    // The hue is unchanged here, so the field texture still fits and only the swatch and knobs
    // need moving.
    Refresh(false);
    onColorChanged.Invoke(color());
}

void ColorPicker::PickHue(float fraction) {
    hsv_.h = std::clamp(fraction, 0.0f, 1.0f) * 360;
    Refresh(true);
    onColorChanged.Invoke(color());
}

void ColorPicker::Refresh(bool fieldTexture) {
    // Rebuilding computes 64 x 64 texels, so it happens only when the hue differs from the one
    // last drawn. fieldHue_ starts at -1, outside the hue range, which forces the first build.
    if (field && fieldTexture && fieldHue_ != hsv_.h) {
        fieldHue_ = hsv_.h;
        const float hue = hsv_.h;
        // Texture rows run bottom up in the picker's sense: row 0 is full brightness at the top.
        auto px = Pixels(kFieldTexels, kFieldTexels, [hue](int x, int y) {
            // Dividing by 63, not 64, lets the last column and row reach exactly 1 and 0.
            return FromHsv({hue, x / float(kFieldTexels - 1), 1 - y / float(kFieldTexels - 1)});
        });
        fieldTex_ = eng::Texture::FromRGBA(kFieldTexels, kFieldTexels, std::move(px));
        field->texture = fieldTex_;
    }
    if (current) current->color = color();
    if (fieldKnob && field)
        if (auto* rt = fieldKnob->GetComponent<eng::RectTransform>()) {
            // Knobs are anchored at the centre of their widget, hence the 0.5 taken off:
            // saturation 0.25 on a field 640 wide puts the knob at x = -160.
            const eng::Vec2 size = field->gameObject().GetComponent<eng::RectTransform>()->size();
            rt->SetAnchoredPosition({(hsv_.s - 0.5f) * size.x, (hsv_.v - 0.5f) * size.y});
        }
    if (hueKnob && hueBar)
        if (auto* rt = hueKnob->GetComponent<eng::RectTransform>()) {
            const eng::Vec2 size = hueBar->gameObject().GetComponent<eng::RectTransform>()->size();
            rt->SetAnchoredPosition({(hsv_.h / 360 - 0.5f) * size.x, 0});
        }
}

void ColorPicker::Update() {
    const auto* events = eng::EventSystem::current();
    const eng::InputState& input = engine().input();
    if (!events || !input.GetPointer()) return;
    // The object where the press began decides the target, not the one now under the pointer. A
    // drag that leaves the field therefore keeps steering it, with Fraction clamping at the edge.
    eng::GameObject* pressed = events->lastPress().hit.Get();
    if (!pressed) return;
    const eng::Vec2 at = input.pointerPosition();
    if (field && pressed == &field->gameObject()) {
        const eng::Vec2 f = Fraction(*pressed->GetComponent<eng::RectTransform>(), at);
        PickField(f.x, f.y);
    } else if (hueBar && pressed == &hueBar->gameObject()) {
        PickHue(Fraction(*pressed->GetComponent<eng::RectTransform>(), at).x);
    }
}

// Hue and saturation are listed beside the colour because the RGB of a grey or black cannot show
// them.
void ColorPicker::Inspect(eng::Inspector& in) const {
    const eng::Color c = color();
    in.Field("color", std::vector<float>{c.r, c.g, c.b, c.a});
    in.Field("startingColor", std::vector<float>{start_.r, start_.g, start_.b, start_.a});
    in.Field("hue", hsv_.h);
    in.Field("saturation", hsv_.s);
    in.Field("value", hsv_.v);
}

ColorPicker* MakeColorPicker(eng::Engine& e, eng::GameObject* parent, const ColorPickerDef& def) {
    eng::RectTransform* root = Rect(e, def.name, parent, def.place);
    auto* picker = root->gameObject().AddComponent<ColorPicker>();
    const eng::Vec2 size = def.place.size;
    // Field, hue bar and swatches share the height; the swatches keep a touchable size.
    const float swatch = std::max(96.0f, size.y * 0.2f);
    // The 60 is two gaps of 30, one on each side of the hue bar. At the default height of 640 the
    // swatch takes 128, the bar 64 and the field 388. A height of at least 174 keeps fieldH
    // positive.
    const float hueH = size.y * 0.1f, fieldH = size.y - swatch - hueH - 60;

    eng::RectTransform* f = Rect(e, "Field", &root->gameObject(), kTop, {0, -fieldH / 2}, {size.x, fieldH});
    picker->field = f->gameObject().AddComponent<eng::RawImage>();
    eng::RectTransform* fk = Rect(e, "Knob", &f->gameObject(), kCentre, {0, 0}, {44, 44});
    eng::ShapeDef ring = eng::ShapeDef::Circle(44, eng::Color::Clear());
    ring.outlineWidth = 7;
    ring.outlineColor = eng::Color::White();
    ring.shadowBlur = 6;
    // The knob must not take touches: Update compares the pressed object with the field itself, so
    // a press on the knob has to land on the field beneath.
    Shape(&fk->gameObject(), ring);
    picker->fieldKnob = &fk->gameObject();

    eng::RectTransform* h =
        Rect(e, "Hue", &root->gameObject(), kTop, {0, -fieldH - 30 - hueH / 2}, {size.x, hueH});
    picker->hueBar = h->gameObject().AddComponent<eng::RawImage>();
    // Both ends of the bar are red: texel 255 gets hue 360, which FromHsv wraps to 0.
    auto hue = Pixels(kHueTexels, 1, [](int x, int) {
        return FromHsv({x * 360.0f / (kHueTexels - 1), 1, 1});
    });
    picker->hueBar->texture = eng::Texture::FromRGBA(kHueTexels, 1, std::move(hue));
    eng::RectTransform* hk = Rect(e, "Knob", &h->gameObject(), kCentre, {0, 0}, {30, hueH + 24});
    eng::ShapeDef bar = eng::ShapeDef::RoundedRect(30, hueH + 24, 12, eng::Color::Clear());
    bar.outlineWidth = 7;
    bar.outlineColor = eng::Color::White();
    bar.shadowBlur = 6;
    Shape(&hk->gameObject(), bar);
    picker->hueKnob = &hk->gameObject();

    // Centres at 0.55 of a swatch either side of the middle, with widths of 1.1, make the two
    // swatches meet exactly there.
    eng::RectTransform* s0 = Rect(e, "Starting", &root->gameObject(), kBottom, {-swatch * 0.55f, swatch / 2},
                                  {swatch * 1.1f, swatch});
    eng::ShapeDef left = eng::ShapeDef::RoundedRect(swatch * 1.1f, swatch, 24, eng::Color::White());
    left.outlineWidth = 5;
    left.outlineColor = eng::Color::Hex(0x2a1f4a, 0.35f);
    picker->starting = Shape(&s0->gameObject(), left);
    eng::RectTransform* s1 = Rect(e, "Current", &root->gameObject(), kBottom, {swatch * 0.55f, swatch / 2},
                                  {swatch * 1.1f, swatch});
    picker->current = Shape(&s1->gameObject(), left);
    // Draws the first field texture and places the knobs, so it has to follow the wiring above.
    picker->SetColor(eng::Color::White());
    return picker;
}

}  // namespace frame::ui
