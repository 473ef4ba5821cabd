// GameManager: placing a tapped screw, its flight, landing, full boxes, the conveyor, feeding
// from the waiting bar, the warning, the loss test, the win and the reload.
#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Tweens.h"
#include "engine/media/physics/Rigidbody2D.h"
#include "platform/Current.h"
#include "screwsort/rules/Picking.h"
#include "screwsort/GameManager.h"
#include "screwsort/ParticleBurst.h"
#include "screwsort/PlateSwing.h"
#include "screwsort/Screw.h"
#include "screwsort/ScrewMotion.h"
#include "screwsort/ScrewGlobalValues.h"
#include "screwsort/ScrewSoundManager.h"
#include "screwsort/ScrewTrail.h"
#include "screwsort/SlotContainer.h"
#include "screwsort/UIManager.h"
#include "screwsort/WaitingBar.h"

namespace screwsort::scene {

namespace {
// Turns a tap into a screw's flight and everything that follows from it. The rules object, state,
// picks the target first; the code here then fills the scene's slot, frees the plate and starts
// the flight. A landing in a box can lead through MoveBoxForward, CloseBox, OnJellyComplete and
// BoxLeaves to the win, or to a feed from the waiting bar that starts new flights. A landing in
// the bar leads to the warning and the loss test. Slots exist both in state and in the scene, so a
// change to one must be matched in the other.
constexpr float kReloadDelay = 2.5f;  // seconds: the claimed coins fly meanwhile
constexpr float kSameSpot = 1e-4f;    // local units: closer than this to a slot's centre is on it

// The action is taken by value so that the coroutine owns it during the wait; a reference could
// outlive the caller's object.
eng::Routine DelayThen(float delay, std::function<void()> action) {
    co_await eng::WaitSeconds{delay};
    if (action) action();
}

// Erasing a screw that is no longer in the list changes nothing, so OnLanded may repeat what
// SendToBoxSlot has already done.
void EraseScrew(std::vector<eng::Ref<Screw>>& list, Screw* screw) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [screw](const eng::Ref<Screw>& r) { return r.Get() == screw; }),
               list.end());
}
}  // namespace

void GameManager::TryToMoveScrew(Screw* screw) {
    if (!screw) return;
    // Listeners run before the placement is known, so a tap that ends in Nowhere still counts for
    // them, for example in Level1Screw.
    OnScrewtap.Invoke();
    // The one choice for a tap: a still box of its colour and kind, else the waiting bar.
    const rules::TapEvent placed = state.Tap(ScrewState(screw));
    switch (placed.kind) {
        case rules::TapEvent::Kind::IntoBox:
            SendToBoxSlot(screw, placed.box);
            return;
        case rules::TapEvent::Kind::IntoWaitingBar:
            SendToWaitingSlot(screw, placed.waitingSlot);
            return;
        case rules::TapEvent::Kind::Nowhere:
            // Both full: the screw stays on its plate and the level goes on.
            eng::Log::Info("No room for the screw: it stays");
            return;
    }
}

// Asks state for a box slot only, without the waiting bar as a fallback and without raising
// OnScrewtap. On false no flight starts and the scene is as it was.
bool GameManager::TryToGoInBox(Screw* screw) {
    const auto choice = state.SendToBox(ScrewState(screw));
    if (!choice) return false;
    SendToBoxSlot(screw, *choice);
    return true;
}

bool GameManager::TryToGoInWaitingBar(Screw* screw) {
    const auto index = state.SendToWaitingBar(ScrewState(screw));
    if (!index) return false;
    SendToWaitingSlot(screw, *index);
    return true;
}

// Gives the rules plain values instead of the scene object. They know the screw by its screwId
// afterwards, which is what OnLanded hands back to state.Land.
rules::ScrewInSlot GameManager::ScrewState(const Screw* screw) const {
    return {screw->screwId, screw->binderColor, screw->binderType, false};
}

