// The hand lives on the HUD canvas; each point is the nut's screen point turned into the
// canvas's own units, so it lands on the nut at any window shape and after the board pans.
#include "nutsort/Toturial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Tweens.h"
#include "engine/media/render/EventSystem.h"
#include "engine/media/ui/Canvas.h"
#include "nutsort/Spindar.h"
#include "nutsort/SpindarPrefs.h"

namespace nutsort {

// Guides the first two levels by watching the board, not by a script. Awake switches the object
// off on other levels, and Begin waits for the loaded board before setting started_, without which
// Update does nothing. Each mouse release off the UI then runs search, which reads the hole and
// the lifted nut and sends the hand through PointAt, or on level 1 ends the guide through Finish.
void Toturial::Awake() {
    const int level = Level_SP();
    if (level != 0 && level != 1) gameObject().SetActive(false);
}

void Toturial::Start() { StartRoutine(Begin()); }

eng::Routine Toturial::Begin() {
    co_await eng::WaitSeconds{0.5f};
    GM = Spindar::instance();
    while (GM && !GM->loaded) co_await eng::NextFrame{};
    // Without a Spindar the wait loop ends at once, and started_ stays false.
    if (!GM) co_return;
    remScrewAtStart = static_cast<int>(GM->board.unSolvedNuts.size());
    if (hintHand) hintHand->SetActive(true);
    started_ = true;
    search();
}

void Toturial::Update() {
    if (!started_ || !GM) return;
    if (!eng::Input::GetMouseButtonUp(0) || eng::EventSystem::IsPointerOverUI()) return;
    if (GM->gameOver()) {
        if (hintHand) hintHand->SetActive(false);
        pointingAt = -1;
        return;
    }
    search();
}

void Toturial::search() {
    const NutBoard& b = GM->board;
    if (b.emptyNut < 0) return;
    const int hole = b.allNuts[static_cast<size_t>(b.emptyNut)].name;
    const int lifted = b.prevSelectedNut;
    if (lifted >= 0) {
        const NutCell& c = b.allNuts[static_cast<size_t>(lifted)];
        // A solved nut of the hole's colour does not count: moving its screw would only shift the
        // hole.
        if (c.screw == hole && c.screw != c.name) return PointAt(b.emptyNut);
    }
    // Waits until no screw is lifted. With 5 unsolved at the start it fires at 3 or fewer;
    // clearing started_ keeps Finish from starting twice.
    if (lifted < 0 && Level_SP() == 1 && remScrewAtStart - 2 >= static_cast<int>(b.unSolvedNuts.size())) {
        if (hintHand) hintHand->SetActive(false);
        pointingAt = -1;
        started_ = false;
        StartRoutine(Finish());
        return;
    }
    // When no unsolved nut fits, the hand stays where it last pointed.
    for (int u : b.unSolvedNuts)
        if (b.allNuts[static_cast<size_t>(u)].screw == hole) {
            tempNut = u;
            return PointAt(u);
        }
}

eng::Routine Toturial::Finish() {
    if (tutorialToast) {
        tutorialToast->SetActive(true);
        eng::Tweens::Kill(tutorialToast.Get());
        tutorialToast->transform().SetLocalScale(0.0f);
        eng::Tweens::Scale(tutorialToast.Get(), 1.0f, 0.35f).SetEase(eng::Ease::OutBack).SetUnscaled();
    }
    co_await eng::WaitSeconds{4};
    if (tutorialToast) tutorialToast->SetActive(false);
    gameObject().SetActive(false);
}

void Toturial::PointAt(int nut) {
    // Set before the checks below, so Inspect reports the target even if the hand cannot move.
    pointingAt = nut;
    if (!hintHand || !GM || !GM->mainCamera) return;
    Nut* target = GM->allNuts[static_cast<size_t>(nut)].Get();
    auto* rt = hintHand->GetComponent<eng::RectTransform>();
    eng::GameObject* parent = hintHand->parent();
    if (!target || !rt || !parent) return;
    const eng::Vec3 screen = GM->mainCamera->WorldToScreenPoint(target->transform().position());
    eng::Vec2 local;
    if (!eng::Canvas::ScreenToLocal(*parent, {screen.x, screen.y}, local)) return;
    // The fingertip, not the hand's middle, touches the nut.
    const eng::Vec2 at{local.x, local.y - 100};
    // Ends a move still under way, so two tweens do not pull the hand at once.
    eng::Tweens::Kill(hintHand.Get());
    eng::Tweens::AnchorPos(rt, at, 0.4f).SetUnscaled();
}

void Toturial::Inspect(eng::Inspector& in) const {
    in.Field("pointingAt", pointingAt);
    in.Field("hand", hintHand && hintHand->activeInHierarchy());
    in.Field("toast", tutorialToast && tutorialToast->activeInHierarchy());
}

}  // namespace nutsort
