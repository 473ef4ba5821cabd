// GameManager: creation, level start, building the level, the boxes, the bar and the first box.
#include "screwsort/GameManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Tweens.h"
#include "engine/media/physics/PhysicsSystem.h"
#include "engine/media/physics/Rigidbody2D.h"
#include "engine/media/render/Camera.h"
#include "screwsort/rules/LevelChoice.h"
#include "screwsort/LevelBuilder.h"
#include "screwsort/LevelBundleStore.h"
#include "screwsort/LevelDataComponent.h"
#include "screwsort/LevelIntro.h"
#include "screwsort/PlateSwing.h"
#include "screwsort/Screw.h"
#include "screwsort/ScrewMotion.h"
#include "screwsort/ScrewGlobalValues.h"
#include "screwsort/ScrewSoundManager.h"
#include "screwsort/SlotContainer.h"
#include "screwsort/TorvixArt.h"
#include "screwsort/UIManager.h"
#include "screwsort/WaitingBar.h"

namespace screwsort::scene {

// Brings one level up, from opening the bundle to the first box's arrival. Awake opens the bundle
// and sets the collision rules; Start measures the screen and calls StartLevel, which loads and
// builds a template through SpawnLevel and Initialize. The boxes and the bar are made as
// components first, and the rules' LevelState is then built from them, so an index in `state` is
// also an index into allBoxes. A failed load leaves levelObject empty, and StartLevel then shows
// the error instead of the level.
eng::Ref<GameManager> GameManager::_instance;

namespace {
// The app's seeded random source, for the rules' template choice.
class EngineRandom final : public IRandomRange {
public:
    int Range(int minInclusive, int maxExclusive) override {
        return eng::Random::Range(minInclusive, maxExclusive);
    }
};
// Small boards are shown at full size, large ones shrink to fit between the bar and the bottom.
float BoardScale(const LevelTemplate& level) {
    double w = 0, h = 0;
    for (const LayerDef& layer : level.layers)
        for (const PlateDef& plate : layer.plates)
            for (const geom::Vec2& p : plate.outline) {
                // The size is twice the largest distance from the origin, because the board is
                // scaled around its centre. Outlines running from x = -1 to 3 therefore count as 6
                // wide, not 4. A level without plates keeps scale 1.
                w = std::max(w, std::abs(p.x) * 2);
                h = std::max(h, std::abs(p.y) * 2);
            }
    float scale = 1.0f;
    if (w > 0) scale = std::min(scale, art::kBoardWidth / static_cast<float>(w));
    if (h > 0) scale = std::min(scale, art::kBoardHeight / static_cast<float>(h));
    return scale;
}
}  // namespace

void GameManager::Awake() {
    _instance = this;
    intro = gameObject().GetComponent<LevelIntro>();
    // Added when the scene has none, so the forwarding methods at the end have something to call.
    if (!intro) intro = gameObject().AddComponent<LevelIntro>();
    BundleOpen open = LevelBundleStore::ReleaseAllAndOpen();
    Bundle = open.bundle;
    // A failed open is only remembered here; SpawnLevel copies it to loadError when it finds no
    // bundle.
    bundleError = open.error;
    // Plates and screws of every layer pass through each other: a freed plate swings and falls
    // without pushing the others. Layer 0 (the strip that hides fallen plates) still meets them.
    eng::PhysicsSystem& physics = eng::PhysicsSystem::Install(engine());
    // Starting b at a covers each pair once and includes a layer with itself, so plates of the
    // same layer pass through each other too.
    for (int a = 1; a < eng::kLayerCount; ++a)
        for (int b = a; b < eng::kLayerCount; ++b) physics.IgnoreLayerCollision(a, b, true);
}

void GameManager::OnDestroy() {
    // Clears the pointer only while it still names this object; a newer manager that has already
    // taken over in its Awake must not be wiped out.
    if (_instance.Get() == this) _instance = nullptr;
}

void GameManager::Start() {
    // Must come before StartLevel: CreateBoxes parks the boxes at -2 * screenSize.x, and the UI is
    // aligned with the same x.
    if (eng::Camera* cam = eng::Camera::main(&engine()))
        screenSize = cam->ScreenToWorldPoint(eng::Vec2{1080, 0});
    eng::Time::SetTimeScale(1);
    if (ScrewSoundManager* sounds = ScrewSoundManager::instance()) {
        sounds->ChangeCoinSoundClip(sounds->coins10);
        sounds->ChangeBGMusicToNormal();
    }
    ScrewGlobalValues::GameManagerToGlobalValues(color);
    StartLevel();
    MoveLines();
}

void GameManager::StartLevel() {
    state.SetConveyor(BoxState::NotMoving);
    SpawnLevel();
    // SpawnLevel reports failure only by leaving levelObject unset. Returning here also leaves
    // levelReady_ false and skips the level-start event and animation.
    if (!levelObject) {
        ShowLoadError();
        return;
    }
    if (UIManager* ui = UIManager::instance()) ui->DisplayLevelUI(SumOfBoxSlots(currentLevelData->boxData));
    if (UIManager* ui = UIManager::instance()) ui->AlignUIWithSprite(screenSize.x);
    OnLevelStartLogEvent();
    OnStartAnimation();
    levelReady_ = true;
}

void GameManager::SpawnLevel() {
    EngineRandom random;
    // Set before anything can fail, so ShowLoadError can name the template in the log.
    levelName = rules::TemplateNameForLevel(ScrewGlobalValues::currLevel(), random);
    if (!Bundle) {
        loadError = bundleError;
        return;
    }
    TemplateLoad load = Bundle->Load(levelName);
    if (!load.ok()) {
        loadError = load.error;
        return;
    }
    eng::GameObject* level =
        BuildLevel(engine(), *load.level, {transform().position(), BoardScale(*load.level)});
    // Both references must be set before Initialize, which reads the box list and the bar's slot
    // count from currentLevelData.
    levelObject = level;
    currentLevelData = level->GetComponent<LevelData>();
    Initialize();
}

void GameManager::ShowLoadError() {
    eng::Log::Error("Torvix: level \"" + levelName + "\" could not be loaded: " + loadError);
    canInteract = false;
    // The player gets a plain sentence; the log keeps the reason.
    const std::string detail =
        Bundle ? "Level " + std::to_string(ScrewGlobalValues::currLevel() + 1) +
                     " is missing or damaged. Try again, or go on to the next level."
               : "The level pack is missing or damaged. Reinstalling the game restores it.";
    // The flag tells a single bad level, with others to go on to, from a pack that did not open at
    // all.
    if (UIManager* ui = UIManager::instance()) ui->ShowLoadError(detail, Bundle != nullptr);
}

void GameManager::Initialize() {
    // The order matters: BuildState reads the boxes and the bar made just before it, and
    // SetStartBox needs both allBoxes and the new state. Calling BuildState earlier would give
    // rules without boxes or slots.
    CreateBoxes();
    CreateWaitingBar();
    BuildState();
    SetStartBox();
    PlayLevelAnimation();
}

void GameManager::CreateBoxes() {
    const auto& data = currentLevelData->boxData;
    const float y = boxParent ? boxParent->transform().position().y : 0.0f;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const std::size_t capacity = data[i].busSlots.size();
        // Templates are indexed by capacity - 2, so with three templates capacities 2 to 4 are
        // accepted and 5 is skipped. The test for less than 2 has to come first, because the
        // unsigned subtraction would wrap around.
        if (capacity < 2 || capacity - 2 >= boxes.size()) continue;  // the loader refuses such boxes
        eng::GameObject* go = engine().Instantiate(boxes[capacity - 2], boxParent.Get());
        if (!go) continue;
        go->transform().SetPosition({-2 * screenSize.x, y, 0});
        go->name = "Box " + std::to_string(i);
        Box* box = go->GetComponent<Box>();
        if (!box) continue;
        // Counts the boxes actually made rather than using i, so a skipped entry leaves no gap. If
        // entry 1 is skipped, entry 2 is named "Box 2" but gets boxIndex 1, its place in allBoxes.
        box->boxIndex = static_cast<int>(allBoxes.size());
        allBoxes.push_back(box);
        box->colorname = data[i].busColor;
        box->capacity = static_cast<int>(capacity);
        box->slotTypes = data[i].busSlots;
        // Called once the colour, capacity and slot types are in place, and while the box is still
        // active.
        box->InitializeBox();
        go->SetActive(false);  // shown when the conveyor brings it forward
    }
}

