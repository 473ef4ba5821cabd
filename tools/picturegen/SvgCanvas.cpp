/*
 * Builds SVG text for black-outlined pictures on a 1000 by 1000 page. The drawing methods append
 * markup to body_ in call order, so later shapes paint over earlier ones, and Document wraps the
 * result in a page and frame. Filled shapes take their outline from Style and raise shapes_, while
 * lines and groups leave that count alone. The free functions at the end only compute path data or
 * points, to be passed to Path, Polygon or Smooth.
 */
#include "SvgCanvas.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace picturegen {

namespace {
std::string N(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    std::string s = buf;
    if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
    if (s == "-0") s = "0";
    return s;
}
std::string Pt(P p) { return N(p.x) + " " + N(p.y); }
double Rad(double deg) { return deg * std::numbers::pi / 180; }
// SVG's y axis points down, so angles run clockwise on screen: 0 is right, 90 is down, -90 is up.
P Polar(P c, double r, double deg) { return {c.x + r * std::cos(Rad(deg)), c.y + r * std::sin(Rad(deg))}; }
}  // namespace

std::string SvgCanvas::Style(const std::string& fill) const {
    return "fill=\"" + fill + "\" stroke=\"#000\" stroke-width=\"" + N(outline_) + "\"";
}

// With evenOdd, areas enclosed an even number of times stay unfilled, so an inner subpath cuts a
// hole.
void SvgCanvas::Path(const std::string& d, const std::string& fill, const std::string& id, bool evenOdd) {
    ++shapes_;
    body_ += "<path" + (id.empty() ? std::string() : " id=\"" + id + "\"") + " " + Style(fill) +
             (evenOdd ? " fill-rule=\"evenodd\"" : "") + " d=\"" + d + "\"/>\n";
}
void SvgCanvas::Circle(P c, double r, const std::string& fill) {
    ++shapes_;
    body_ += "<circle cx=\"" + N(c.x) + "\" cy=\"" + N(c.y) + "\" r=\"" + N(r) + "\" " + Style(fill) + "/>\n";
}
void SvgCanvas::Ellipse(P c, double rx, double ry, double angle, const std::string& fill) {
    ++shapes_;
    body_ += "<ellipse cx=\"" + N(c.x) + "\" cy=\"" + N(c.y) + "\" rx=\"" + N(rx) + "\" ry=\"" + N(ry) +
             "\"" +
             (angle != 0 ? " transform=\"rotate(" + N(angle) + " " + N(c.x) + " " + N(c.y) + ")\"" : "") +
             " " + Style(fill) + "/>\n";
}
void SvgCanvas::Rect(double x, double y, double w, double h, const std::string& fill, double radius) {
    ++shapes_;
    body_ += "<rect x=\"" + N(x) + "\" y=\"" + N(y) + "\" width=\"" + N(w) + "\" height=\"" + N(h) + "\"" +
             (radius > 0 ? " rx=\"" + N(radius) + "\"" : "") + " " + Style(fill) + "/>\n";
}
void SvgCanvas::Polygon(const std::vector<P>& pts, const std::string& fill) {
    ++shapes_;
    std::string s;
    for (P p : pts) s += N(p.x) + "," + N(p.y) + " ";
    body_ += "<polygon points=\"" + s + "\" " + Style(fill) + "/>\n";
}
// Draws a closed curve through all the points, which must not be empty because pts[0] is read
// first.
void SvgCanvas::Smooth(const std::vector<P>& pts, const std::string& fill) {
    const size_t n = pts.size();
    std::string d = "M" + Pt(pts[0]);
    for (size_t i = 0; i < n; ++i) {
        // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero at i =
        // 0.
        const P p0 = pts[(i + n - 1) % n], p1 = pts[i], p2 = pts[(i + 1) % n], p3 = pts[(i + 2) % n];
        // Handles are a sixth of the distance between a point's neighbours: neighbours 60 apart
        // give a handle of 10. The handles on both sides of a point lie on one line, so the joins
        // have no corners.
        const P c1{p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6};
        const P c2{p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6};
        d += " C" + Pt(c1) + " " + Pt(c2) + " " + Pt(p2);
    }
    Path(d + " Z", fill);
}
// Needs a matching EndGroup before Document, or the XML is not well formed.
void SvgCanvas::BeginGroup(const std::string& transform) { body_ += "<g transform=\"" + transform + "\">\n"; }
void SvgCanvas::EndGroup() { body_ += "</g>\n"; }
void SvgCanvas::Line(const std::vector<P>& pts, double width) {
    std::string d = "M" + Pt(pts[0]);
    for (size_t i = 1; i < pts.size(); ++i) d += " L" + Pt(pts[i]);
    body_ += "<path fill=\"none\" stroke=\"#000\" stroke-width=\"" + N(width) + "\" d=\"" + d + "\"/>\n";
}

