// The kit's colour picker: a saturation-brightness field for the current hue, a rainbow hue bar
// under it, and two swatches (the starting colour and the one being chosen). Drag on the field or
// the bar to choose; `color` is the result. Build it with MakeColorPicker.
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Signal.h"
#include "engine/media/render/Texture.h"
#include "engine/media/ui/Image.h"
#include "engine/media/ui/RawImage.h"
#include "frame/ui/Layout.h"

namespace frame::ui {

// Hue 0..360, saturation and value 0..1.
struct Hsv {
    float h = 0, s = 0, v = 1;
};
Hsv ToHsv(eng::Color c);
eng::Color FromHsv(Hsv hsv, float alpha = 1);

class ColorPicker : public eng::Component {
public:
    eng::RawImage* field = nullptr;  // saturation across, brightness up
    eng::RawImage* hueBar = nullptr;
    eng::Image* current = nullptr;   // swatch of `color`
    eng::Image* starting = nullptr;  // swatch of `startingColor`
    eng::GameObject* fieldKnob = nullptr;
    eng::GameObject* hueKnob = nullptr;
    eng::Signal<eng::Color> onColorChanged;

    eng::Color color() const { return FromHsv(hsv_, alpha_); }
    eng::Color startingColor() const { return start_; }
    const Hsv& hsv() const { return hsv_; }
    void SetColor(eng::Color c);
    void SetStartingColor(eng::Color c);
    // Chooses by fractions of the field (saturation, value) or of the hue bar, as a drag does.
    void PickField(float saturation, float value);
    void PickHue(float fraction);

    void Inspect(eng::Inspector& in) const override;

protected:
    void Update() override;

private:
    void Refresh(bool fieldTexture);
    Hsv hsv_;
    float alpha_ = 1;
    float fieldHue_ = -1;
    eng::Color start_ = eng::Color::White();
    std::shared_ptr<eng::Texture> fieldTex_, hueTex_;
};

struct ColorPickerDef {
    std::string name = "ColorPicker";
    Place place{kCentre, {0, 0}, {640, 640}};
};
// The picker under `parent`: field on top, hue bar below, the two swatches at the bottom.
ColorPicker* MakeColorPicker(eng::Engine& e, eng::GameObject* parent, const ColorPickerDef& def);

}  // namespace frame::ui
