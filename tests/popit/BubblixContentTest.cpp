// Every toy number has its template and its menu picture, built from the catalogue; numbers
// outside the set load nothing.
#include "BubblixScene.h"
#include "engine/core/GameObject.h"
#include "engine/media/resources/ObjectLoaders.h"
#include "popit/BubblixArt.h"
#include "popit/Pop.h"
#include "popit/PopitColorList.h"
#include "popit/rules/ToyCatalogue.h"

using namespace bubblixtest;

TEST(BubblixContent, EveryToyNumberHasATemplateAndAPicture) {
    GameHarness g("Bubblix");
    for (int n = 0; n < popit::rules::kTotalToys; ++n) {
        eng::GameObject* toy =
            eng::Resources::LoadObject(g.engine(), "Bubblix Set/Prefabs/" + std::to_string(n));
        ASSERT_NE(toy, nullptr) << n;
        popit::rules::ToyDesign design = popit::rules::MakeToy(n);
        EXPECT_EQ(toy->GetComponentsInChildren<popit::Pop>(true).size(), design.bubbles.size()) << n;
        auto* settings = toy->GetComponent<popit::PopitColorList>();
        ASSERT_NE(settings, nullptr);
        EXPECT_EQ(int(settings->colors.size()), int(toy->childCount())) << "one colour per group";
        auto* body = toy->GetComponent<eng::MeshRenderer3D>();
        ASSERT_TRUE(body && body->mesh);
        EXPECT_EQ(body->mesh->submeshes.size(), settings->colors.size()) << "one material per group";
        auto bubble = toy->GetComponentsInChildren<popit::Pop>(true)
                          .front()
                          ->gameObject()
                          .GetComponent<eng::MeshRenderer3D>();
        ASSERT_TRUE(bubble && bubble->mesh);
        EXPECT_EQ(bubble->mesh->BlendShapeIndex("pressed"), 0);
        auto picture = popit::ToyPicture(n);
        ASSERT_TRUE(picture && picture->texture);
        g.engine().Destroy(toy);
    }
    EXPECT_EQ(eng::Resources::LoadObject(g.engine(), "Bubblix Set/Prefabs/36"), nullptr);
    EXPECT_EQ(popit::ToyPicture(36), nullptr);
    for (int i = 0; i < 20; ++i) {
        EXPECT_TRUE(popit::StickerTexture(i)) << i;
        EXPECT_TRUE(popit::SurfaceMaterial(i).texture) << i;
    }
}
