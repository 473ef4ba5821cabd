// A small SVG writer for colouring pictures: every shape is filled with its colour and outlined
// in black, on a 1000 x 1000 paper. Shapes come out in drawing order (later on top).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace picturegen {

struct P {
    double x = 0, y = 0;
};

// A deterministic random source (xorshift), identical on every platform and compiler.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    uint64_t Next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return s_;
    }
    double Uniform(double a, double b) { return a + (b - a) * double(Next() >> 11) / double(1ull << 53); }
    int Int(int a, int b) { return a + int(Next() % uint64_t(b - a + 1)); }  // a..b inclusive
    template <class T>
    const T& Pick(const std::vector<T>& v) {
        return v[size_t(Int(0, int(v.size()) - 1))];
    }

private:
    uint64_t s_;
};

class SvgCanvas {
public:
    explicit SvgCanvas(double outline = 4.2) : outline_(outline) {}

    void Path(const std::string& d, const std::string& fill, const std::string& id = "",
              bool evenOdd = false);
    void Circle(P c, double r, const std::string& fill);
    void Ellipse(P c, double rx, double ry, double angleDeg, const std::string& fill);
    void Rect(double x, double y, double w, double h, const std::string& fill, double radius = 0);
    void Polygon(const std::vector<P>& pts, const std::string& fill);
    // A closed smooth outline through the points (Catmull-Rom turned into cubic curves).
    void Smooth(const std::vector<P>& pts, const std::string& fill);
    // Shapes drawn inside one group with a transform (e.g. "rotate(30 500 500)").
    void BeginGroup(const std::string& transform);
    void EndGroup();
    // A black line (no fill), for whiskers, strings and stems.
    void Line(const std::vector<P>& pts, double width = 3.2);

    std::string Document() const;
    int shapes() const { return shapes_; }

private:
    std::string Style(const std::string& fill) const;
    std::string body_;
    double outline_;
    int shapes_ = 0;
};

// Path pieces.
std::string PetalPath(P base, double angleDeg, double length, double width);
std::string SectorPath(P c, double r0, double r1, double a0Deg, double a1Deg);
std::string CloudPath(P c, double w, double h, int bumps);
std::string StarPath(P c, int points, double rOuter, double rInner, double rotDeg = -90);
std::string HeartPath(P c, double size);
// The band between two wavy horizontal lines (y0 above y1), across x0..x1.
std::string WaveBand(double x0, double x1, double y0, double y1, double amp0, double amp1, double waves,
                     double phase);
std::vector<P> Regular(P c, int n, double r, double rotDeg = -90);

}  // namespace picturegen