// The white page comes first and the frame last, so the frame covers strokes that run under it.
std::string SvgCanvas::Document() const {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1000 1000\">\n"
           "<rect width=\"1000\" height=\"1000\" fill=\"#fff\"/>\n" +
           body_ +
           "<rect x=\"6\" y=\"6\" width=\"988\" height=\"988\" rx=\"24\" fill=\"none\" stroke=\"#000\" "
           "stroke-width=\"6\"/>\n</svg>\n";
}

// A quadratic curve reaches only half of its control point's offset, so a width of 40 draws a
// petal about 20 across.
std::string PetalPath(P base, double angle, double length, double width) {
    const P tip = Polar(base, length, angle);
    const P l = Polar(Polar(base, length * 0.45, angle), width / 2, angle - 90);
    const P r = Polar(Polar(base, length * 0.45, angle), width / 2, angle + 90);
    return "M" + Pt(base) + " Q" + Pt(l) + " " + Pt(tip) + " Q" + Pt(r) + " " + Pt(base) + " Z";
}

// Expects a1 above a0 and a span under 360, since SVG drops an arc whose ends coincide. The inner
// arc runs backwards, hence its sweep flag of 0.
std::string SectorPath(P c, double r0, double r1, double a0, double a1) {
    const int large = (a1 - a0) > 180 ? 1 : 0;
    const P o0 = Polar(c, r1, a0), o1 = Polar(c, r1, a1);
    if (r0 <= 0)
        return "M" + Pt(c) + " L" + Pt(o0) + " A" + N(r1) + " " + N(r1) + " 0 " + std::to_string(large) +
               " 1 " + Pt(o1) + " Z";
    const P i0 = Polar(c, r0, a0), i1 = Polar(c, r0, a1);
    return "M" + Pt(i0) + " L" + Pt(o0) + " A" + N(r1) + " " + N(r1) + " 0 " + std::to_string(large) + " 1 " +
           Pt(o1) + " L" + Pt(i1) + " A" + N(r0) + " " + N(r0) + " 0 " + std::to_string(large) + " 0 " +
           Pt(i0) + " Z";
}

std::string CloudPath(P c, double w, double h, int bumps) {
    std::string d;
    for (int i = 0; i <= bumps; ++i) {
        const double a = 360.0 * i / bumps;
        const P p{c.x + w / 2 * std::cos(Rad(a)), c.y + h / 2 * std::sin(Rad(a))};
        if (i == 0) {
            d = "M" + Pt(p);
            continue;
        }
        // Estimates the gap between bumps: w 200, h 100 and 10 bumps give about 35, so a radius
        // near 22. SVG enlarges a radius too small to span its gap.
        const double chord = std::hypot(w, h) * std::numbers::pi / bumps / 2;
        d += " A" + N(chord * 0.62) + " " + N(chord * 0.62) + " 0 0 1 " + Pt(p);
    }
    return d + " Z";
}

std::string StarPath(P c, int points, double ro, double ri, double rot) {
    std::string d;
    // Outer and inner corners alternate; five points means ten corners, 36 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        const P p = Polar(c, i % 2 ? ri : ro, rot + 180.0 * i / points);
        d += (i ? " L" : "M") + Pt(p);
    }
    return d + " Z";
}

std::string HeartPath(P c, double s) {
    const P top{c.x, c.y - s * 0.25}, bottom{c.x, c.y + s * 0.6};
    return "M" + Pt(bottom) + " C" + Pt({c.x - s * 0.9, c.y + s * 0.05}) + " " +
           Pt({c.x - s * 0.55, c.y - s * 0.75}) + " " + Pt(top) + " C" +
           Pt({c.x + s * 0.55, c.y - s * 0.75}) + " " + Pt({c.x + s * 0.9, c.y + s * 0.05}) + " " +
           Pt(bottom) + " Z";
}

// Traces the upper edge left to right, then the lower edge back. The edges cannot cross while the
// amplitudes together stay below y1 - y0.
std::string WaveBand(double x0, double x1, double y0, double y1, double a0, double a1, double waves,
                     double phase) {
    const int steps = 40;
    std::string d;
    for (int i = 0; i <= steps; ++i) {
        const double x = x0 + (x1 - x0) * i / steps;
        const double y = y0 + a0 * std::sin(phase + waves * 2 * std::numbers::pi * i / steps);
        d += (i ? " L" : "M") + Pt({x, y});
    }
    for (int i = steps; i >= 0; --i) {
        const double x = x0 + (x1 - x0) * i / steps;
        // The extra 1.3 radians keeps the two edges from running in step.
        const double y = y1 + a1 * std::sin(phase + 1.3 + waves * 2 * std::numbers::pi * i / steps);
        d += " L" + Pt({x, y});
    }
    return d + " Z";
}

// The first corner is not repeated, as Polygon and Smooth close the shape themselves.
std::vector<P> Regular(P c, int n, double r, double rot) {
    std::vector<P> out;
    for (int i = 0; i < n; ++i) out.push_back(Polar(c, r, rot + 360.0 * i / n));
    return out;
}

}  // namespace picturegen
