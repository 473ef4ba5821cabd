// A label: TTF text in the element's rectangle, aligned, wrapped, outlined. The rendered
// texture is kept until the text, size, font, outline or wrap width change; colour and opacity
// changes only tint it.
#pragma once
#include <string>

#include "engine/media/ui/Graphic.h"
#include "engine/media/ui/TextRaster.h"

namespace eng {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A label's look in one place, for styles shared by many labels.
struct TextDef {
    std::string font;     // font file; empty: Comfortaa Bold (DejaVu Sans Bold if missing)
    float fontSize = 40;  // canvas units
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;        // break lines at the rectangle's width
    float lineSpacing = 1;   // multiple of the font's line height
    float outlineWidth = 0;  // canvas units (0: none)
    Color outlineColor = Color::Hex(0x2a1f4a, 0.9f);
    bool bestFit = false;  // shrink, down to minFontSize, until it fits the rectangle
    float minFontSize = 14;
    bool tabularDigits = true;  // digits share one width, so changing numbers do not jitter
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;  // shown exactly as given (invalid UTF-8 shows replacement marks)
    std::string font;
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1;
    float outlineWidth = 0;
    Color outlineColor = Color::Hex(0x2a1f4a, 0.9f);
    bool bestFit = false;
    float minFontSize = 14;
    bool tabularDigits = true;

    void Apply(const TextDef& def);
    // The size the text takes in canvas units (at fontSize, wrapped at the rectangle's width).
    Vec2 preferredSize() const;
    // The font size in use after best fit (canvas units).
    float shownFontSize() const { return shownSize_; }
    int rasterizations() const { return rasterizations_; }

    void DrawUi(UiDrawContext& ctx, const UiItem& item) override;
    void Inspect(Inspector& in) const override;

private:
    TextRasterDef RasterDef(float scale, float rectWidth, int pixelSize) const;
    // Colours baked into one texture (outline under fill): one untinted quad per label, which
    // the software renderer blends several times faster than tinted ones.
    void Bake(const Color& fill, const Color& outline);
    std::string key_;
    // The glyphs' coverage, one byte a pixel (the fill's, then the outline's when there is one): all
    // a bake needs, an eighth of the two RGBA layers it is read from. The bake itself can be made
    // again from it, so a GPU renderer holds the only copy of the coloured pixels.
    std::shared_ptr<const std::vector<uint8_t>> coverage_;
    int rasterWidth_ = 0, rasterHeight_ = 0;
    bool outlined_ = false;
    std::shared_ptr<Texture> baked_;
    Color bakedFill_, bakedOutline_;
    float rasterScale_ = 1;
    float shownSize_ = 0;
    int rasterizations_ = 0;
};

using Label = Text;

}  // namespace eng
