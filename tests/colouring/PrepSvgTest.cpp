// The preparation tool on a small drawing: a square ring (a hole by the even-odd rule), a half
// disc drawn with an arc, a black stroke and a white background; plus the SVG reader's pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Preparation.h"
#include "SvgReader.h"
#include "Tessellate.h"

using namespace colourprep;
using colouring::Shape;

namespace {

const char* kFixture = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <rect width="100" height="100" fill="#ffffff"/>
  <g transform="translate(10 10)">
    <path id="ring" fill="#e03030" fill-rule="evenodd" stroke="#000" stroke-width="2"
          d="M0 0 H40 V40 H0 Z M10 10 h20 v20 h-20 z"/>
  </g>
  <path id="half" style="fill:#3050e0" d="M60 50 A20 20 0 0 1 100 50 Z"/>
</svg>)svg";

double Area(const Shape& s) {
    double a = 0;
    for (size_t i = 0; i < s.indices.size(); i += 3) {
        auto p = s.vertices[size_t(s.indices[i])], q = s.vertices[size_t(s.indices[i + 1])],
             r = s.vertices[size_t(s.indices[i + 2])];
        a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
    }
    return a;
}

bool Covers(const Shape& s, colouring::Point2 pt) {
    for (size_t i = 0; i < s.indices.size(); i += 3) {
        auto p = s.vertices[size_t(s.indices[i])], q = s.vertices[size_t(s.indices[i + 1])],
             r = s.vertices[size_t(s.indices[i + 2])];
        auto side = [&](colouring::Point2 a, colouring::Point2 b) {
            return (b.x - a.x) * (pt.y - a.y) - (b.y - a.y) * (pt.x - a.x);
        };
        const float d1 = side(p, q), d2 = side(q, r), d3 = side(r, p);
        if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
    }
    return false;
}

}  // namespace

TEST(ColouringPrepSvg, FixturePreparesToExpectedTriangles) {
    std::vector<std::string> log;
    PrepareOptions o;
    o.log = [&](const std::string& m, bool) { log.push_back(m); };
    std::string err;
    auto t = PrepareSvg(kFixture, o, &err);
    ASSERT_TRUE(t) << err;
    // Background, ring, ring's outline, half disc.
    ASSERT_EQ(t->drawing.layers.size(), 4u);
    EXPECT_EQ(t->drawing.layers[1].name, "ring");
    EXPECT_EQ(t->drawing.layers[2].name, "ring-line");
    ASSERT_EQ(t->colors.size(), 2u);
    EXPECT_EQ(t->colors[0], (colouring::Rgba32{0xe0, 0x30, 0x30, 255}));
    EXPECT_EQ(t->groups[0].info.layerIndexs, (std::vector<int>{1}));
    EXPECT_EQ(t->groups[1].info.layerIndexs, (std::vector<int>{3}));
    EXPECT_EQ(t->textParentName, "2");

    // The ring: 8 corners, 8 triangles, area 40^2 - 20^2 svg units, the hole left open. Picture
    // units: x = (svg x - 50) k, y = (50 - svg y) k with k = picture width / 100.
    const float k = kPictureWidth / 100;
    auto at = [k](float x, float y) { return colouring::Point2{(x - 50) * k, (50 - y) * k}; };
    const Shape& ring = t->drawing.layers[1].shapes[0];
    EXPECT_EQ(ring.vertices.size(), 8u);
    EXPECT_EQ(ring.indices.size(), 24u);
    EXPECT_NEAR(Area(ring), 1200 * k * k, 1e-3);
    EXPECT_FALSE(Covers(ring, at(30, 30)));  // the hole's centre
    EXPECT_TRUE(Covers(ring, at(15, 15)));   // inside the ring
    EXPECT_NEAR(ring.bounds.x, at(10, 0).x, 1e-4);
    EXPECT_NEAR(ring.bounds.y, at(0, 50).y, 1e-4);
    EXPECT_NEAR(ring.bounds.width, 40 * k, 1e-4);
    const auto& label = t->groups[0].labels[0];
    EXPECT_NEAR(label.x, at(30, 30).x, 1e-4);
    EXPECT_NEAR(label.y, at(30, 30).y, 1e-4);
    EXPECT_NEAR(label.scale, 40 * k / 10, 1e-5);

    // The half disc above its diameter: centre svg (80, 50), radius 20, flattened within
    // tolerance (0.1 % of the width).
    const Shape& half = t->drawing.layers[3].shapes[0];
    const colouring::Point2 hc = at(80, 50);
    const float R = 20 * k, tol = kPictureWidth * 0.001f;
    EXPECT_NEAR(Area(half), std::numbers::pi * R * R / 2, 0.01 * R * R);
    for (auto p : half.vertices) {
        EXPECT_GE(p.y, -1e-4);
        const float r = std::hypot(p.x - hc.x, p.y - hc.y);
        EXPECT_LE(r, R + 1e-4);
        if (p.y > 1e-3) {
            EXPECT_NEAR(r, R, 1e-3);  // arc points lie on the circle
        }
    }
    EXPECT_GT(half.vertices.size(), 16u);
    EXPECT_NEAR(half.bounds.height, R, tol);

    // The outline: 2 svg units wide around both contours, black, not a colouring layer.
    const Shape& line = t->drawing.layers[2].shapes[0];
    EXPECT_EQ(line.fill.color, colouring::Rgba32::Black());
    EXPECT_NEAR(line.bounds.width, 42 * k, 1e-3);
    EXPECT_FALSE(log.empty());
}

