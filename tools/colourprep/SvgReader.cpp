// pugixml walks the tree; paths are parsed by hand (the grammar is small) and flattened at once.
#include "SvgReader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numbers>
#include <pugixml.hpp>

namespace colourprep {

namespace {

// Maps x to a*x + c*y + e and y to b*x + d*y + f. That is the number order of SVG's matrix(a b c d
// e f), so its six values go in unchanged. The defaults are the identity.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    Point2 Apply(double x, double y) const { return {float(a * x + c * y + e), float(b * x + d * y + f)}; }
    // The product applies the right operand first: (m * o).Apply(p) equals m applied to the result
    // of o.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,     a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.e + c * o.f + e, b * o.e + d * o.f + f};
    }
    // The square root of the area factor, one length scale for both axes: scale(2, 8) gives 4.
    double Scale() const { return std::sqrt(std::abs(a * d - b * c)); }
};

// Numbers in path data and lists: "1.5-2e3,4 .5.5" and the like.
class NumberScanner {
public:
    // Keeps a reference, so the string must outlive the scanner.
    explicit NumberScanner(const std::string& s) : s_(s) {}
    void SkipSeparators() {
        while (i_ < s_.size() && (std::isspace(static_cast<unsigned char>(s_[i_])) || s_[i_] == ',')) ++i_;
    }
    // Looks at one character without consuming it. A lone "-" or "." passes here and is turned
    // down by Number, where strtod then consumes nothing.
    bool AtNumber() {
        SkipSeparators();
        if (i_ >= s_.size()) return false;
        const char ch = s_[i_];
        return std::isdigit(static_cast<unsigned char>(ch)) || ch == '-' || ch == '+' || ch == '.';
    }
    // strtod stops at the first character that cannot continue the number, which splits
    // run-together values: "1.5-2e3,4 .5.5" reads as 1.5, -2000, 4, 0.5 and 0.5.
    bool Number(double& v) {
        if (!AtNumber()) return false;
        const char* start = s_.c_str() + i_;
        char* end = nullptr;
        v = std::strtod(start, &end);
        if (end == start) return false;
        i_ += size_t(end - start);
        return true;
    }
    // Arc flags may be written without separators ("a1 1 0 011 1").
    bool Flag(bool& v) {
        // Takes exactly one character, where Number would read "011" as 11. In "a1 1 0 011 1" the
        // flags are 0 and 1, and the end point is (1, 1).
        SkipSeparators();
        if (i_ < s_.size() && (s_[i_] == '0' || s_[i_] == '1')) {
            v = s_[i_++] == '1';
            return true;
        }
        return false;
    }
    bool Command(char& c) {
        SkipSeparators();
        if (i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_]))) {
            c = s_[i_++];
            return true;
        }
        return false;
    }
    bool done() {
        SkipSeparators();
        return i_ >= s_.size();
    }

private:
    const std::string& s_;
    size_t i_ = 0;
};

// Stops at the first thing that is not a number, so "12px" gives 12 and text without a leading
// number gives an empty list.
std::vector<double> Numbers(const std::string& s) {
    std::vector<double> out;
    NumberScanner sc(s);
    double v;
    while (sc.Number(v)) out.push_back(v);
    return out;
}

