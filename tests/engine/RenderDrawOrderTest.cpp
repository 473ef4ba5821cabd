// Draw order of world sprites: sorting layer, then order in layer, then creation.
#include "engine/media/render/SortingLayers.h"
#include "RenderFixture.h"

namespace testing_render {
namespace {

// Checks which sprite or camera ends up on top by rendering whole frames and reading single
// pixels. Each scene puts flat colours in the same place, so the colour at a shared point tells
// what was drawn last. Sample points are in reference pixels, 192 to a world unit with y down, and
// the fixture's black camera background stands for nothing drawn.
class Render_DrawOrder : public HeadlessScene {};

// The first sprite is created before the second in each case, so firstOnTop is true only where the
// layer or the order outweighs creation.
struct OrderCase {
    const char* name;
    const char* firstLayer;
    int firstOrder;
    const char* secondLayer;
    int secondOrder;
    bool firstOnTop;
};

TEST_F(Render_DrawOrder, LayerThenOrderThenCreation) {
    AddCamera();
    const OrderCase cases[] = {
        {"higher layer wins over later creation", "Screws", 0, "Plates", 0, true},
        {"higher layer wins over higher order", "Effects", -5, "Background", 50, true},
        {"same layer: higher order wins", "Boxes", 3, "Boxes", 1, true},
        {"same layer and order: later creation wins", "Default", 0, "Default", 0, false},
        {"unknown layer sorts as Default", "NoSuchLayer", 0, "Default", 0, false},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        SpriteRenderer* first = AddSquare("first", Color(1, 0, 0), {0, 0});
        first->sortingLayerName = c.firstLayer;
        first->sortingOrder = c.firstOrder;
        // The squares are 2 units wide: the first spans x -1 to 1, the second -0.5 to 1.5. They
        // share -0.5 to 1, while -0.8 shows only the first and 1.3 only the second.
        SpriteRenderer* second = AddSquare("second", Color(0, 0, 1), {0.5f, 0});
        second->sortingLayerName = c.secondLayer;
        second->sortingOrder = c.secondOrder;
        auto frame = Frame();
        // World (0.25, 0) is covered by both squares; 192 reference pixels per unit.
        Rgb overlap = At(*frame, {540 + 0.25f * 192, 960});
        EXPECT_TRUE(Near(overlap, c.firstOnTop ? Rgb{255, 0, 0, 255} : Rgb{0, 0, 255, 255})) << overlap;
        // Each square still shows where it is alone.
        EXPECT_TRUE(Near(At(*frame, {540 - 0.8f * 192, 960}), {255, 0, 0, 255}));
        EXPECT_TRUE(Near(At(*frame, {540 + 1.3f * 192, 960}), {0, 0, 255, 255}));
        // The next case puts its pair in the same place, so a leftover square could cover the
        // sampled pixels.
        engine.Destroy(&first->gameObject());
        engine.Destroy(&second->gameObject());
        engine.Step(0.016f);
    }
}

TEST_F(Render_DrawOrder, AddedLayersSortWhereTheyAreInserted) {
    AddCamera();
    SortingLayers::Add("TestOverlay", "Background");  // right after Background, before Default
    SpriteRenderer* a = AddSquare("a", Color(0, 1, 0), {0, 0});
    a->sortingLayerName = "Default";
    // This one is created later at the same spot, so creation order alone would show magenta;
    // green proves that the inserted layer decides.
    SpriteRenderer* b = AddSquare("b", Color(1, 0, 1), {0, 0});
    b->sortingLayerName = "TestOverlay";
    EXPECT_TRUE(Near(At(*Frame(), {540, 960}), {0, 255, 0, 255}));
    EXPECT_LT(SortingLayers::IndexOf("TestOverlay"), SortingLayers::IndexOf("Default"));
}

TEST_F(Render_DrawOrder, DisabledAndInactiveSpritesAreNotDrawn) {
    AddCamera();
    SpriteRenderer* s = AddSquare("s", Color(1, 1, 1), {0, 0});
    EXPECT_TRUE(Near(At(*Frame(), {540, 960}), {255, 255, 255, 255}));
    s->SetEnabled(false);
    EXPECT_TRUE(Near(At(*Frame(), {540, 960}), {0, 0, 0, 255}));
    // Enabled again first, so that the next black pixel can only come from the inactive object.
    s->SetEnabled(true);
    s->gameObject().SetActive(false);
    EXPECT_TRUE(Near(At(*Frame(), {540, 960}), {0, 0, 0, 255}));
}

TEST_F(Render_DrawOrder, CamerasDrawInDepthOrderWithinTheirViewports) {
    Camera* back = AddCamera();
    back->backgroundColor = Color(0, 0, 1);
    GameObject* go = engine.CreateObject("Inset");
    go->transform().SetLocalPosition({100, 0, -10});
    Camera* inset = go->AddComponent<Camera>();
    // The other camera's viewport covers this quarter too, so the inset shows only if it is drawn
    // later.
    inset->depth = 1;
    // The rect counts y upwards but sample points count it downwards: this quarter is x 540 to
    // 1080, y 0 to 960. That holds (800, 400) and not (200, 1500).
    inset->rect = {0.5f, 0.5f, 0.5f, 0.5f};  // top-right quarter
    inset->backgroundColor = Color(1, 1, 0);
    auto frame = Frame();
    EXPECT_TRUE(Near(At(*frame, {800, 400}), {255, 255, 0, 255}));  // the inset camera, on top
    EXPECT_TRUE(Near(At(*frame, {200, 1500}), {0, 0, 255, 255}));
    // Only the first camera has the MainCamera tag, set by AddCamera; the inset's greater depth
    // does not make it the main one.
    EXPECT_EQ(Camera::main(&engine), back);
}

}  // namespace
}  // namespace testing_render
