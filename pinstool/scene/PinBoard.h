// The board both tool components draw on: the pin and line templates, the grid behind a picture,
// its pins in number order, and lines placed on them.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "pinstool/rules/LevelLines.h"
#include "pinstool/rules/PinExtraction.h"
#include "engine/media/render/LineRenderer.h"

namespace pinstool {

inline constexpr const char* kPinTemplate = "PinTool/Pin";
inline constexpr const char* kLineTemplate = "PinTool/Line";

// Registers the two templates with the engine (again is harmless).
void RegisterPinTemplates(eng::Engine& engine);

// Where pixel (0, 0) goes so a width x height picture sits centred on `centre`.
eng::Vec2 PictureOrigin(eng::Vec2 centre, int width, int height);

// A soft panel the size of the picture and a faint dot in every pixel cell, clear ones too.
void MakeGrid(eng::Engine& engine, eng::GameObject* parent, eng::Vec3 origin, int width, int height);

// One pin object per pin, in number order under `pinParent`: named by number, tinted by its
// pixel, at origin + spacing * (x, y) with no rotation.
void MakePins(eng::Engine& engine, const std::string& pinTemplate, eng::GameObject* pinParent,
              eng::Vec3 origin, const std::vector<Pin>& pins);

// A fresh line from the template under `linesParent`, drawn above the lines made before it.
eng::LineRenderer* MakeLine(eng::Engine& engine, const std::string& lineTemplate,
                            eng::GameObject* linesParent);

// Destroys every child of `parent` (lines on a redraw, pins on a rebuild).
void ClearChildren(eng::Engine& engine, eng::GameObject* parent);

}  // namespace pinstool