// Reads "name(numbers)" items from left to right and multiplies them into one matrix. An unknown
// name contributes the identity, and an item without its closing bracket ends the reading with
// what was gathered so far.
Affine ParseTransform(const std::string& s) {
    Affine m;
    size_t i = 0;
    while (i < s.size()) {
        const size_t open = s.find('(', i);
        if (open == std::string::npos) break;
        const size_t close = s.find(')', open);
        if (close == std::string::npos) break;
        std::string name = s.substr(i, open - i);
        // The text before the bracket also holds the spaces and commas that separate this item
        // from the one before it.
        name.erase(
            std::remove_if(name.begin(), name.end(),
                           [](char c) { return std::isspace(static_cast<unsigned char>(c)) || c == ','; }),
            name.end());
        const auto v = Numbers(s.substr(open + 1, close - open - 1));
        Affine t;
        auto at = [&](size_t k, double def) { return k < v.size() ? v[k] : def; };
        if (name == "matrix" && v.size() == 6) {
            t = {v[0], v[1], v[2], v[3], v[4], v[5]};
        } else if (name == "translate") {
            t.e = at(0, 0), t.f = at(1, 0);
        } else if (name == "scale") {
            // t.a must be set first, since it is the default for the second factor: scale(2)
            // scales both axes by 2.
            t.a = at(0, 1), t.d = at(1, t.a);
        } else if (name == "rotate") {
            const double r = at(0, 0) * std::numbers::pi / 180, cx = at(1, 0), cy = at(2, 0);
            Affine rot{std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
            // Moves the centre to the origin, turns, and moves back, with the rightmost factor
            // acting first. rotate(90 10 0) leaves (10, 0) in place and takes (11, 0) to (10, 1).
            t = Affine{1, 0, 0, 1, cx, cy} * rot * Affine{1, 0, 0, 1, -cx, -cy};
        } else if (name == "skewX") {
            t.c = std::tan(at(0, 0) * std::numbers::pi / 180);
        } else if (name == "skewY") {
            t.b = std::tan(at(0, 0) * std::numbers::pi / 180);
        }
        // Multiplying on the right makes the last item act on the point first: under
        // "translate(10) scale(2)" x = 1 becomes 2, then 12.
        m = m * t;
        i = close + 1;
    }
    return m;
}

// Builds flattened contours in local coordinates, then maps them through the element transform.
class PathBuilder {
public:
    // The tolerance is given in the drawing's units, but curves are split before the transform, so
    // it is divided by the scale: 0.2 under scale(2) becomes 0.1 here. The floor avoids a division
    // by zero for a collapsed transform.
    PathBuilder(const Affine& m, double tolerance) : m_(m), tol_(tolerance / std::max(m.Scale(), 1e-9)) {}

    void MoveTo(double x, double y) {
        // A subpath still in progress is kept as an open contour before the new one starts.
        Close(false);
        cur_ = {x, y};
        start_ = cur_;
        local_.push_back(cur_);
    }
    void LineTo(double x, double y) {
        // After a Close the list is empty and drawing may go on without a moveto; the new subpath
        // then starts at the current point.
        if (local_.empty()) local_.push_back(cur_);
        cur_ = {x, y};
        local_.push_back(cur_);
    }
    void Cubic(std::array<double, 2> p1, std::array<double, 2> p2, std::array<double, 2> p3) {
        // A copy, because each LineTo in the loop moves cur_. The loop starts at 1 since p0 is
        // already the current point.
        const auto p0 = cur_;
        // Segments from the control polygon's length against the tolerance (a safe bound).
        const double len = Dist(p0, p1) + Dist(p1, p2) + Dist(p2, p3);
        const int n = Segments(len);
        for (int i = 1; i <= n; ++i) {
            const double t = double(i) / n, u = 1 - t;
            LineTo(u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
                   u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1]);
        }
    }
    void Quad(std::array<double, 2> p1, std::array<double, 2> p2) {
        const auto p0 = cur_;
        const int n = Segments(Dist(p0, p1) + Dist(p1, p2));
        for (int i = 1; i <= n; ++i) {
            const double t = double(i) / n, u = 1 - t;
            LineTo(u * u * p0[0] + 2 * u * t * p1[0] + t * t * p2[0],
                   u * u * p0[1] + 2 * u * t * p1[1] + t * t * p2[1]);
        }
    }
    // The endpoint arc of SVG, converted to its centre form (SVG 1.1, appendix F.6).
    void Arc(double rx, double ry, double phiDeg, bool large, bool sweep, double x, double y) {
        const auto p0 = cur_;
        // Equal end points draw nothing, as SVG has it; this also keeps den below from being zero.
        if ((p0[0] == x && p0[1] == y)) return;
        rx = std::abs(rx), ry = std::abs(ry);
        if (rx == 0 || ry == 0) return LineTo(x, y);
        const double phi = phiDeg * std::numbers::pi / 180, cp = std::cos(phi), sp = std::sin(phi);
        const double dx = (p0[0] - x) / 2, dy = (p0[1] - y) / 2;
        const double x1 = cp * dx + sp * dy, y1 = -sp * dx + cp * dy;
        const double lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
        // Radii too small to span the end points grow until they just do. From (0, 0) to (4, 0)
        // with radii of 1, lambda is 4, the radii become 2 and the centre lands at (2, 0).
        if (lambda > 1) rx *= std::sqrt(lambda), ry *= std::sqrt(lambda);
        double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
        const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
        // For enlarged radii num is zero in theory, and rounding can push it slightly below;
        // without the max the square root would give NaN.
        double k = std::sqrt(std::max(0.0, num / den));
        // Two ellipses fit the end points; the sign picks the centre that matches the two flags.
        if (large == sweep) k = -k;
        const double cx1 = k * rx * y1 / ry, cy1 = -k * ry * x1 / rx;
        const double cx = cp * cx1 - sp * cy1 + (p0[0] + x) / 2, cy = sp * cx1 + cp * cy1 + (p0[1] + y) / 2;
        auto angle = [](double ux, double uy, double vx, double vy) {
            return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
        };
        const double t1 = angle(1, 0, (x1 - cx1) / rx, (y1 - cy1) / ry);
        double dt = angle((x1 - cx1) / rx, (y1 - cy1) / ry, (-x1 - cx1) / rx, (-y1 - cy1) / ry);
        // atan2 returns the turn within half a circle either way, so the sweep flag decides the
        // direction: +90 degrees without sweep becomes -270.
        if (!sweep && dt > 0) dt -= 2 * std::numbers::pi;
        if (sweep && dt < 0) dt += 2 * std::numbers::pi;
        const int n = Segments(std::max(rx, ry) * std::abs(dt));
        for (int i = 1; i <= n; ++i) {
            const double t = t1 + dt * i / n;
            // The last step uses the given end point itself, so rounding in sine and cosine does
            // not shift the start of the next segment.
            if (i == n) {
                LineTo(x, y);
                break;
            }
            LineTo(cx + rx * std::cos(t) * cp - ry * std::sin(t) * sp,
                   cy + rx * std::cos(t) * sp + ry * std::sin(t) * cp);
        }
    }
    // A full ellipse (circle, ellipse elements).
    void Ellipse(double cx, double cy, double rx, double ry) {
        // At least 12 corners keep a tiny circle round. The loop stops before n because the closed
        // contour joins the last point to the first.
        const int n = std::max(12, Segments(std::max(rx, ry) * 2 * std::numbers::pi));
        MoveTo(cx + rx, cy);
        for (int i = 1; i < n; ++i) {
            const double t = 2 * std::numbers::pi * i / n;
            LineTo(cx + rx * std::cos(t), cy + ry * std::sin(t));
        }
        Close(true);
    }
    // Ends the current subpath: maps its points through the transform, stores the contour if two
    // or more distinct points remain, and clears the list. A lone moveto therefore leaves nothing
    // behind.
    void Close(bool closed) {
        if (local_.size() >= 2) {
            Contour c;
            c.closed = closed;
            for (auto& p : local_) {
                const Point2 q = m_.Apply(p[0], p[1]);
                // Compared after the mapping to float, where points that differed as doubles can
                // coincide; repeated points would give edges of zero length.
                if (c.points.empty() || !(c.points.back() == q)) c.points.push_back(q);
            }
            // A closed contour has its last edge implied, so a final point equal to the first is
            // dropped, as when a rounded rectangle's last arc returns to its start.
            if (c.closed && c.points.size() > 1 && c.points.front() == c.points.back()) c.points.pop_back();
            if (c.points.size() >= 2) out_.push_back(std::move(c));
        }
        local_.clear();
        // After closing, the current point is the subpath's start, which a following relative
        // command counts from.
        if (closed) cur_ = start_;
    }
    std::array<double, 2> cur() const { return cur_; }
    std::vector<Contour> Take() {
        Close(false);
        return std::move(out_);
    }

private:
    static double Dist(std::array<double, 2> a, std::array<double, 2> b) {
        return std::hypot(a[0] - b[0], a[1] - b[1]);
    }
    // Chord steps so the sagitta of a circle of this length stays below the tolerance.
    int Segments(double length) const {
        if (length <= 0) return 1;
        // A chord of length s on a circle of radius r has a sagitta of about s * s / (8 * r), so s
        // is sqrt(8 * tolerance * r), with r taken from the length as if it were a full circle.
        // For length 62.8 and tolerance 0.01, r is 10, the step 0.894 and the result 71 segments.
        const double step = std::sqrt(8 * tol_ * std::max(length / (2 * std::numbers::pi), tol_));
        // The cap of 1024 bounds the work for huge curves, which may then miss the tolerance.
        return std::clamp(int(std::ceil(length / std::max(step, 1e-9))), 1, 1024);
    }
    Affine m_;
    double tol_;
    std::array<double, 2> cur_{0, 0}, start_{0, 0};
    // The points of the unfinished subpath, in the element's own coordinates; out_ holds finished
    // contours already transformed.
    std::vector<std::array<double, 2>> local_;
    std::vector<Contour> out_;
};