void GameManager::BuildState() {
    // From the boxes and slots actually made, so a slot index means the same to both.
    std::vector<BoxData> made;
    for (const auto& box : allBoxes) {
        BoxData data{box->colorname, {}};
        for (const auto& slot : box->slots) data.busSlots.push_back(slot->slotType);
        made.push_back(std::move(data));
    }
    // Without a bar the rules get zero waiting slots.
    state = rules::LevelState(std::move(made), waitingBar ? static_cast<int>(waitingBar->slots.size()) : 0);
}

void GameManager::CreateWaitingBar() {
    eng::GameObject* parent = waitingBarParent.Get();
    eng::GameObject* go = engine().Instantiate(waitingbar, parent);
    if (!go) return;
    if (parent) go->transform().SetPosition(parent->transform().position());
    WaitingBar* bar = go->GetComponent<WaitingBar>();
    if (!bar) return;
    waitingBar = bar;
    bar->capacity = currentLevelData->slotsCountOfWaitingBar;
    bar->InitializeBox();
    // Points into the bar component's own vector, so it is valid only as long as that bar exists.
    waitingBarSlots = &bar->slots;
    // From the third level on the bar ends in a locked slot: one more place, to be bought.
    if (ScrewGlobalValues::currLevel() >= 2 && !extraSlotTemplate.empty()) {
        if (eng::GameObject* extra = engine().Instantiate(extraSlotTemplate, go)) {
            // startValue is read after InitializeBox and used as the local x of the locked slot.
            // The slot is kept in extraSlot, apart from the list behind waitingBarSlots.
            extra->transform().SetLocalPosition({bar->startValue, 0, 0});
            extraSlot = extra->GetComponent<Slot>();
            bar->FitTray();
        }
    }
    bar->AnimateSlots();
}