// Expects that state has already assigned the slot. choice.box is a place among the current boxes,
// not an index into allBoxes, so state.CurrentBoxAt has to translate it first.
void GameManager::SendToBoxSlot(Screw* screw, rules::BoxSlotChoice choice) {
    Box* box = allBoxes[static_cast<std::size_t>(state.CurrentBoxAt(choice.box))].Get();
    Slot* slot = box->slots[static_cast<std::size_t>(choice.slot)].Get();
    if (ScrewSoundManager* sounds = ScrewSoundManager::instance()) sounds->OnCLickScrew();
    // The slot holds its screw from take-off, not from landing. flyingScrews depends on this: it
    // looks for slots whose screw has not landed yet.
    slot->screw = screw;
    EraseScrew(allScrews, screw);
    DisableScrewCollider(screw);
    // Must come before the flight, because it detaches the screw from its plate; a screw still
    // parented there would be carried along when the plate swings or falls.
    AddRigidBody(screw);
    MoveTowardsDestination(screw, slot->transform().position(), slot, false);
}

// Unlike a box move, this leaves the screw in allScrews, since it still has to reach a box. The
// final true makes the landing run the warning and the loss test.
void GameManager::SendToWaitingSlot(Screw* screw, int index) {
    Slot* slot = waitingBar->slots[static_cast<std::size_t>(index)].Get();
    slot->screw = screw;
    DisableScrewCollider(screw);
    AddRigidBody(screw);
    MoveTowardsDestination(screw, slot->transform().position(), slot, true);
}

// Empties the slot in the scene and in state together. An index outside the bar, or a missing bar,
// changes neither.
void GameManager::FreeWaitingSlot(int index) {
    if (!waitingBar || index < 0 || index >= static_cast<int>(waitingBar->slots.size())) return;
    if (Slot* slot = waitingBar->slots[static_cast<std::size_t>(index)].Get()) slot->screw = nullptr;
    state.FreeWaitingSlot(index);
}

void GameManager::MoveTowardsDestination(Screw* screw, eng::Vec3 destination, Slot* slot,
                                         bool canCheckLevelFail) {
    // The destination is held in the slot's frame, so the screw still ends on it when the box or
    // the bar moves during the flight.
    eng::Vec3 target = slot->transform().InverseTransformPoint(destination);
    // Converting the slot's own world position back to local can leave a rounding rest: 0.00003 is
    // below 0.0001 and becomes 0, while 0.2 is kept.
    for (float* c : {&target.x, &target.y, &target.z})
        if (std::abs(*c) < kSameSpot) *c = 0;  // the slot's own position is exactly its centre
    // The callback runs when the flight ends, and by then the manager, screw or slot may be gone.
    // It therefore holds Refs and does nothing if one of them is empty.
    eng::Ref<GameManager> self(this);
    eng::Ref<Screw> screwRef(screw);
    eng::Ref<Slot> slotRef(slot);
    screw->FlyTo(slot, target, !canCheckLevelFail, screwRotationValue,
                 [self, screwRef, slotRef, canCheckLevelFail] {
                     if (self && screwRef && slotRef)
                         self->OnLanded(screwRef.Get(), slotRef.Get(), canCheckLevelFail);
                 });
}

void GameManager::OnLanded(Screw* screw, Slot* slot, bool canCheckLevelFail) {
    (void)slot;
    // Comes first because the full-box check, the warning and the loss test below all ask state,
    // which must know of the landing by then.
    state.Land(screw->screwId);
    if (!canCheckLevelFail) {
        EraseScrew(allScrews, screw);
        // Only resting boxes are checked, so a landing while the conveyor runs does not start a
        // second departure.
        if (boxState() == BoxState::NotMoving) StartRoutine(MoveBoxForward());
        return;
    }
    WarnUser();
    LossTest();
}

// Asks state whether the current boxes are full, plays the particles it names and, if they may
// leave, starts the closing. The particles and the departure are separate answers, so a box can
// celebrate without leaving yet.
eng::Routine GameManager::MoveBoxForward() {
    const std::vector<Box*> boxes = CurrentBoxes();
    const rules::BoxFullCheck check = state.CheckBoxFull();
    if (check.firstParticle && boxes[0]->completeParicle) boxes[0]->completeParicle->Play();
    if (check.secondParticle && boxes.size() > 1 && boxes[1]->completeParicle)
        boxes[1]->completeParicle->Play();
    if (check.leave) {
        if (ScrewSoundManager* sounds = ScrewSoundManager::instance()) sounds->OnBoxComplete();
        state.StartLeaving(check.dual);
        // In a dual departure both boxes close side by side, but only the first gets isFirst. It
        // alone goes on to OnJellyComplete, so the count and the conveyor advance once, not twice.
        JellyAnimation(boxes[0], true, check.dual);
        if (check.dual) JellyAnimation(boxes[1], false, true);
    }
    co_await eng::WaitSeconds{0.01f};
}