// Feeds path data to the builder one segment at a time. A command letter stays in force for
// further groups of numbers, so "M0 0 10 0 10 10" is a moveto and two linetos. A segment with
// missing numbers ends the reading, and the segments before it are kept.
void ParsePath(const std::string& d, PathBuilder& pb) {
    NumberScanner sc(d);
    char cmd = 0;
    // The last control point in absolute coordinates, for S and T to mirror. It has meaning only
    // while lastCmd names a curve of the matching kind.
    std::array<double, 2> lastCtrl{0, 0};
    char lastCmd = 0;
    while (!sc.done()) {
        char c;
        if (sc.Command(c))
            cmd = c;
        else if (cmd == 0)
            return;  // numbers before any command: not a path
        else if (cmd == 'M')
            cmd = 'L';  // further pairs after a moveto are linetos
        else if (cmd == 'm')
            cmd = 'l';
        const bool rel = std::islower(static_cast<unsigned char>(cmd));
        // Taken before the segment is added: in a relative curve the control points and the end
        // point all count from the segment's start.
        const auto cur = pb.cur();
        const double ox = rel ? cur[0] : 0, oy = rel ? cur[1] : 0;
        double v[7];
        auto read = [&](int n) {
            for (int i = 0; i < n; ++i)
                if (!sc.Number(v[i])) return false;
            return true;
        };
        const char up = char(std::toupper(static_cast<unsigned char>(cmd)));
        switch (up) {
            case 'Z':
                pb.Close(true);
                lastCmd = 'Z';
                continue;  // Z takes no numbers; a following number is an error, stop at it
            case 'M':
                if (!read(2)) return;
                pb.MoveTo(ox + v[0], oy + v[1]);
                break;
            case 'L':
                if (!read(2)) return;
                pb.LineTo(ox + v[0], oy + v[1]);
                break;
            case 'H':
                if (!read(1)) return;
                pb.LineTo(ox + v[0], cur[1]);
                break;
            case 'V':
                if (!read(1)) return;
                pb.LineTo(cur[0], oy + v[0]);
                break;
            case 'C':
                if (!read(6)) return;
                pb.Cubic({ox + v[0], oy + v[1]}, {ox + v[2], oy + v[3]}, {ox + v[4], oy + v[5]});
                lastCtrl = {ox + v[2], oy + v[3]};
                break;
            case 'S': {
                if (!read(4)) return;
                std::array<double, 2> p1 = cur;
                // Mirrors the previous control point about the current point for a smooth join: at
                // (10, 10) with the last control at (8, 6) it is (12, 14). After any other command
                // the current point itself serves.
                if (lastCmd == 'C' || lastCmd == 'S')
                    p1 = {2 * cur[0] - lastCtrl[0], 2 * cur[1] - lastCtrl[1]};
                pb.Cubic(p1, {ox + v[0], oy + v[1]}, {ox + v[2], oy + v[3]});
                lastCtrl = {ox + v[0], oy + v[1]};
                break;
            }
            case 'Q':
                if (!read(4)) return;
                pb.Quad({ox + v[0], oy + v[1]}, {ox + v[2], oy + v[3]});
                lastCtrl = {ox + v[0], oy + v[1]};
                break;
            case 'T': {
                if (!read(2)) return;
                std::array<double, 2> p1 = cur;
                if (lastCmd == 'Q' || lastCmd == 'T')
                    p1 = {2 * cur[0] - lastCtrl[0], 2 * cur[1] - lastCtrl[1]};
                pb.Quad(p1, {ox + v[0], oy + v[1]});
                // Stores the derived control point, so a run of T commands keeps mirroring from
                // one to the next.
                lastCtrl = p1;
                break;
            }
            case 'A': {
                bool large, sweep;
                if (!sc.Number(v[0]) || !sc.Number(v[1]) || !sc.Number(v[2]) || !sc.Flag(large) ||
                    !sc.Flag(sweep) || !sc.Number(v[3]) || !sc.Number(v[4]))
                    return;
                pb.Arc(v[0], v[1], v[2], large, sweep, ox + v[3], oy + v[4]);
                break;
            }
            default:
                return;  // unknown command: keep what was read so far
        }
        lastCmd = up;
    }
}

