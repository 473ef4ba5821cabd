// Meshes: 2D triangles with vertex colours, 3D culling, painter's order and blend shapes.
#include "engine/media/render/Mesh2D.h"
#include "engine/media/render/Mesh3D.h"
#include "RenderFixture.h"

namespace testing_render {
namespace {

// Checks mesh drawing through rendered pixels and the renderer's triangle counters. Cube tests
// look through a perspective camera at the origin, while the blend shape and 2D tests use the
// fixture's orthographic one, where 192 reference pixels make a unit. Changes to a mesh, material,
// light or weight are made before a frame is captured, because pixels and counters tell about the
// frame just drawn.
class Render_Mesh : public HeadlessScene {
protected:
    // A perspective camera at the origin looking along +z.
    Camera* PerspectiveCamera() {
        Camera* c = AddCamera(5, {0, 0, 0});
        c->orthographic = false;
        c->fieldOfView = 60;
        return c;
    }
    MeshRenderer3D* AddCube(Vec3 at, Vec3 eulerDegrees) {
        GameObject* go = engine.CreateObject("cube");
        go->transform().SetLocalPosition(at);
        go->transform().SetLocalRotation(Quat::Euler(eulerDegrees));
        auto* mr = go->AddComponent<MeshRenderer3D>();
        mr->mesh = Mesh3D::Cube(1);
        // Unlit by default, so that colours do not depend on any light; the lighting test switches
        // this off again.
        Material unlit;
        unlit.unlit = true;
        mr->materials = {unlit};
        return mr;
    }
};

TEST_F(Render_Mesh, BackFacesAreCulled) {
    PerspectiveCamera();
    struct Case {
        const char* name;
        Vec3 euler;
        int visibleFaces;
    };
    // With the camera 5 units from the centre of a unit cube, a side face comes into view once 5
    // sin(angle) exceeds 0.5, at about 6 degrees. Face on, the four sides therefore stay hidden
    // despite the perspective.
    const Case cases[] = {
        {"face on", {0, 0, 0}, 1},
        {"turned about y", {0, 35, 0}, 2},
        {"turned about x and y", {30, 40, 0}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshRenderer3D* cube = AddCube({0, 0, 5}, c.euler);
        // The picture is not needed, but drawing it sets the counters read next.
        Frame();
        // A cube has 6 faces of 2 triangles, 12 in all. With two faces visible, 4 are drawn and 8
        // culled.
        EXPECT_EQ(cube->drawnTriangles(), 2 * c.visibleFaces);
        EXPECT_EQ(cube->culledTriangles(), 12 - 2 * c.visibleFaces);
        engine.Destroy(&cube->gameObject());
        engine.Step(0.016f);
    }
}

TEST_F(Render_Mesh, NearFacesCoverFarOnesWithoutCulling) {
    PerspectiveCamera();
    MeshRenderer3D* cube = AddCube({0, 0, 5}, {0, 0, 0});
    cube->backFaceCulling = false;
    // Colour each face by its normal: the near face (normal -z) red, the far face (+z) blue.
    auto& m = *cube->mesh;
    // New entries start green, so the four side faces keep that colour and only the two faces
    // across z are recoloured.
    m.colors.resize(m.vertices.size(), Color(0, 1, 0));
    for (size_t i = 0; i < m.vertices.size(); ++i) {
        if (m.normals[i].z < -0.5f) m.colors[i] = Color(1, 0, 0);
        if (m.normals[i].z > 0.5f) m.colors[i] = Color(0, 0, 1);
    }
    auto frame = Frame();
    EXPECT_EQ(cube->drawnTriangles(), 12);
    // The centre of the screen lies over both the near and the far face, and both are drawn, so
    // red means that the far one was painted first.
    EXPECT_TRUE(Near(At(*frame, {540, 960}), {255, 0, 0, 255})) << At(*frame, {540, 960});
}

TEST_F(Render_Mesh, LightingShadesFacesByTheirAngleToTheLight) {
    PerspectiveCamera();
    MeshRenderer3D* cube = AddCube({0, 0, 5}, {0, 0, 0});
    cube->materials[0].unlit = false;
    // Without a highlight, the brightness depends only on the light's angle and the ambient part.
    cube->materials[0].specular = 0;
    GameObject* lightGo = engine.CreateObject("sun");
    DirectionalLight* light = lightGo->AddComponent<DirectionalLight>();
    // Light travelling along +z hits the camera-facing side square on.
    int lit = At(*Frame(), {540, 960}).r;
    lightGo->transform().SetLocalRotation(Quat::AngleAxis(80, {0, 1, 0}));  // now almost grazing
    int grazing = At(*Frame(), {540, 960}).r;
    light->SetEnabled(false);
    EXPECT_GT(lit, 240);
    EXPECT_LT(grazing, lit - 60);
    // At 80 degrees little direct light is left (cos 80 is about 0.17), but the ambient share must
    // remain as a floor.
    EXPECT_GT(grazing, int(255 * cube->materials[0].ambient) - 5);
}

TEST_F(Render_Mesh, BlendShapeWeightsMoveVertices) {
    AddCamera();
    auto mesh = std::make_shared<Mesh3D>();
    mesh->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    // Both triangles run clockwise as seen from the camera on the negative z side. Winding matters
    // because back faces are culled unless that is turned off.
    mesh->submeshes = {{0, 1, 2, 0, 2, 3}};
    // One offset per vertex, all 3 up: the quad spans y -1 to 1 at weight 0 and 2 to 4 at weight
    // 100, with the sampled point in the middle of the latter.
    BlendShape lift{"lift", {{0, 3, 0}, {0, 3, 0}, {0, 3, 0}, {0, 3, 0}}, {}};
    mesh->blendShapes = {lift};
    GameObject* go = engine.CreateObject("quad");
    auto* mr = go->AddComponent<MeshRenderer3D>();
    mr->mesh = mesh;
    mr->materials = {Material{}};
    mr->materials[0].unlit = true;
    int index = mesh->BlendShapeIndex("lift");
    ASSERT_EQ(index, 0);
    Vec2 above{540, 960 - 3 * 192};  // world (0, 3)
    EXPECT_TRUE(Near(At(*Frame(), above), {0, 0, 0, 255}));
    mr->SetBlendShapeWeight(index, 100);
    EXPECT_TRUE(Near(At(*Frame(), above), {255, 255, 255, 255}));
    mr->SetBlendShapeWeight(index, 50);  // halfway: the quad spans y 0.5 .. 2.5
    auto f = Frame();
    EXPECT_TRUE(Near(At(*f, {540, 960 - 2 * 192}), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(At(*f, {540, 960 - 2.8f * 192}), {0, 0, 0, 255}));
}

TEST_F(Render_Mesh, Mesh2DDrawsVertexColoursWithSoftEdges) {
    AddCamera();
    auto mesh = std::make_shared<Mesh2D>();
    mesh->vertices = {{-2, -2}, {2, -2}, {0, 2}};
    mesh->colors = {Color(1, 0, 0), Color(0, 1, 0), Color(0, 0, 1)};
    mesh->indices = {0, 1, 2};
    GameObject* go = engine.CreateObject("tri");
    go->AddComponent<Mesh2DRenderer>()->mesh = mesh;
    auto frame = Frame();
    // World (-1.8, -1.9) is just inside the red corner: the vertex weights there are about 0.94
    // red, 0.04 green and 0.02 blue, giving a red of about 239.
    Rgb nearRed = At(*frame, {540 - 1.8f * 192, 960 + 1.9f * 192});
    Rgb nearBlue = At(*frame, {540, 960 - 1.8f * 192});
    EXPECT_GT(nearRed.r, 180);
    EXPECT_GT(nearBlue.b, 180);
    // Along the slanted left edge some pixels are only partly covered.
    int partial = 0;
    for (float y = 960 - 300; y < 960 + 300; y += 2) {
        for (float x = 100; x < 540; x += 1) {
            Rgb c = At(*frame, {x, y});
            int sum = c.r + c.g + c.b;
            // The vertex weights add up to 1, so a fully covered pixel sums to about 255 and the
            // background to 0; sums in between come from partial cover. The frame is half the
            // reference size, so neighbouring x steps can read the same pixel twice.
            if (sum > 20 && sum < 150) ++partial;
        }
    }
    EXPECT_GT(partial, 20);
}

}  // namespace
}  // namespace testing_render
