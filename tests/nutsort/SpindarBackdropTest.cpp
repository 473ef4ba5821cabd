// The nut puzzle's backdrop is baked the size of the screen, not larger, and still covers the whole
// view when the advert banner changes the view's shape and when the auto-solve zooms out.
#include "engine/core/GameObject.h"
#include "engine/media/render/Camera.h"
#include "engine/media/render/SpriteRenderer.h"
#include "tests/nutsort/SpindarScene.h"

using namespace spindartest;

namespace {

struct Cover {
    float halfW = 0, halfH = 0;  // the backdrop's half extents, world units
    int texW = 0, texH = 0;      // its texture, texels
};

Cover BackdropOf(GameHarness& g) {
    Cover c;
    eng::GameObject* go = g.engine().Find("Main Camera/Backdrop/Gradient");
    if (!go) return c;
    auto* sr = go->GetComponent<eng::SpriteRenderer>();
    const float scale = go->parent() ? go->parent()->transform().localScale().x : 1;
    c.halfW = sr->size.x * scale / 2;
    c.halfH = sr->size.y * scale / 2;
    if (sr->sprite && sr->sprite->texture) {
        c.texW = sr->sprite->texture->width();
        c.texH = sr->sprite->texture->height();
    }
    return c;
}

void ExpectCovered(GameHarness& g, const char* when) {
    eng::Camera* cam = g.engine().Find("Main Camera")->GetComponent<eng::Camera>();
    const Cover c = BackdropOf(g);
    EXPECT_GE(c.halfW, cam->orthographicSize * cam->aspect()) << when;
    EXPECT_GE(c.halfH, cam->orthographicSize) << when;
    // Twice the screen's texels were kept before; the screen plus a thin margin is enough.
    EXPECT_GT(c.texW, 0) << when;
    EXPECT_LE(c.texW, 1080 + 96) << when;
    EXPECT_LE(c.texH, 1920 + 96) << when;
}

}  // namespace

TEST(SpindarBackdrop, CoversTheViewWithTheBannerAndThroughTheAutoSolveZoom) {
    platform::Services s = testsupport::AnsweredServices();
    s.scriptedAds->SetAvailable(platform::AdKind::kBanner, true);
    GameHarness g("Demo", 1, std::move(s));
    Load(g, 200);  // a board too large to show whole: the auto-solve zooms out
    g.Ok("wait 2");
    ASSERT_GT(g.engine().reservedBottom(), 0) << "the banner takes its strip";
    ExpectCovered(g, "with the banner");
    g.Ok("click \"Canvas/GamePlayThings/BoosterBar/AutoSolveButton\"");
    g.Ok("wait 0.9");
    ExpectCovered(g, "zoomed out");
}

TEST(SpindarBackdrop, GoesWithTheSceneThatShowedIt) {
    // A screen of texels: kept past the nut scene, it would sit in every other scene's memory.
    GameHarness g("Demo", 1, testsupport::AnsweredServices());
    Load(g, 1);
    eng::GameObject* go = g.engine().Find("Main Camera/Backdrop/Gradient");
    ASSERT_TRUE(go);
    std::weak_ptr<eng::Sprite> shown = go->GetComponent<eng::SpriteRenderer>()->sprite;
    ASSERT_FALSE(shown.expired());
    g.Ok("goto Home");
    g.Ok("wait 1");
    EXPECT_TRUE(shown.expired());
}