// Collects an element's own properties. The style attribute is read after the plain attributes and
// overwrites them, matching CSS precedence.
std::map<std::string, std::string> Styles(const pugi::xml_node& n) {
    std::map<std::string, std::string> s;
    for (const char* k : {"fill", "stroke", "stroke-width", "fill-rule", "display", "visibility"})
        if (auto a = n.attribute(k)) s[k] = a.value();
    const std::string style = n.attribute("style").value();
    size_t i = 0;
    while (i < style.size()) {
        size_t semi = style.find(';', i);
        if (semi == std::string::npos) semi = style.size();
        const std::string item = style.substr(i, semi - i);
        const size_t colon = item.find(':');
        if (colon != std::string::npos) {
            auto trim = [](std::string t) {
                t.erase(0, t.find_first_not_of(" \t"));
                // For blank text find_last_not_of returns npos, and npos + 1 wraps to 0, so the
                // result is an empty string.
                t.erase(t.find_last_not_of(" \t") + 1);
                return t;
            };
            s[trim(item.substr(0, colon))] = trim(item.substr(colon + 1));
        }
        i = semi + 1;
    }
    return s;
}

// The defaults are SVG's initial values: filled black, no stroke. The values stay text while they
// are inherited and are parsed where an element is drawn.
struct Style {
    std::string fill = "#000000", stroke = "none", strokeWidth = "1", fillRule = "nonzero";
};

