// The level intro: the two decorative background lines step down every 16.1 s for as long as the
// scene lives; a line that has gone below the screen wraps back above it.
#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "screwsort/GameManager.h"
#include "screwsort/LevelIntro.h"

namespace screwsort::scene {

namespace {
constexpr float kStep = 2.5f;  // world units per cycle
constexpr float kStepSeconds = 1.1f;
constexpr float kRestSeconds = 15.0f;
constexpr float kWrapBelowY = -29.0f;  // world y under which a line wraps
constexpr float kWrapToY = 30.0f;
}  // namespace

void LevelIntro::MoveLines() {
    const GameManager* gm = Manager();
    if (!gm || gm->lines.size() < 2 || !gm->lines[0] || !gm->lines[1]) return;
    StartRoutine(StepLines());
}

eng::Routine LevelIntro::StepLines() {
    for (;;) {
        const GameManager* gm = Manager();
        if (!gm) co_return;
        const auto& lines = gm->lines;
        if (lines.size() < 2 || !lines[0] || !lines[1]) co_return;
        eng::GameObject* second = lines[1].Get();
        eng::Tweens::MoveY(second, second->transform().position().y - kStep, kStepSeconds);
        eng::GameObject* first = lines[0].Get();
        eng::Tween step = eng::Tweens::MoveY(first, first->transform().position().y - kStep, kStepSeconds);
        co_await step;
        RePositionLines();
        co_await eng::WaitSeconds{kRestSeconds};
    }
}

void LevelIntro::RePositionLines() {
    const GameManager* gm = Manager();
    if (!gm) return;
    for (const auto& line : gm->lines) {
        if (!line || line->transform().position().y >= kWrapBelowY) continue;
        line->SetActive(false);
        line->transform().SetPosition({0, kWrapToY, 0});
        line->SetActive(true);
    }
}

}  // namespace screwsort::scene
