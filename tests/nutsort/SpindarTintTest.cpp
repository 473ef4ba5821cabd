// The nut puzzle's pieces draw their colour baked into a copy of their texture: they must look as
// the tinted texture looks, share one copy per colour, and leave the tint the game set in place.
#include "engine/media/render/ShapeDef.h"
#include "nutsort/SpindarArt.h"
#include "nutsort/TintedSprite.h"
#include "tests/engine/RenderFixture.h"

using namespace testing_render;

namespace {

class Spindar_Tint : public HeadlessScene {
protected:
    Spindar_Tint() : HeadlessScene(1080, 1920) { AddCamera(10); }

    // The nut's hexagon at `x` world units, as a plain sprite renderer or a baked one.
    SpriteRenderer* Piece(bool baked, float x, Color c) {
        GameObject* go = engine.CreateObject(baked ? "Baked" : "Plain");
        go->transform().SetLocalPosition({x, 0, 0});
        SpriteRenderer* sr =
            baked ? go->AddComponent<nutsort::TintedSprite>() : go->AddComponent<SpriteRenderer>();
        sr->SetShape(nutsort::art::NutHex(), {3, 3});
        sr->color = c;
        return sr;
    }
};

TEST_F(Spindar_Tint, BakedPiecesLookAsTintedOnes) {
    const Color colours[] = {Color::Hex(0xe23b3b), Color::Hex(0x3bb0e2, 0.6f)};
    for (const Color c : colours) {
        SpriteRenderer* plain = Piece(false, -2.5f, c);
        SpriteRenderer* baked = Piece(true, 2.5f, c);
        auto f = Frame();
        // The same pixels 5 units (480 pixels at 96 a unit) apart; SDL's modulating blit rounds
        // each product down, the copy to nearest.
        int most = 0, lit = 0;
        for (int y = 960 - 180; y < 960 + 180; y += 3)
            for (int x = 300 - 180; x < 300 + 180; x += 3) {
                const Rgb a = At(*f, {float(x), float(y)}), b = At(*f, {float(x + 480), float(y)});
                most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                lit += a.r + a.g + a.b > 0;
            }
        EXPECT_LE(most, 3);
        EXPECT_GT(lit, 5000) << "the pieces are drawn";
        EXPECT_EQ(baked->color.r, c.r) << "the game's tint stays as set";
        EXPECT_EQ(baked->color.a, c.a);
        engine.Destroy(&plain->gameObject());
        engine.Destroy(&baked->gameObject());
        engine.Step(0);
    }
}

TEST_F(Spindar_Tint, OneCopyPerColourAndNoneForAnimatedColours) {
    const size_t before = nutsort::art::TintedCopies();
    const Color red = Color::Hex(0xd02020);
    SpriteRenderer* a = Piece(true, -2.5f, red);
    Piece(true, 0, red);
    Piece(true, 2.5f, Color::Hex(0x30d050));
    Frame();
    EXPECT_EQ(nutsort::art::TintedCopies(), before + 2);
    // White needs no copy.
    EXPECT_EQ(nutsort::art::TintedCopy(a->sprite, Color::White()), nullptr);
    // A colour stepping through many values stops baking and draws tinted as usual.
    int baked = 0;
    for (int i = 0; i < 100; ++i)
        baked += nutsort::art::TintedCopy(a->sprite, Color::RGB8(uint8_t(i), 10, 10)) != nullptr;
    EXPECT_LT(baked, 100);
    EXPECT_GT(baked, 10);
}

}  // namespace