// A unit after the number is ignored, and a missing or unreadable attribute gives the default.
double Attr(const pugi::xml_node& n, const char* name, double def = 0) {
    const auto a = n.attribute(name);
    if (!a) return def;
    const auto v = Numbers(a.value());
    return v.empty() ? def : v[0];
}

class Walker {
public:
    Walker(double tolerance, SvgDrawing& out) : tol_(tolerance), out_(out) {}

    // Goes through the children in document order, so later elements come later in the output. The
    // style is passed by value: what a group sets reaches its descendants but not its siblings.
    void Walk(const pugi::xml_node& node, const Affine& parent, Style style) {
        for (const pugi::xml_node& n : node.children()) {
            if (n.type() != pugi::node_element) continue;
            const std::string tag = n.name();
            if (tag == "defs" || tag == "title" || tag == "desc" || tag == "metadata" || tag == "style" ||
                tag == "clipPath" || tag == "mask" || tag == "symbol")
                continue;
            auto st = Styles(n);
            // Leaves out the element with everything inside it; a child cannot switch itself back
            // on.
            if (st["display"] == "none") continue;
            Style s = style;
            if (st.count("fill")) s.fill = st["fill"];
            if (st.count("stroke")) s.stroke = st["stroke"];
            if (st.count("stroke-width")) s.strokeWidth = st["stroke-width"];
            if (st.count("fill-rule")) s.fillRule = st["fill-rule"];
            // The parent's matrix stands on the left, so an element's own transform acts first and
            // those of its groups after it.
            const Affine m = parent * ParseTransform(n.attribute("transform").value());
            if (tag == "g" || tag == "svg") {
                Walk(n, m, s);
                continue;
            }
            PathBuilder pb(m, tol_);
            if (tag == "path") {
                ParsePath(n.attribute("d").value(), pb);
            } else if (tag == "rect") {
                const double x = Attr(n, "x"), y = Attr(n, "y"), w = Attr(n, "width"), h = Attr(n, "height");
                if (w <= 0 || h <= 0) continue;
                double rx = Attr(n, "rx", -1), ry = Attr(n, "ry", -1);
                // A radius given for one axis serves both. With neither given both stay at -1, are
                // clamped to 0, and the corners are square.
                if (rx < 0) rx = ry;
                if (ry < 0) ry = rx;
                rx = std::clamp(rx, 0.0, w / 2), ry = std::clamp(ry, 0.0, h / 2);
                if (rx <= 0 || ry <= 0) {
                    pb.MoveTo(x, y), pb.LineTo(x + w, y), pb.LineTo(x + w, y + h), pb.LineTo(x, y + h);
                } else {
                    pb.MoveTo(x + rx, y);
                    pb.LineTo(x + w - rx, y);
                    pb.Arc(rx, ry, 0, false, true, x + w, y + ry);
                    pb.LineTo(x + w, y + h - ry);
                    pb.Arc(rx, ry, 0, false, true, x + w - rx, y + h);
                    pb.LineTo(x + rx, y + h);
                    pb.Arc(rx, ry, 0, false, true, x, y + h - ry);
                    pb.LineTo(x, y + ry);
                    pb.Arc(rx, ry, 0, false, true, x + rx, y);
                }
                pb.Close(true);
            } else if (tag == "circle") {
                const double r = Attr(n, "r");
                if (r <= 0) continue;
                pb.Ellipse(Attr(n, "cx"), Attr(n, "cy"), r, r);
            } else if (tag == "ellipse") {
                const double rx = Attr(n, "rx"), ry = Attr(n, "ry");
                if (rx <= 0 || ry <= 0) continue;
                pb.Ellipse(Attr(n, "cx"), Attr(n, "cy"), rx, ry);
            } else if (tag == "polygon" || tag == "polyline") {
                const auto v = Numbers(n.attribute("points").value());
                // A left-over single coordinate at the end is ignored.
                for (size_t i = 0; i + 1 < v.size(); i += 2)
                    i == 0 ? pb.MoveTo(v[i], v[i + 1]) : pb.LineTo(v[i], v[i + 1]);
                pb.Close(tag == "polygon");
            } else if (tag == "line") {
                pb.MoveTo(Attr(n, "x1"), Attr(n, "y1"));
                pb.LineTo(Attr(n, "x2"), Attr(n, "y2"));
                pb.Close(false);
            } else {
                continue;
            }
            SvgElement e;
            // The number counts the elements kept so far, so a path without an id after three kept
            // elements is named "path3".
            e.id = n.attribute("id") ? n.attribute("id").value() : tag + std::to_string(out_.elements.size());
            e.contours = pb.Take();
            if (e.contours.empty()) continue;
            e.fill = ParseSvgColor(s.fill);
            e.stroke = ParseSvgColor(s.stroke);
            const auto w = Numbers(s.strokeWidth);
            // The contours are already transformed, so the width has to be scaled too; an uneven
            // scale is averaged by Scale.
            e.strokeWidth = float((w.empty() ? 1.0 : w[0]) * m.Scale());
            if (e.strokeWidth <= 0) e.stroke.reset();
            e.fillRule = s.fillRule == "evenodd" ? FillRule::EvenOdd : FillRule::NonZero;
            if (!e.fill && !e.stroke) continue;
            out_.elements.push_back(std::move(e));
        }
    }

private:
    double tol_;
    SvgDrawing& out_;
};

}  // namespace

