// A box whose middle repeats is rasterised short and drawn sliced under a GPU: every texel of the
// full raster must be in the short one, the kept sides as they are and the middle repeated.
#include <gtest/gtest.h>

#include "engine/media/render/ShapeDef.h"
#include "engine/media/render/Sprite.h"
#include "engine/media/render/Texture.h"
#include "engine/media/ui/Image.h"

namespace eng {
namespace {

ShapeDef Looked(float w, float h, float radius) {
    ShapeDef d = ShapeDef::RoundedRect(w, h, radius, Color::Hex(0x7a6cf0));
    d.outlineWidth = 5;
    d.outlineColor = Color::Hex(0x2a1a60);
    return d;
}

TEST(UI_ShortRaster, TheShortRasterHoldsEveryTexelOfTheFullOne) {
    struct Case {
        const char* what;
        ShapeDef def;
        bool x, y;  // which directions are expected short
    };
    std::vector<Case> cases;
    ShapeDef panel = Looked(700, 900, 44);  // a dialog panel: gradient, outline, soft offset shadow
    panel.fill = ShapeFill::VerticalGradient;
    panel.color2 = Color::Hex(0xdcd6ff);
    panel.shadowBlur = 24;
    panel.shadowOffset = {0, -14};
    panel.shadowColor = Color(0, 0, 0.2f, 0.35f);
    cases.push_back({"gradient panel", panel, true, false});
    ShapeDef button = Looked(520, 110, -1);  // a pill button: lip, bevel, gloss, shadow
    button.fill = ShapeFill::VerticalGradient;
    button.color2 = Color::Hex(0x4a3cc0);
    button.lipHeight = 12;
    button.bevelWidth = 7;
    button.gloss = 0.3f;
    button.shadowBlur = 12;
    button.shadowOffset = {3, -8};
    button.shadowColor = Color(0, 0, 0, 0.4f);
    cases.push_back({"glossy pill", button, true, false});
    ShapeDef glossy = Looked(700, 220, 24);  // a tall bar: its gloss, not its corners, sets the sides
    glossy.gloss = 0.4f;
    glossy.bevelWidth = 8;
    cases.push_back({"glossy bar", glossy, true, false});
    ShapeDef card = Looked(600, 500, 30);  // one colour, see-through: its shadow shows inside
    card.color = card.color2 = Color(1, 1, 1, 0.6f);
    card.bevelWidth = 6;
    card.lipHeight = 10;
    card.shadowBlur = 16;
    card.shadowOffset = {-5, -10};
    card.shadowColor = Color(0, 0, 0, 0.5f);
    cases.push_back({"one-colour card", card, true, true});
    cases.push_back({"small chip", Looked(60, 40, 12), false, false});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Vec2 sides = ShortRasterSides(c.def);
        EXPECT_EQ(sides.x > 0, c.x);
        EXPECT_EQ(sides.y > 0, c.y);
        if (sides.x <= 0 && sides.y <= 0) continue;
        ShapeDef shortDef = c.def;
        if (sides.x > 0) shortDef.width = 2 * sides.x + kSliceMiddle;
        if (sides.y > 0) shortDef.height = 2 * sides.y + kSliceMiddle;
        const auto full = RasterizeShape(c.def, 1), part = RasterizeShape(shortDef, 1);
        ASSERT_EQ(full->padding, part->padding);
        const Texture &F = *full->texture, &S = *part->texture;
        // Texels of each raster kept whole at its left and top (padding included).
        const int keepL = int(full->padding.left + sides.x), keepR = int(full->padding.right + sides.x);
        const int keepT = int(full->padding.top + sides.y), keepB = int(full->padding.bottom + sides.y);
        auto from = [](int i, int n, int m, int lo, int hi, bool shortened) {
            if (!shortened || i < lo) return i;
            if (i >= n - hi) return m - (n - i);
            return lo + (i - lo) % int(kSliceMiddle);  // any column of the middle
        };
        int wrong = 0;
        for (int j = 0; j < F.height() && wrong < 5; ++j)
            for (int i = 0; i < F.width() && wrong < 5; ++i) {
                const int si = from(i, F.width(), S.width(), keepL, keepR, sides.x > 0);
                const int sj = from(j, F.height(), S.height(), keepT, keepB, sides.y > 0);
                const uint8_t* a = &F.pixels()[(size_t(j) * F.width() + i) * 4];
                const uint8_t* b = &S.pixels()[(size_t(sj) * S.width() + si) * 4];
                for (int k = 0; k < 4; ++k)
                    if (std::abs(int(a[k]) - int(b[k])) > 1) {
                        ADD_FAILURE() << "texel " << i << "," << j << " channel " << k << ": " << int(a[k])
                                      << " vs " << int(b[k]);
                        ++wrong;
                        break;
                    }
            }
    }
}

}  // namespace
}  // namespace eng