void GameManager::JellyAnimation(Box* box, bool isFirst, bool isDual) {
    if (box) StartRoutine(CloseBox(eng::Ref<Box>(box), isFirst, isDual));
}

// Waits for each tween in turn: capTime for the lid, then jellyTime down and jellyTime up. The box
// is tested again after each wait, as it may have been destroyed meanwhile. A box without a cap
// starts with the squash.
eng::Routine GameManager::CloseBox(eng::Ref<Box> box, bool isFirst, bool isDual) {
    // The lid drops on, the box squashes and stretches back.
    if (eng::GameObject* cap = box->cap.Get()) {
        cap->SetActive(true);
        eng::Tween lid = eng::Tweens::Move(cap, box->transform().position(), capTime);
        co_await lid;
        if (!box) co_return;
    }
    // The last entry of allBoxes is the level's final box, so the confetti starts at its closing,
    // before it has driven off.
    if (!allBoxes.empty() && allBoxes.back() == box)
        if (UIManager* ui = UIManager::instance(); ui && ui->confatti) ui->confatti->SetActive(true);
    eng::GameObject* g = &box->gameObject();
    // The height is read before the squash so that the stretch returns to exactly that value: with
    // y at 1 and scaleFactor at 0.1 the box goes to 0.9 and back to 1.
    const float y = g->transform().localScale().y;
    eng::Tween squash = eng::Tweens::ScaleY(g, y - scaleFactor, jellyTime).SetEase(eng::Ease::Linear);
    co_await squash;
    if (!box) co_return;
    eng::Tween stretch = eng::Tweens::ScaleY(&box->gameObject(), y, jellyTime).SetEase(eng::Ease::Linear);
    co_await stretch;
    if (!isFirst) co_return;
    // Adds the capacity of the current boxes, so two boxes of 3 raise the count by 6. It has to
    // happen before BoxLeaves changes the current index, or the incoming box would be counted
    // instead.
    for (Box* cb : CurrentBoxes()) currentScrewCount += cb->capacity;
    if (UIManager* ui = UIManager::instance()) ui->DisplayScrewBar(currentScrewCount);
    OnJellyComplete(isDual);
}

// Starts the incoming and outgoing boxes together. The plan is made once, while the old index
// still holds, and is handed to BoxLeaves, which applies it after the first box has driven off.
void GameManager::OnJellyComplete(bool dual) {
    const int count = static_cast<int>(allBoxes.size());
    const rules::ConveyorAdvance advance = state.PlanAdvance(dual);
    const int current = state.CurrentBoxIndex();
    const float sx = screenSize.x;
    auto boxAt = [this](int i) { return allBoxes[static_cast<std::size_t>(i)].Get(); };
    // A negative index means that there is no box for that place. The centre box slides to local x
    // 0, the one on deck waits at -sx.
    if (advance.centreIndex >= 0) {
        Box* next = boxAt(advance.centreIndex);
        next->gameObject().SetActive(true);
        eng::Tweens::LocalMoveX(&next->gameObject(), 0.0f, comingTime).SetEase(eng::Ease::OutBack);
    }
    if (advance.deckIndex >= 0) {
        Box* deck = boxAt(advance.deckIndex);
        deck->gameObject().SetActive(true);
        eng::Tweens::LocalMoveX(&deck->gameObject(), -sx, kScrewMotion.conveyor.deckSeconds);
    }
    // The second box is the one after the current: with current at 4 and 6 boxes it is 5, still in
    // range; with 5 boxes the test fails and nothing is started.
    if (dual && current + 1 < count)
        StartRoutine(SecondBoxLeaves(eng::Ref<Box>(boxAt(current + 1)), current + 1));
    StartRoutine(BoxLeaves(eng::Ref<Box>(boxAt(current)), advance));
}

// Gets its index as a value because BoxLeaves may have moved the current index on before this
// tween ends.
eng::Routine GameManager::SecondBoxLeaves(eng::Ref<Box> second, int boxIndex) {
    eng::Tween away =
        eng::Tweens::LocalMoveX(&second->gameObject(), 2 * screenSize.x, kScrewMotion.conveyor.deckSeconds);
    co_await away;
    state.RemoveSecondBox(boxIndex);
    if (second) second->gameObject().SetActive(false);
}