// "none" and a colour that cannot be read both come back empty; isNone, which may be null, tells
// them apart and also counts blank text as none.
std::optional<Rgba32> ParseSvgColor(const std::string& raw, bool* isNone) {
    std::string t = raw;
    t.erase(0, t.find_first_not_of(" \t"));
    t.erase(t.find_last_not_of(" \t") + 1);
    if (isNone) *isNone = t == "none" || t.empty();
    static const std::map<std::string, Rgba32> names = {
        {"black", {0, 0, 0, 255}},      {"white", {255, 255, 255, 255}}, {"red", {255, 0, 0, 255}},
        {"green", {0, 128, 0, 255}},    {"blue", {0, 0, 255, 255}},      {"yellow", {255, 255, 0, 255}},
        {"orange", {255, 165, 0, 255}}, {"gray", {128, 128, 128, 255}},  {"grey", {128, 128, 128, 255}}};
    if (auto it = names.find(t); it != names.end()) return it->second;
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        c = char(std::tolower(static_cast<unsigned char>(c)));
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    if (!t.empty() && t[0] == '#') {
        std::vector<int> d;
        for (size_t i = 1; i < t.size(); ++i) {
            const int h = hex(t[i]);
            if (h < 0) return std::nullopt;
            d.push_back(h);
        }
        // A short digit stands for itself doubled, and d * 16 + d is d * 17: "#f80" gives 255,
        // 136, 0.
        if (d.size() == 3) return Rgba32{uint8_t(d[0] * 17), uint8_t(d[1] * 17), uint8_t(d[2] * 17), 255};
        if (d.size() == 6)
            return Rgba32{uint8_t(d[0] * 16 + d[1]), uint8_t(d[2] * 16 + d[3]), uint8_t(d[4] * 16 + d[5]),
                          255};
        return std::nullopt;
    }
    if (t.rfind("rgb(", 0) == 0) {
        // Reading stops at the closing bracket. Percent values stop it after the first number, so
        // the count is not 3 and the colour is refused.
        const auto v = Numbers(t.substr(4));
        if (v.size() != 3) return std::nullopt;
        // "rgb(300, -5, 127.6)" gives 255, 0, 128.
        auto ch = [](double x) { return uint8_t(std::clamp(std::lround(x), 0L, 255L)); };
        return Rgba32{ch(v[0]), ch(v[1]), ch(v[2]), 255};
    }
    return std::nullopt;
}

