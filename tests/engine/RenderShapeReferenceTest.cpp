// The shape rasteriser against its plain per-texel form, texel for texel, over every kind of shape
// with every layer (fill, outline, bevel, gloss, lip, shadow) alone and together, translucent
// colours, soft edges and boxes big enough to be shared out over threads.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/media/render/ShapeDef.h"
#include "engine/media/render/Sprite.h"
#include "engine/media/render/Texture.h"
#include "tests/engine/RenderShapeReference.h"
#include "tests/support/KitButtonShape.h"

namespace {

using namespace eng;

// Feeds a list of named shape definitions to both rasterisers and compares the resulting sprites.
// Cases builds the list, often by altering a copy of an earlier definition, and the single test
// walks it. A case needs no expected picture, since the plain form supplies it; covering another
// combination takes one more add call.
struct Case {
    std::string name;
    ShapeDef def;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    // Takes the definition by value, so a variable can be changed and added again, as faint is
    // below.
    auto add = [&](std::string name, ShapeDef d) { cases.push_back({std::move(name), std::move(d)}); };

    add("plain square", ShapeDef::RoundedRect(40, 40, 0, Color(0.9f, 0.2f, 0.1f)));
    add("rounded rect", ShapeDef::RoundedRect(150, 90, 22, Color(0.2f, 0.4f, 0.9f)));
    add("pill", ShapeDef::Pill(220, 70, Color(0.95f, 0.8f, 0.2f)));
    add("circle", ShapeDef::Circle(97, Color(1, 0.5f, 0)));
    ShapeDef ellipse = ShapeDef::Circle(160, Color(0.6f, 0.1f, 0.7f));
    ellipse.height = 70;
    ellipse.shadowBlur = 10;
    ellipse.outlineWidth = 4;
    add("ellipse with shadow and outline", ellipse);
    ShapeDef ring = ShapeDef::Circle(120, Color(0.1f, 0.8f, 0.8f));
    ring.kind = ShapeKind::Ring;
    ring.ringWidth = 18;
    ring.shadowBlur = 8;
    ring.bevelWidth = 5;
    add("ring", ring);
    ShapeDef star = ShapeDef::Circle(140, Color(1, 0.85f, 0.1f));
    star.kind = ShapeKind::Star;
    star.sides = 5;
    star.cornerRadius = 6;
    star.rotation = 10;
    star.outlineWidth = 5;
    star.outlineColor = Color(0.6f, 0.3f, 0, 1);
    star.shadowBlur = 10;
    star.shadowOffset = {3, -6};
    add("rounded star", star);
    // Starts from the star and so inherits its corner radius, rotation, outline and offset shadow.
    ShapeDef hexagon = star;
    hexagon.kind = ShapeKind::RegularPolygon;
    hexagon.sides = 6;
    hexagon.gloss = 0.4f;
    hexagon.bevelWidth = 9;
    add("hexagon", hexagon);
    ShapeDef poly;
    poly.kind = ShapeKind::Polygon;
    poly.width = 120;
    poly.height = 100;
    poly.points = {{-60, -50}, {60, -50}, {0, 10}, {60, 50}, {-60, 50}};  // a notch: two spans a row
    poly.color = Color(0.3f, 0.3f, 0.35f);
    poly.shadowBlur = 6;
    add("notched polygon", poly);

    ShapeDef gradient = ShapeDef::RoundedRect(180, 120, 30, Color(0.9f, 0.9f, 1));
    gradient.fill = ShapeFill::VerticalGradient;
    gradient.color2 = Color(0.3f, 0.3f, 0.6f);
    gradient.outlineWidth = 6;
    gradient.outlineColor = Color(0.1f, 0.1f, 0.3f, 0.8f);
    gradient.shadowBlur = 24;
    gradient.shadowOffset = {0, -14};
    add("panel", gradient);
    ShapeDef coin = ShapeDef::Circle(110, Color(1, 0.85f, 0.3f));
    coin.fill = ShapeFill::RadialGradient;
    coin.color2 = Color(0.8f, 0.5f, 0.1f);
    coin.gradientCenter = {-0.3f, 0.35f};
    // Fractional widths put the inner edges of outline and bevel between whole texel distances.
    coin.outlineWidth = 7.7f;
    coin.outlineColor = Color(0.6f, 0.35f, 0.05f);
    coin.bevelWidth = 8.8f;
    coin.gloss = 0.3f;
    add("coin", coin);
    add("button", testsupport::KitButtonShape(300, 120, 40));
    ShapeDef round = testsupport::KitButtonShape(130, 130, -1);
    round.kind = ShapeKind::Circle;
    add("round icon button", round);
    ShapeDef lipOnly = ShapeDef::Pill(160, 60, Color(0.8f, 0.3f, 0.3f));
    lipOnly.lipHeight = 10;
    add("lip without shadow", lipOnly);