eng::Routine GameManager::BoxLeaves(eng::Ref<Box> leaving, rules::ConveyorAdvance advance) {
    eng::Tween away = eng::Tweens::LocalMoveX(&leaving->gameObject(), 2 * screenSize.x, goTime);
    co_await away;
    if (leaving) leaving->gameObject().SetActive(false);  // off screen for good
    // A win ends the chain here: the index stays, nothing is fed, and isGameComplete keeps
    // OnLevelComplete from running twice.
    if (advance.levelWon) {
        if (!isGameComplete) OnLevelComplete();
        co_return;
    }
    // The order matters: the new index comes first, then the boxes count as stopped, and only then
    // is the bar fed, because SendToBoxSlot finds its box through the current index.
    ChangeCurrentBoxIndex(advance.nextCurrentBoxIndex);
    state.BoxesStopped();
    MoveWaitingBarScrewToBox();
}

// Carries out the moves that state has already decided on; the slots are not searched again here.
void GameManager::MoveWaitingBarScrewToBox() {
    if (!waitingBar) return;
    for (const rules::FeedMove& move : state.FeedFromWaitingBar(false)) {
        Slot* from = waitingBar->slots[static_cast<std::size_t>(move.waitingSlot)].Get();
        Screw* screw = from->screw.Get();
        // Cleared before the new flight so that the screw is never held by two slots, which would
        // make flyingScrews count it twice.
        from->screw = nullptr;
        if (screw) SendToBoxSlot(screw, {move.box, move.slot});
        WarnUser();
    }
}

// Clears every icon first and then shows at most one, on the last slot, so it can be called after
// any change to the bar.
void GameManager::WarnUser() {
    if (!waitingBar) return;
    for (const auto& ref : waitingBar->slots)
        if (ref && ref->warning) ref->warning->SetActive(false);
    canReturn = false;
    if (!state.FullBarWarning() || waitingBar->slots.empty()) return;
    // This is the index of the last slot, not the number of slots: a bar of 5 gives 4.
    slotsCount = static_cast<int>(waitingBar->slots.size()) - 1;
    Slot* last = waitingBar->slots.back().Get();
    if (!last || !last->warning) return;
    eng::GameObject* icon = last->warning.Get();
    icon->SetActive(true);
    icon->transform().SetLocalScale(eng::Vec3{0, 0, 1});
    eng::Tweens::Scale(icon, eng::Vec3{1, 1, 1}, kScrewMotion.conveyor.warningSeconds)
        .SetEase(eng::Ease::OutBack);
}

// The offer to buy slots and the loss are separate answers, so the offer can be unlocked without
// the level being lost.
void GameManager::LossTest() {
    if (!waitingBar) return;
    const rules::LossVerdict verdict = state.TestLoss();
    if (verdict.canShowBuySlots)
        if (UIManager* ui = UIManager::instance()) ui->canShowBuySlots = true;
    if (verdict.result == rules::LossResult::Lost) OnLevelFailed();
}

// canInteract doubles as the guard: it turns false on the first loss, so further landings neither
// log nor open the fail screen again.
void GameManager::OnLevelFailed() {
    if (!canInteract) return;  // already lost
    if (waitingBar) waitingBar->AnimateSlotOnLevelfail();
    canInteract = false;
    OnLevelFailLogEvent();
    if (UIManager* ui = UIManager::instance()) ui->LevelFailComplete(false);
}

void GameManager::OnLevelComplete() {
    isGameComplete = true;
    UIManager* ui = UIManager::instance();
    if (ui && ui->confatti) ui->confatti->SetActive(true);
    if (waitingBar)
        eng::Tweens::Scale(&waitingBar->gameObject(), eng::Vec3{0, 0, 1},
                           kScrewMotion.conveyor.barShrinkSeconds)
            .SetEase(eng::Ease::InBack);
    if (ui && ui->totalScrewText) ui->totalScrewText->text = std::to_string(currentScrewCount);
    // Paid before the test for a UIManager, so the reward does not depend on a result screen.
    CoinsReward();
    OnLevelCompleteLogEvent();
    if (!ui) return;
    // The level number moves on only when the result screen opens. The listener is added before
    // LevelFailComplete so that it cannot miss that event.
    ui->CompleteScreenOpens.AddListener([] { ScrewGlobalValues::progress().AdvanceLevel(); }, this);
    ui->LevelFailComplete(true);
}

