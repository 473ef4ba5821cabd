// The runtime pieces of picture preparation: the mode chooser, the checkerboard image and the
// textured-fill material swap.
#include "ColoringSupport.h"
#include "colouring/PreparationComponents.h"
#include "colouring/RunTimeColorModifire.h"
#include "engine/core/GameObject.h"
#include "engine/media/ui/Image.h"
#include "frame/GlobalValues.h"

using namespace colouringtest;

// The chooser is driven directly through its component, with the picture number and a fresh start
// set first, so choosing mode 3 is what leads to the loaded picture.
TEST(ColoringTools, ModeChoiceOpensTheScreenAndIsStoredWithTheProgress) {
    GameHarness g("Demo");
    frame::GlobalValues::currentImage = 1;
    colouring::RunTimeColorModifire::isResume = false;
    eng::GameObject* chooser = g.engine().CreateObject("ModeChooser");
    auto* sel = chooser->AddComponent<colouring::TextureModeSelection>();
    sel->selectMode(3);
    EXPECT_FALSE(chooser->activeSelf());
    // Waits at most 100 frames; the instance is tested before loaded() because it may not exist
    // yet.
    for (int i = 0; i < 100 && !(colouring::RunTimeColorModifire::instance.Get() &&
                                 colouring::RunTimeColorModifire::instance->loaded());
         ++i)
        g.Run("frames 1");
    ASSERT_TRUE(Regions(g)["loaded"].get<bool>());
    g.Ok("coloring save");
    // The key is the picture number, 1 here, followed by the suffix exactly as spelled in the
    // saved data.
    EXPECT_EQ(PrefInt(g, "1_SeletedMode"), 3);
    // The mode is a static, so it would carry over into later tests.
    frame::GlobalValues::selectedMode = 0;

    eng::GameObject* other = g.engine().CreateObject("Chooser2");
    other->AddComponent<colouring::TextureModeSelection>()->closeSelectionPanel();
    EXPECT_FALSE(other->activeSelf());
}

TEST(ColoringTools, CheckerImageAndMaterialSwap) {
    GameHarness g("Demo");
    eng::GameObject* go = g.engine().CreateObject("Checker");
    auto* img = go->AddComponent<eng::Image>();
    auto* pattern = go->AddComponent<colouring::CheckeredPattern>();
    g.Run("frames 1");
    ASSERT_TRUE(pattern->texture());
    const auto& t = *pattern->texture();
    EXPECT_EQ(t.width(), 32);
    EXPECT_EQ(t.filterMode, eng::FilterMode::Point);
    EXPECT_EQ(t.pixels()[0], 250);
    // Four bytes per pixel: index 16 is the fifth pixel of the top row, already in the dark
    // square.
    EXPECT_EQ(t.pixels()[4 * 4], 50);  // pixel (4, 0)
    ASSERT_TRUE(img->sprite);

    eng::GameObject* pic = g.engine().CreateObject("Picture");
    auto* r = pic->AddComponent<eng::VectorPictureRenderer>();
    auto before = eng::Texture::Create(4, 4);
    before->name = "Glitter";
    r->SetOverlayTexture(before);
    // The replacement is assigned before any frame runs, so the component has it when it makes the
    // swap.
    auto* swap = pic->AddComponent<colouring::ReturnShaderName>();
    swap->material = eng::Texture::Create(8, 8);
    g.Run("frames 1");
    EXPECT_EQ(r->overlayTexture(), swap->material);
    // The log must name the texture that was replaced, hence the name given above.
    EXPECT_NE(g.Run("log 20").dump().find("Glitter"), std::string::npos);
}