// Returns nullopt, with a message if error is not null, for text that is not XML, has no svg root
// or has no positive size. Unreadable parts inside an element do not fail the whole drawing.
std::optional<SvgDrawing> ReadSvg(const std::string& text, float tolerance, std::string* error) {
    pugi::xml_document doc;
    const auto res = doc.load_buffer(text.data(), text.size());
    if (!res) {
        if (error) *error = std::string("not XML: ") + res.description();
        return std::nullopt;
    }
    const pugi::xml_node root = doc.child("svg");
    if (!root) {
        if (error) *error = "no <svg> root element";
        return std::nullopt;
    }
    SvgDrawing d;
    const auto vb = Numbers(root.attribute("viewBox").value());
    // The viewBox wins when it has four numbers and a positive size, since the coordinates inside
    // are given in its units; otherwise the root's width and height are used.
    if (vb.size() == 4 && vb[2] > 0 && vb[3] > 0) {
        d.x = float(vb[0]), d.y = float(vb[1]), d.width = float(vb[2]), d.height = float(vb[3]);
    } else {
        d.width = float(Attr(root, "width")), d.height = float(Attr(root, "height"));
    }
    if (d.width <= 0 || d.height <= 0) {
        if (error) *error = "the drawing has no size (viewBox or width and height)";
        return std::nullopt;
    }
    // The tolerance is a fraction of the width: 0.001 of a drawing 200 units wide allows an error
    // of 0.2 units.
    Walker w(double(tolerance) * d.width, d);
    Style s;
    // Walk looks at children only, so the root's own paint is read here and handed down as the
    // starting style.
    auto st = Styles(root);
    if (st.count("fill")) s.fill = st["fill"];
    if (st.count("stroke")) s.stroke = st["stroke"];
    if (st.count("stroke-width")) s.strokeWidth = st["stroke-width"];
    w.Walk(root, Affine{}, s);
    return d;
}

}  // namespace colourprep