    // With a face alpha of 0.4 the lip and shadow show through, so the layers underneath matter
    // even deep inside the face.
    ShapeDef glass = ShapeDef::RoundedRect(140, 100, 20, Color(1, 1, 1, 0.4f));
    glass.shadowBlur = 16;
    glass.shadowColor = Color(0.1f, 0.2f, 0.5f, 0.6f);
    glass.lipHeight = 8;
    add("translucent face over its shadow and lip", glass);
    ShapeDef fadingGradient = gradient;
    // The face goes from opaque at the top to clear at the bottom, so whether it hides its shadow
    // changes from row to row.
    fadingGradient.color2 = Color(0.3f, 0.3f, 0.6f, 0);
    add("gradient to clear", fadingGradient);
    ShapeDef softEdge = ShapeDef::Circle(80, Color(0.2f, 0.9f, 0.4f));
    // The wide edge enlarges the padding too: the rim is ceil(6 + 1) = 7 texels. With the shadow's
    // reach of 6.4 and its offset, the left side gets 7 + 12 and the right 7 + 2.
    softEdge.edgeSoftness = 6;
    softEdge.shadowBlur = 4;
    softEdge.shadowOffset = {-5, 5};
    add("soft edge, shadow up and left", softEdge);
    ShapeDef faint = ShapeDef::RoundedRect(90, 90, 12, Color(0.5f, 0.5f, 0.5f));
    faint.shadowBlur = 30;
    // At most 0.02 x 255, about 5 levels of alpha, spread over a wide blur, so long runs of texels
    // share a value and a small error would show as a shifted step.
    faint.shadowColor = Color(0.8f, 0.1f, 0.1f, 0.02f);
    add("faint wide shadow", faint);
    // 0.0005 x 255 is about 0.13 and rounds to 0. The alpha is still above zero, so the plain form
    // pads for this shadow and writes its colour into the clear texels, and those bytes are
    // compared too.
    faint.shadowColor.a = 0.0005f;  // never a visible level
    add("invisible shadow", faint);

    ShapeDef sideways =
        testsupport::KitButtonShape(240, 100, 24);  // a shadow off to one side, a thin lip, an outline
    sideways.shadowOffset = {9, -5};
    sideways.lipHeight = 4;
    sideways.outlineWidth = 3;
    add("button, shadow to the right", sideways);
    ShapeDef square = ShapeDef::RoundedRect(120, 120, 0, Color(0.4f, 0.6f, 0.3f));
    // With square corners the bevel's direction switches abruptly along the diagonals.
    square.bevelWidth = 10;
    square.shadowBlur = 8;
    add("sharp corners with bevel", square);

    ShapeDef big = testsupport::KitButtonShape(900, 420, 60);  // shared out over threads
    big.outlineWidth = 6;
    add("big button", big);
    ShapeDef backdrop = ShapeDef::RoundedRect(1080, 1200, 0, Color(0.1f, 0.12f, 0.2f));
    backdrop.fill = ShapeFill::VerticalGradient;
    backdrop.color2 = Color(0.2f, 0.1f, 0.3f);
    add("big gradient", backdrop);
    return cases;
}

TEST(Render_Shapes, EveryTexelMatchesThePlainEvaluation) {
    for (const Case& c : Cases()) {
        // Adds the case's name to a failure message, as one test runs them all.
        SCOPED_TRACE(c.name);
        auto fast = RasterizeShape(c.def), plain = reference::ReferenceRasterizeShape(c.def);
        // Sizes are asserted before the texels because the loop below uses one index for both
        // buffers. A failed ASSERT ends the whole test, so later cases are then not run.
        ASSERT_EQ(fast->texture->width(), plain->texture->width());
        ASSERT_EQ(fast->texture->height(), plain->texture->height());
        EXPECT_EQ(fast->padding.left, plain->padding.left);
        EXPECT_EQ(fast->padding.bottom, plain->padding.bottom);
        EXPECT_EQ(fast->border.left, plain->border.left);
        EXPECT_EQ(fast->border.bottom, plain->border.bottom);
        const std::vector<uint8_t>& a = fast->texture->pixels();
        const std::vector<uint8_t>& b = plain->texture->pixels();
        ASSERT_EQ(a.size(), b.size());
        size_t differ = 0, first = a.size();
        for (size_t k = 0; k < a.size(); ++k)
            if (a[k] != b[k]) {
                ++differ;
                first = std::min(first, k);
                // A difference of more than one level stops at once and names the place: byte 4098
                // is texel 1024, channel 2. Differences of one level are counted instead, and the
                // check after the loop still fails on them, reporting how many there were.
                ASSERT_LE(std::abs(int(a[k]) - int(b[k])), 1) << "texel " << k / 4 << " channel " << k % 4;
            }
        EXPECT_EQ(differ, 0u) << "first at texel " << first / 4;
    }
}

}  // namespace
