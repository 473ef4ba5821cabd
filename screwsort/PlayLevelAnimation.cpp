// The level intro: the level's entrance. Plates pop in layer by layer or piece by piece, the start
// sound follows, and the hard-level check runs 1 s after the intro begins.
#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "screwsort/GameManager.h"
#include "screwsort/LevelIntro.h"
#include "screwsort/LevelDataComponent.h"
#include "screwsort/ScrewGlobalValues.h"
#include "screwsort/ScrewSoundManager.h"

namespace screwsort::scene {

namespace {
constexpr float kPopSeconds = 0.5f;
constexpr float kFirstDelay = 0.5f;  // seconds before layer 0 pops
constexpr float kLayerStep = 0.1f;   // seconds between layers
constexpr float kHardCheckDelay = 1.0f;
// Pieces wait at a speck rather than at 0: a collider of zero size is invalid to the physics
// engine, and the speck is too small to see.
constexpr float kStartScale = 0.05f;

void PopIn(eng::GameObject* go, float delay) {
    const eng::Vec3 own = go->transform().localScale();
    go->transform().SetLocalScale(own * kStartScale);
    eng::Tweens::Scale(go, own, kPopSeconds).SetEase(eng::Ease::OutBack).SetDelay(delay);
}

void PlayStartSound() {
    if (ScrewSoundManager* sounds = ScrewSoundManager::instance()) sounds->OnLevelStart();
}
}  // namespace

GameManager* LevelIntro::Manager() const { return gameObject().GetComponent<GameManager>(); }

void LevelIntro::PlayLevelAnimation() {
    GameManager* gm = Manager();
    if (!gm || !gm->levelObject) return;
    if (gm->currentLevelData && gm->currentLevelData->isLayerAnim)
        LayerAnimation();
    else
        PiecesAnimation();
    // The controller's wait runs on this object, so it ends with this component.
    gm->ActionAfterDelay(kHardCheckDelay, [this] { ShowhardLevelLabel(); });
}

void LevelIntro::LayerAnimation() {
    GameManager* gm = Manager();
    if (!gm || !gm->levelObject) return;
    int i = 0;
    for (const auto& layer : gm->levelObject->children())
        PopIn(layer.get(), kFirstDelay + kLayerStep * static_cast<float>(i++));
    gm->ActionAfterDelay(0.4f, PlayStartSound);
}

void LevelIntro::PiecesAnimation() {
    GameManager* gm = Manager();
    if (!gm || !gm->levelObject) return;
    int i = 0;
    for (const auto& layer : gm->levelObject->children()) {
        const float delay = kFirstDelay + kLayerStep * static_cast<float>(i++);
        for (const auto& piece : layer->children()) PopIn(piece.get(), delay);
    }
    gm->ActionAfterDelay(0.7f, PlayStartSound);
}

bool LevelIntro::introPlaying() const {
    const GameManager* gm = Manager();
    if (!gm || !gm->levelObject) return false;
    for (const auto& layer : gm->levelObject->children()) {
        if (eng::Tweens::IsTweening(layer.get())) return true;
        for (const auto& piece : layer->children())
            if (eng::Tweens::IsTweening(piece.get())) return true;
    }
    return false;
}

void LevelIntro::OnStartAnimation() {
    // From the fourth level on the booster bar waits hidden for the reward check to pop it in.
    GameManager* gm = Manager();
    if (gm && ScrewGlobalValues::currLevel() >= 3 && gm->perkAnimator)
        gm->perkAnimator->transform().SetLocalScale(eng::Vec3{0, 0, 0});
}

}  // namespace screwsort::scene
