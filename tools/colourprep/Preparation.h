// The whole preparation of one picture: SVG drawing -> one layer per painted fill and stroke ->
// triangles in picture units -> palette, groups and labels (SimpleColorEditor) -> template.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "SvgReader.h"
#include "colouring/rules/PictureTemplate.h"

namespace colourprep {

struct PrepareOptions {
    float tolerance = 0.001f;  // flattening error, as a fraction of the drawing's width
    double colorOffset = 2;    // delta E below which colours merge
    std::function<void(const std::string&, bool error)> log;
};

// The drawing in picture units: the width maps to kPictureWidth, centred on the origin, y up.
inline constexpr float kPictureWidth = 12.6f;
colouring::VectorDrawing ToVectorDrawing(const SvgDrawing& svg);
std::optional<colouring::PictureTemplate> PrepareSvg(const std::string& svgText,
                                                     const PrepareOptions& options,
                                                     std::string* error = nullptr);

}  // namespace colourprep
