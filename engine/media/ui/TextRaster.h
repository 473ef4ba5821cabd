// Turns a string into textures with SDL_ttf: line breaking, alignment, outline, and the guards
// that keep bad input harmless (invalid UTF-8, empty or huge strings, missing fonts).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/media/render/Texture.h"

namespace eng {

enum class TextAlign { Left, Center, Right };

// One rasterisation request, in pixels.
struct TextRasterDef {
    std::string font;  // path; empty: the default font
    int pixelSize = 40;
    int outline = 0;        // outline thickness in pixels (0: none)
    float wrapWidth = 0;    // pixels; 0: no wrapping
    float lineSpacing = 1;  // multiple of the font's line height
    TextAlign align = TextAlign::Center;
    bool tabularDigits = true;  // every digit gets the widest digit's cell, so counters never jitter
};

// White glyphs (and a white outline layer of the same size) to be tinted when drawn.
struct TextRaster {
    std::shared_ptr<Texture> fill;
    std::shared_ptr<Texture> outline;  // null without outline
    int width = 0, height = 0;         // pixels, outline margin included
    int lineCount = 0;
};

// Valid UTF-8 with invalid bytes replaced by U+FFFD, tabs turned into spaces, other control
// characters (except line breaks) dropped.
std::string SanitizeUtf8(const std::string& text);

// The default font: Comfortaa Bold, else DejaVu Sans Bold, looked up in the font folder first
// (a phone has no system fonts: the app ships them), then where Debian installs them.
const std::string& DefaultFontPath();
// The folder the app ships its fonts in ("" for none: the system's fonts only).
void SetDefaultFontFolder(const std::string& folder);

// Nothing to draw (empty raster) for blank text or when the font cannot be opened (logged once).
TextRaster RasterizeText(const std::string& text, const TextRasterDef& def);
// Width and height the text would take, without rasterising; false when the font is missing.
bool MeasureText(const std::string& text, const TextRasterDef& def, float& width, float& height);

}  // namespace eng