void GameManager::SetStartBox() {
    if (allBoxes.empty()) return;
    state.StartFirstBox();
    StartRoutine(FirstBoxArrives());
}

// Brings the first box to the centre and, if there is a second, moves it to one screenSize.x left
// of it as the next in line. Both moves take the same time, so waiting for the first is enough
// before the conveyor is marked as at rest. The list is not tested here; SetStartBox starts this
// only when it has at least one box.
eng::Routine GameManager::FirstBoxArrives() {
    const float seconds = kScrewMotion.conveyor.firstBoxSeconds;
    Box* first = allBoxes[0].Get();
    first->gameObject().SetActive(true);
    eng::Tween arrive = eng::Tweens::LocalMoveX(&first->gameObject(), 0.0f, seconds);
    if (allBoxes.size() > 1) {
        Box* second = allBoxes[1].Get();
        second->gameObject().SetActive(true);
        if (eng::Camera* cam = eng::Camera::main(&engine()))
            screenSize = cam->ScreenToWorldPoint(eng::Vec2{1080, 0});
        eng::Tweens::LocalMoveX(&second->gameObject(), -screenSize.x, seconds);
    }
    co_await arrive;
    state.SetConveyor(BoxState::NotMoving);
}

void GameManager::ChangeCurrentBoxIndex(int i) { state.MakeCurrent(i); }

eng::Vec3 GameManager::CurrentLevelScale() const {
    // Full size stands in until a level has been built.
    return levelObject ? levelObject->transform().localScale() : eng::Vec3{1, 1, 1};
}

