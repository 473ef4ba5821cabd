// The drag moves the board, not the camera: nut taps, the hole focus and auto-solve's return
// all read the board's position.
#include "nutsort/ModelPanning.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Tweens.h"
#include "engine/media/render/EventSystem.h"
#include "nutsort/Spindar.h"
#include "nutsort/SpindarPrefs.h"

namespace nutsort {

void ModelPanning::updateValues(float xOffSet, float yOffSet, float modelWidth, float modelHeight) {
    eng::Camera* c = cam.Get();
    if (!c) return;
    const eng::Rect px = c->pixelRect();
    framing = FrameBoard(xOffSet, yOffSet, static_cast<int>(modelWidth), static_cast<int>(modelHeight),
                         minNuts, maxNuts, px.w, px.h);
    bounds = framing.bounds;
    if (focusEmptyNutBtn) focusEmptyNutBtn->SetActive(framing.pannable);
    if (panningToturial) panningToturial->SetActive(framing.pannable && Level_SP() != 8);
    SetPannable(framing.pannable);
    c->orthographicSize = framing.halfHeight;
    // The home point sits a little below the screen's middle: the room between the HUD's top
    // bar and the booster bar.
    const eng::Vec2 home = c->ScreenToWorldPoint(eng::Vec2{px.w / 2, px.h / 2 + 0.025f * px.h});
    if (clickParticle) clickParticle->transform().SetLocalScale(framing.halfHeight / 20);
    const eng::Vec2 start{home.x - boardCentre.x, home.y - boardCentre.y};
    transform().SetPosition({start.x, start.y, 0});
    if (Spindar* gm = GMref.Get()) gm->modelStartPos = start;
}

void ModelPanning::SetPannable(bool on) {
    SetEnabled(on);
    // The go-to-the-hole button belongs to a board that pans; once auto-solve fixes the board
    // a press would only pull it away from the solve's framing.
    if (!on && focusEmptyNutBtn) focusEmptyNutBtn->SetActive(false);
}

void ModelPanning::Update() {
    Spindar* gm = GMref.Get();
    if (gm && gm->gameOver()) return;
    pannning();
}

void ModelPanning::pannning() {
    eng::Camera* c = cam.Get();
    if (!c) return;
    if (eng::Input::GetMouseButtonDown(0)) {
        if (eng::EventSystem::IsPointerOverUI()) return;
        eng::Tweens::Kill(&gameObject());
        holding_ = true;
        return;
    }
    if (holding_ && eng::Input::GetMouseButton(0)) {
        const eng::Vec2 world = c->ScreenToWorldPoint(eng::Input::mousePosition());
        if (!isPanning) {
            lastMouseWorldPos = world;
            isPanning = true;
            return;
        }
        CurrentWorldMousePos = world;
        direction = {CurrentWorldMousePos.x - lastMouseWorldPos.x,
                     CurrentWorldMousePos.y - lastMouseWorldPos.y};
        const eng::Vec3 p = transform().position();
        const Vec2f next = DragStep({p.x, p.y}, {direction.x, direction.y}, bounds);
        transform().SetPosition({next.x, next.y, 0});
        // The finger's world point moves with the board only where the board moved.
        lastMouseWorldPos = CurrentWorldMousePos;
        return;
    }
    if (holding_ && eng::Input::GetMouseButtonUp(0)) {
        if (panningToturial && panningToturial->activeSelf()) panningToturial->SetActive(false);
        holding_ = false;
        isPanning = false;
        const float inf = std::numeric_limits<float>::infinity();
        lastMouseWorldPos = {-inf, -inf};
    }
}

void ModelPanning::Inspect(eng::Inspector& in) const {
    in.Field("pannable", framing.pannable);
    in.Field("halfHeight", framing.halfHeight);
    in.Field("bounds", std::vector<float>{bounds.xMin, bounds.yMin, bounds.width, bounds.height});
    in.Field("isPanning", isPanning);
    const eng::Vec3 p = transform().position();
    in.Field("position", std::vector<float>{p.x, p.y});
}

}  // namespace nutsort
