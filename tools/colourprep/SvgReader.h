// Reads an SVG drawing into flattened outlines, one entry per painted element in drawing order:
// paths (every command, arcs included), rect, circle, ellipse, polygon, polyline and line, inside
// groups, with transforms and inherited fill / stroke styles. Curves are flattened so no point of
// the polyline is further from the curve than `tolerance` times the drawing's width.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "colouring/rules/VectorDrawing.h"

namespace colourprep {

using colouring::Point2;
using colouring::Rgba32;

struct Contour {
    std::vector<Point2> points;  // already transformed to the SVG's user space of the root
    bool closed = false;
};

enum class FillRule { NonZero, EvenOdd };

struct SvgElement {
    std::string id;  // the element's id, or its tag and index when it has none
    std::vector<Contour> contours;
    std::optional<Rgba32> fill;    // nullopt: fill="none"
    std::optional<Rgba32> stroke;  // nullopt: no stroke
    float strokeWidth = 1;         // in root user units (scaled by the element's transform)
    FillRule fillRule = FillRule::NonZero;
};

struct SvgDrawing {
    float x = 0, y = 0, width = 0, height = 0;  // the viewBox (or 0 0 width height)
    std::vector<SvgElement> elements;
};

// nullopt with `error` set when the text is not an SVG document.
std::optional<SvgDrawing> ReadSvg(const std::string& text, float tolerance,
                                  std::string* error = nullptr);  // tolerance: fraction of the width
// A colour as SVG writes it (#rgb, #rrggbb, rgb(r, g, b), a few names); nullopt for none or unknown.
std::optional<Rgba32> ParseSvgColor(const std::string& text, bool* isNone = nullptr);

}  // namespace colourprep