void GameManager::ReloadGame() {
    // Levels count from 0, so 1 is the second level; a reload with that number shows no ad.
    if (ScrewGlobalValues::currLevel() != 1)
        if (platform::Services* services = platform::CurrentServices(); services && services->ads)
            services->ads->ShowInterstitial();
    engine().LoadScene(engine().activeSceneName());
}

void GameManager::ReloadGameScene() {
    ActionAfterDelay(kReloadDelay, [this] { OnCliamSceneChange(); });
}

void GameManager::OnCliamSceneChange() { ReloadGame(); }

void GameManager::ActionAfterDelay(float delay, std::function<void()> action) {
    StartRoutine(DelayThen(delay, std::move(action)));
}

void GameManager::AddWaitingSlotPerk() {
    if (!waitingBar || slotsToSpawn.size() <= 2) return;
    const std::size_t before = waitingBar->slots.size();
    waitingBar->AddSlot(slotsToSpawn[2]);
    // state gets a slot only if the bar really grew: 5 to 6 adds one, 5 to 5 adds none. Otherwise
    // state could name a slot that the scene does not have.
    if (waitingBar->slots.size() > before) state.AddWaitingSlot();
}

void GameManager::LoadNextLevel() {
    ScrewGlobalValues::progress().AdvanceLevel();
    engine().LoadScene(engine().activeSceneName());
}

void GameManager::DisableScrewCollider(Screw* screw) {
    for (const auto& c : screw->collider2d)
        if (c) c->SetEnabled(false);
}

// Detaches the screw first so that it is missing from the count of those left on the plate.
// PlateHoldAfterRemoval turns that count into a plate that stays fixed, swings on its last screw
// or comes loose.
void GameManager::AddRigidBody(Screw* screw) {
    eng::GameObject* holder = screw->nutParent.Get();
    if (screw->gameObject().parent()) screw->gameObject().SetParent(nullptr, true);
    if (!holder) return;
    std::vector<Screw*> left;
    for (const auto& child : holder->children())
        if (Screw* s = child->GetComponent<Screw>()) left.push_back(s);
    const rules::PlateHold hold = rules::PlateHoldAfterRemoval(static_cast<int>(left.size()));
    if (hold == rules::PlateHold::Fixed) return;
    Screw* last = hold == rules::PlateHold::Swinging ? left.front() : nullptr;
    if (last && last->collider2d.size() > 1 && last->collider2d[1]) last->collider2d[1]->SetEnabled(true);
    eng::GameObject* plateRoot = holder->parent();
    if (!plateRoot || plateRoot->childCount() == 0) return;
    eng::GameObject* body = plateRoot->GetChild(0);
    auto* rb = body->GetComponent<eng::Rigidbody2D>();
    // A body from an earlier removal is reused with its own mass and drag; only a newly added one
    // gets the values below.
    if (rb) {
        rb->SetSimulated(true);
        rb->SetBodyType(eng::RigidbodyType2D::Dynamic);
    } else {
        rb = body->AddComponent<eng::Rigidbody2D>();
        rb->SetMass(2);
        rb->SetAngularDrag(0);
    }
    // The nudge applies only to a plate almost at rest: a spin of 0.3 is replaced by 25 either
    // way, while a spin of 12 is kept.
    if (last) {
        auto* swing = body->GetComponent<PlateSwing>();
        if (!swing) swing = body->AddComponent<PlateSwing>();
        swing->PinTo(last);
        // A plate balanced right above its last screw would stand still; a nudge lets it swing.
        if (std::abs(rb->angularVelocity()) < 1.0f)
            rb->SetAngularVelocity(eng::Random::Range(0, 2) == 0 ? -25.0f : 25.0f);
    }
}

// Counts the slots of all boxes and of the bar that hold a screw which has not landed: two flights
// to boxes and one to the bar give 3.
int GameManager::flyingScrews() const {
    int n = 0;
    auto count = [&n](const SlotContainer* c) {
        if (!c) return;
        for (const auto& s : c->slots)
            if (s && s->screw && !s->screw->Landed()) ++n;
    };
    for (const auto& b : allBoxes) count(b.Get());
    count(waitingBar.Get());
    return n;
}

}  // namespace screwsort::scene
