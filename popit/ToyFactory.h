// Builds toys from their templates "Bubblix Set/Prefabs/" + n (JSON, see rules/ToyTemplate.h): a silicone body with one
// material per bubble group, groups of bubbles (each a lens-shaped mesh with a "pressed" blend
// shape that pushes it through to the other face, and a rim cap), colliders for touch, and the
// toy's settings.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/media/render/Mesh3D.h"
#include "popit/rules/ToyDesign.h"

namespace popit {

inline constexpr const char* kToyPrefix = "Bubblix Set/Prefabs/";
inline constexpr float kToyThickness = 0.16f;  // toy units (the toy is about 2 wide)
inline constexpr float kToyScale = 3.9f;       // a template's own scale: world units per toy unit

// Registers the loader for kToyPrefix: a missing or refused template is logged and loads nothing.
void RegisterToyLoader();
std::optional<rules::ToyDesign> LoadToyDesign(const std::string& path);
eng::GameObject* BuildToy(eng::Engine& e, const rules::ToyDesign& design, eng::GameObject* parent);

std::shared_ptr<eng::Mesh3D> BodyMesh(const rules::ToyDesign& design);
std::shared_ptr<eng::Mesh3D> BubbleMesh(float radius, eng::Vec2 at);
// The rim around a bubble on face 0 (front) or 1 (back).
std::shared_ptr<eng::Mesh3D> CapMesh(float radius, eng::Vec2 at, int face);
// The house silicone: soft light, a broad gentle highlight.
eng::Material Silicone(eng::Color c);

}  // namespace popit
