// Small 3D meshes (toys, props): transformed on the CPU through the camera (perspective or
// orthographic), back faces culled, triangles drawn far to near, lit per vertex by one
// directional light, with blend shapes (morph targets) weighted 0..100.
//
// Winding: a triangle faces out when its corners run clockwise seen from outside, i.e.
// Cross(b - a, c - a) points outwards (x right, y up, z away from the default camera).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/media/render/Drawable.h"
#include "engine/media/render/Texture.h"

namespace eng {

struct BlendShape {
    std::string name;
    std::vector<Vec3> deltaVertices;  // per vertex, added at weight 100
    std::vector<Vec3> deltaNormals;   // optional; normals are recomputed when missing
};

struct Mesh3D {
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;                // optional, per vertex
    std::vector<Vec2> uvs;                    // optional, v up
    std::vector<Color> colors;                // optional, per vertex
    std::vector<std::vector<int>> submeshes;  // triangle lists, one material each
    std::vector<BlendShape> blendShapes;

    int BlendShapeIndex(const std::string& name) const;
    // Smooth normals from the triangles (area weighted).
    void RecalculateNormals();
    int triangleCount() const;

    // A cube of side `size` centred on the origin, a flat normal per face.
    static std::shared_ptr<Mesh3D> Cube(float size = 1);
    // A UV sphere.
    static std::shared_ptr<Mesh3D> Sphere(float radius = 0.5f, int rings = 16, int segments = 24);
};

struct Material {
    Color color = Color::White();
    std::shared_ptr<Texture> texture;  // optional
    float ambient = 0.35f;             // light left on faces turned away
    float specular = 0.25f;            // highlight strength (glossy silicone ~0.5)
    float shininess = 24;              // highlight tightness
    bool unlit = false;
};

class DirectionalLight : public Component {
public:
    ~DirectionalLight() override;
    Color color = Color::White();
    float intensity = 1;
    // The direction the light travels: the transform's forward (+z rotated).
    Vec3 direction() const;
    static DirectionalLight* main(const Engine* engine);
    void Inspect(Inspector& in) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class MeshRenderer3D : public Drawable {
public:
    std::shared_ptr<Mesh3D> mesh;
    std::vector<Material> materials;  // per submesh; missing ones use the last (or a default)
    bool backFaceCulling = true;

    void SetBlendShapeWeight(int index, float weight);  // 0..100
    float GetBlendShapeWeight(int index) const;

    // Triangles drawn and culled in the last draw.
    int drawnTriangles() const { return drawn_; }
    int culledTriangles() const { return culled_; }

    void Draw(DrawContext& ctx) override;
    // Lets go of the working buffers draws keep between frames (sized for the largest mesh drawn):
    // for when the scene that drew large meshes has gone.
    static void ReleaseScratch();
    bool GetTweenColor(Color& c) const override;
    void SetTweenColor(const Color& c) override;
    void Inspect(Inspector& in) const override;

private:
    std::vector<float> weights_;
    int drawn_ = 0, culled_ = 0;
};

}  // namespace eng
