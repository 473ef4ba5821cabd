// Pin and line templates and the board's grid.
#include "pinstool/scene/PinBoard.h"

#include "engine/core/Log.h"
#include "engine/media/physics/Colliders.h"
#include "engine/media/render/SpriteRenderer.h"
#include "pinstool/scene/PinButton.h"
#include "pinstool/scene/PinLine.h"
#include "pinstool/scene/PinLook.h"

namespace pinstool {

using eng::Engine;
using eng::GameObject;

// Each lambda builds one fresh object whenever the template is instantiated. They capture nothing,
// so the engine can keep them after this call has returned.
void RegisterPinTemplates(Engine& engine) {
    engine.RegisterTemplate(kPinTemplate, [](Engine& e, GameObject* parent) {
        GameObject* go = e.CreateObject("Pin", parent);
        auto* sr = go->AddComponent<eng::SpriteRenderer>();
        sr->SetShape(PinDotShape(), {kPinDiameter, kPinDiameter});
        sr->sortingOrder = kOrderPins;
        go->AddComponent<eng::CircleCollider2D>()->SetRadius(kPinHitRadius);
        GameObject* shine = e.CreateObject("Shine", go);
        auto* ssr = shine->AddComponent<eng::SpriteRenderer>();
        ssr->SetShape(PinShineShape(), {kPinDiameter * 0.42f, kPinDiameter * 0.34f});
        // One step above the pin's own order, so the highlight is drawn over the dot and not
        // hidden by it.
        ssr->sortingOrder = kOrderPins + 1;
        shine->transform().SetLocalPosition({-kPinDiameter * 0.14f, kPinDiameter * 0.18f, 0});
        // The button starts without a handler and so takes no pointer events until some code sets
        // `onPressed`.
        go->AddComponent<PinButton>();
        return go;
    });
    engine.RegisterTemplate(kLineTemplate, [](Engine& e, GameObject* parent) {
        GameObject* go = e.CreateObject("Line", parent);
        auto* line = go->AddComponent<eng::LineRenderer>();
        line->startWidth = line->endWidth = kLineWidth;
        line->numCapVertices = 6;  // round ends under the pins
        go->AddComponent<PinLine>();
        return go;
    });
}

// A row of n pixels spans n - 1 gaps, so the origin lies half of that before the centre: 2
// spacings for a width of 5, 1.5 for a width of 4. A picture one pixel wide sits right on the
// centre.
eng::Vec2 PictureOrigin(eng::Vec2 centre, int width, int height) {
    return {centre.x - kPinSpacing * static_cast<float>(width - 1) / 2.0f,
            centre.y - kPinSpacing * static_cast<float>(height - 1) / 2.0f};
}

void MakeGrid(Engine& engine, GameObject* parent, eng::Vec3 origin, int width, int height) {
    if (width <= 0 || height <= 0) return;
    GameObject* area = engine.CreateObject("PictureArea", parent);
    auto* asr = area->AddComponent<eng::SpriteRenderer>();
    eng::ShapeDef panel = eng::ShapeDef::RoundedRect(64, 64, 18, eng::Color::White());
    panel.name = "picture area";
    panel.outlineWidth = 2;
    panel.outlineColor = palette::kPanelOutline.WithAlpha(0.8f);
    // Half a cell on every side makes the panel cover whole cells: for a width of 5 it is 4 + 2 *
    // 0.5 = 5 spacings wide.
    const float pad = kPinSpacing * 0.5f;
    asr->SetShape(panel, {kPinSpacing * static_cast<float>(width - 1) + 2 * pad,
                          kPinSpacing * static_cast<float>(height - 1) + 2 * pad});
    asr->color = palette::kPictureArea;
    asr->sortingOrder = kOrderPictureArea;
    // The reverse of PictureOrigin: from pixel (0, 0) back to the middle of the picture, where the
    // panel is placed.
    area->transform().SetPosition({origin.x + kPinSpacing * static_cast<float>(width - 1) / 2,
                                   origin.y + kPinSpacing * static_cast<float>(height - 1) / 2, origin.z});
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            // One object per cell, so the count grows with the picture's area: 20 x 30 pixels make
            // 600 dots.
            GameObject* dot = engine.CreateObject("Dot", parent);
            auto* sr = dot->AddComponent<eng::SpriteRenderer>();
            sr->SetShape(GridDotShape(), {0.04f, 0.04f});
            sr->color = palette::kGridDot;
            sr->sortingOrder = kOrderGrid;
            dot->transform().SetPosition({origin.x + kPinSpacing * static_cast<float>(x),
                                          origin.y + kPinSpacing * static_cast<float>(y), origin.z});
        }
    }
}

// Positions come from each pin's own offset and not from its place in the list. An unknown
// template ends the loop at the first pin, since the same name would fail for the others, and the
// error is logged once.
void MakePins(Engine& engine, const std::string& pinTemplate, GameObject* pinParent, eng::Vec3 origin,
              const std::vector<Pin>& pins) {
    for (const Pin& pin : pins) {
        GameObject* go = engine.Instantiate(pinTemplate, pinParent);
        if (!go) {
            eng::Log::Error("The pin template \"" + pinTemplate + "\" is not registered.");
            return;
        }
        go->name = pin.Name();
        go->transform().SetPosition({origin.x + pin.OffsetX(), origin.y + pin.OffsetY(), origin.z});
        go->transform().SetLocalRotation({});
        if (auto* sr = go->GetComponent<eng::SpriteRenderer>()) sr->color = ToColor(pin.tint);
        if (auto* button = go->GetComponent<PinButton>()) {
            button->number = pin.number;
            button->tint = pin.tint;
        }
    }
}

// Returns null when the template is unknown or its object has no LineRenderer, so callers must
// check the result. `linesParent` must not be null, because its children are counted to find the
// drawing order.
eng::LineRenderer* MakeLine(Engine& engine, const std::string& lineTemplate, GameObject* linesParent) {
    GameObject* go = engine.Instantiate(lineTemplate, linesParent);
    if (!go) {
        eng::Log::Error("The line template \"" + lineTemplate + "\" is not registered.");
        return nullptr;
    }
    // The new line is already a child here, hence the - 1: the first child starts at kOrderLines,
    // the second at kOrderLines + 3. The step is 3 because SetSortingBase uses three orders per
    // line.
    if (auto* decor = go->GetComponent<PinLine>())
        decor->SetSortingBase(kOrderLines + 3 * static_cast<int>(linesParent->childCount() - 1));
    return go->GetComponent<eng::LineRenderer>();
}

// A null parent is allowed and does nothing. Children already waiting to be destroyed are skipped,
// so clearing twice in a row does not destroy them again. The loop relies on Destroy leaving the
// child list unchanged while it runs.
void ClearChildren(Engine& engine, GameObject* parent) {
    if (!parent) return;
    for (auto& child : parent->children())
        if (!child->pendingDestroy()) engine.Destroy(child.get());
}

}  // namespace pinstool