TEST(ColouringPrepSvg, ReaderPieces) {
    EXPECT_EQ(ParseSvgColor("#abc"), (colouring::Rgba32{0xaa, 0xbb, 0xcc, 255}));
    EXPECT_EQ(ParseSvgColor("rgb(10, 20, 300)"), (colouring::Rgba32{10, 20, 255, 255}));
    EXPECT_FALSE(ParseSvgColor("none"));
    EXPECT_FALSE(ParseSvgColor("#12"));

    // Relative commands, implicit linetos, smooth curves, compact arc flags, nested transforms.
    auto d = ReadSvg(R"svg(<svg viewBox="0 0 10 10"><g transform="scale(2)">
        <path d="m1 1 2 0 0 2z"/>
        <path d="M0 0 C1 0 2 1 2 2 S 3 4 4 4 Q5 5 6 4 T8 4"/>
        <path d="M1 1a1 1 0 011 1"/>
        <polygon points="0,0 1,0 1,1" transform="rotate(90)"/>
        <circle cx="2" cy="2" r="1"/><ellipse cx="2" cy="2" rx="2" ry="1"/>
        <rect x="1" y="1" width="2" height="2" rx="0.5"/><line x1="0" y1="0" x2="1" y2="1" stroke="#000"/>
        <path d="M0 0 L" fill="none"/></g></svg>)svg",
                     0.001f);
    ASSERT_TRUE(d);
    ASSERT_EQ(d->elements.size(), 8u);
    const auto& tri = d->elements[0].contours[0].points;
    ASSERT_EQ(tri.size(), 3u);
    EXPECT_EQ(tri[1], (Point2{6, 2}));
    EXPECT_EQ(tri[2], (Point2{6, 6}));
    EXPECT_EQ(d->elements[1].contours[0].points.back(), (Point2{16, 8}));
    EXPECT_NEAR(d->elements[2].contours[0].points.back().x, 4, 1e-4);
    EXPECT_NEAR(d->elements[3].contours[0].points[1].y, 2, 1e-4);  // (1, 0) turned to (0, 1), scaled
    EXPECT_TRUE(d->elements[6].contours[0].closed);
    EXPECT_FALSE(d->elements[7].fill.has_value() && d->elements[7].contours[0].closed);

    std::string err;
    EXPECT_FALSE(ReadSvg("<html/>", 0.001f, &err));
    EXPECT_FALSE(err.empty());
    EXPECT_FALSE(ReadSvg("<svg", 0.001f));
    EXPECT_FALSE(ReadSvg("<svg/>", 0.001f));
}

TEST(ColouringPrepSvg, SelfCrossingByFillRule) {
    // A pentagram: the centre is filled under non-zero and open under even-odd.
    std::vector<Contour> star(1);
    for (int i = 0; i < 5; ++i) {
        const double a = std::numbers::pi / 2 + i * 4 * std::numbers::pi / 5;
        star[0].points.push_back({float(std::cos(a)), float(std::sin(a))});
    }
    star[0].closed = true;
    auto nz = TessellateFill(star, FillRule::NonZero), eo = TessellateFill(star, FillRule::EvenOdd);
    Shape a, b;
    a.vertices = nz.vertices, a.indices = nz.indices;
    b.vertices = eo.vertices, b.indices = eo.indices;
    EXPECT_TRUE(Covers(a, {0, 0}));
    EXPECT_FALSE(Covers(b, {0, 0}));
    EXPECT_GT(Area(a), Area(b));
}