void GameManager::DoKill(eng::GameObject* go) {
    if (go) eng::Tweens::Kill(go);
}

int GameManager::platesInMotion() const {
    if (!levelObject) return 0;
    int n = 0;
    const float bottom = -screenSize.y - 0.5f;
    for (eng::Rigidbody2D* rb : levelObject->GetComponentsInChildren<eng::Rigidbody2D>()) {
        if (rb->bodyType() != eng::RigidbodyType2D::Dynamic) continue;
        const PlateSwing* swing = rb->gameObject().GetComponent<PlateSwing>();
        // Hanging plates can be Dynamic as well, so the body type alone does not mean falling; a
        // plate still pinned is left out here. A Dynamic body without a PlateSwing counts as
        // falling.
        if (swing && swing->pinned()) continue;
        if (rb->transform().position().y > bottom) ++n;
    }
    return n;
}

std::vector<Box*> GameManager::CurrentBoxes() const {
    std::vector<Box*> out;
    // The rules hold indices into allBoxes, and this turns them into components. A box whose
    // reference is empty is dropped, so the result can be shorter than the rules' list and its
    // positions need not match.
    for (std::size_t i = 0; i < state.CurrentBoxes().size(); ++i)
        if (Box* b = allBoxes[static_cast<std::size_t>(state.CurrentBoxAt(static_cast<int>(i)))].Get())
            out.push_back(b);
    return out;
}

void GameManager::Inspect(eng::Inspector& in) const {
    in.Field("levelName", levelName);
    in.Field("loadError", loadError);
    in.Field("levelReady", levelReady_);
    in.Field("introPlaying", intro && intro->introPlaying());
    in.Enum("boxState", ToString(boxState()).data());
    in.Field("currentBoxIndex", currentBoxIndex());
    in.Field("boxCount", static_cast<int>(allBoxes.size()));
    in.Field("currentBoxCount", static_cast<int>(state.CurrentBoxes().size()));
    in.Field("currentScrewCount", currentScrewCount);
    in.Field("allScrews", static_cast<int>(allScrews.size()));
    in.Field("flyingScrews", flyingScrews());
    in.Field("platesInMotion", platesInMotion());
    in.Field("canInteract", canInteract);
    in.Field("isGameComplete", isGameComplete);
    in.Field("slotsCount", slotsCount);
    in.Field("screenSize", screenSize);
    in.Field("capTime", capTime);
    in.Field("jellyTime", jellyTime);
    in.Field("goTime", goTime);
    in.Field("comingTime", comingTime);
    in.Field("scaleFactor", scaleFactor);
    in.Field("screwRotationValue", screwRotationValue);
    in.Field("waitingSlots", waitingBarSlots ? static_cast<int>(waitingBarSlots->size()) : 0);
    InspectRewards(in);
}

// The intro's operations, carried out by the LevelIntro beside this component.
void GameManager::PlayLevelAnimation() {
    if (intro) intro->PlayLevelAnimation();
}
void GameManager::LayerAnimation() {
    if (intro) intro->LayerAnimation();
}
void GameManager::PiecesAnimation() {
    if (intro) intro->PiecesAnimation();
}
void GameManager::OnStartAnimation() {
    if (intro) intro->OnStartAnimation();
}
void GameManager::ShowhardLevelLabel() {
    if (intro) intro->ShowhardLevelLabel();
}
void GameManager::HardLevelAnim(std::function<void()> then) {
    // Without an intro nothing runs, `then` included.
    if (intro) intro->HardLevelAnim(std::move(then));
}
void GameManager::DisplYHideSkipLevel(eng::RectTransform* element, int index) {
    if (intro) intro->DisplYHideSkipLevel(element, index);
}
void GameManager::CheckForRewardAtStart() {
    if (intro) intro->CheckForRewardAtStart();
}
void GameManager::MoveLines() {
    if (intro) intro->MoveLines();
}
void GameManager::RePositionLines() {
    if (intro) intro->RePositionLines();
}

}  // namespace screwsort::scene
