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
#include "screwsort/rules/Conveyor.h"
#include "screwsort/rules/LossTest.h"
#include "screwsort/rules/Picking.h"
#include "screwsort/rules/SlotChoice.h"
#include "screwsort/GameManager.h"
#include "screwsort/ParticleBurst.h"
#include "screwsort/PlateSwing.h"
#include "screwsort/Screw.h"
#include "screwsort/ScrewGlobalValues.h"
#include "screwsort/ScrewSoundManager.h"
#include "screwsort/ScrewTrail.h"
#include "screwsort/SlotContainer.h"
#include "screwsort/UIManager.h"
#include "screwsort/WaitingBar.h"

namespace screwsort::scene {

namespace {
eng::Routine DelayThen(float delay, std::function<void()> action) {
    co_await eng::WaitSeconds{delay};
    if (action) action();
}

void EraseScrew(std::vector<eng::Ref<Screw>>& list, Screw* screw) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [screw](const eng::Ref<Screw>& r) { return r.Get() == screw; }),
               list.end());
}

// Sorting of a screw that rests in a slot: above the slot art, below a box's lid.
constexpr int kRestingScrewOrder = 10;
constexpr int kFlyingScrewOrder = 100;
}  // namespace

void GameManager::TryToMoveScrew(Screw* screw) {
    if (!screw) return;
    OnScrewtap.Invoke();
    if (TryToGoInBox(screw)) return;
    if (TryToGoInWaitingBar(screw)) return;
    eng::Log::Info("Level Fail");
}

bool GameManager::TryToGoInBox(Screw* screw) {
    const std::vector<Box*> boxes = CurrentBoxes();
    std::vector<rules::BoxContents> contents;
    for (Box* b : boxes) contents.push_back(b->Contents());
    const auto choice = rules::ChooseBoxSlot(contents, boxState, screw->binderColor, screw->binderType);
    if (!choice) return false;
    Slot* slot =
        boxes[static_cast<std::size_t>(choice->box)]->slots[static_cast<std::size_t>(choice->slot)].Get();
    if (!slot) return false;
    if (ScrewSoundManager* sounds = ScrewSoundManager::instance()) sounds->OnCLickScrew();
    slot->screw = screw;
    EraseScrew(allScrews, screw);
    DisableScrewCollider(screw);
    AddRigidBody(screw);
    MoveTowardsDestination(screw, slot->transform().position(), slot, false);
    return true;
}

bool GameManager::TryToGoInWaitingBar(Screw* screw) {
    if (!waitingBar) return false;
    const auto index = rules::ChooseWaitingSlot(waitingBar->States());
    if (!index) return false;
    Slot* slot = waitingBar->slots[static_cast<std::size_t>(*index)].Get();
    slot->screw = screw;
    DisableScrewCollider(screw);
    AddRigidBody(screw);
    MoveTowardsDestination(screw, slot->transform().position(), slot, true);
    return true;
}

void GameManager::MoveTowardsDestination(Screw* screw, eng::Vec3 destination, Slot* slot,
                                         bool canCheckLevelFail) {
    (void)destination;  // the flight ends at the slot's centre, wherever the slot has moved by then
    eng::GameObject* go = &screw->gameObject();
    eng::GameObject* rod = screw->rodTrans.Get();
    eng::GameObject* spinner =
        screw->screwSpriteRenderer ? &screw->screwSpriteRenderer->gameObject() : nullptr;
    eng::Tweens::Kill(go);
    if (rod) eng::Tweens::Kill(rod);
    if (spinner) eng::Tweens::Kill(spinner);
    if (screw->trailRenderer) screw->trailRenderer->SetEmitting(true);
    if (!canCheckLevelFail && screw->otherSprites.size() > 1 && screw->otherSprites[1])
        screw->otherSprites[1]->gameObject().SetActive(true);
    screw->SetSorting("Effects", kFlyingScrewOrder);
    go->SetParent(&slot->gameObject(), true);

    eng::Ref<GameManager> self(this);
    eng::Ref<Screw> screwRef(screw);
    eng::Ref<Slot> slotRef(slot);
    const float rotation = screwRotationValue;
    // Stage 1: rise and spin.
    if (rod) eng::Tweens::ScaleY(rod, rod->transform().localScale().y + 0.85f, 0.1f);
    eng::Tweens::MoveY(go, go->transform().position().y + 0.8f, 0.1f);
    eng::Tween spin = spinner ? eng::Tweens::RotateAdd(spinner, {0, 0, 540}, 0.1f, eng::TweenSpace::Self)
                              : eng::Tweens::Value(0, 1, 0.1f, [](float) {}).SetTarget(go);
    spin.OnComplete([self, screwRef, slotRef, canCheckLevelFail, rotation] {
        Screw* s = screwRef.Get();
        if (!s || !slotRef) return;
        eng::GameObject* g = &s->gameObject();
        // Stage 2: grow to the slot's size and move above it.
        eng::Tweens::Scale(g, eng::Vec3{1, 1, 1}, 0.7f);
        eng::Tweens::LocalMove(g, {0, 0.7f, 0}, 0.2f)
            .OnComplete([self, screwRef, slotRef, canCheckLevelFail, rotation] {
                Screw* s2 = screwRef.Get();
                Slot* sl = slotRef.Get();
                if (!s2 || !sl) return;
                eng::GameObject* g2 = &s2->gameObject();
                // Stage 3: screw down into the slot.
                if (s2->trailRenderer) s2->trailRenderer->SetEmitting(false);
                s2->SetSorting(sl->bg ? sl->bg->sortingLayerName : "Boxes",
                               (sl->bg ? sl->bg->sortingOrder : 0) + kRestingScrewOrder);
                if (s2->screwSpriteRenderer)
                    eng::Tweens::RotateAdd(&s2->screwSpriteRenderer->gameObject(), {0, 0, rotation}, 0.4f,
                                           eng::TweenSpace::World);
                if (s2->rodTrans) eng::Tweens::ScaleY(s2->rodTrans.Get(), 0.4f, 0.29f);
                if (sl->slotType == BinderType::StartHead && sl->starLogo) {
                    eng::GameObject* star = &sl->starLogo->gameObject();
                    const eng::Vec3 sc = star->transform().localScale();
                    eng::Tweens::Scale(star, eng::Vec3{sc.x - 0.1f, sc.y - 0.1f, sc.z}, 0.45f);
                }
                eng::Tweens::LocalMove(g2, {0, 0, 0}, 0.4f)
                    .OnComplete([self, screwRef, slotRef, canCheckLevelFail] {
                        if (self && screwRef && slotRef)
                            self->OnLanded(screwRef.Get(), slotRef.Get(), canCheckLevelFail);
                    });
            });
    });
}

void GameManager::OnLanded(Screw* screw, Slot* slot, bool canCheckLevelFail) {
    (void)slot;
    if (!canCheckLevelFail) {
        EraseScrew(allScrews, screw);
        if (boxState == BoxState::NotMoving) StartRoutine(MoveBoxForward());
        return;
    }
    WarnUser();
    LossTest();
}

eng::Routine GameManager::MoveBoxForward() {
    const std::vector<Box*> boxes = CurrentBoxes();
    std::vector<rules::BoxContents> contents;
    for (Box* b : boxes) contents.push_back(b->Contents());
    const UIManager* ui = UIManager::instance();
    const rules::BoxFullCheck check = rules::CheckBoxFull(contents, ui ? ui->canBoxComplete : true);
    if (check.firstParticle && boxes[0]->completeParicle) boxes[0]->completeParicle->Play();
    if (check.secondParticle && boxes.size() > 1 && boxes[1]->completeParicle)
        boxes[1]->completeParicle->Play();
    if (check.leave) {
        if (ScrewSoundManager* sounds = ScrewSoundManager::instance()) sounds->OnBoxComplete();
        boxState = BoxState::Moving;
        dualLeaving_ = check.dual;
        JellyAnimation(boxes[0], true, check.dual);
        if (check.dual) JellyAnimation(boxes[1], false, true);
    }
    co_await eng::WaitSeconds{0.01f};
}

void GameManager::JellyAnimation(Box* box, bool isFirst, bool isDual) {
    eng::Ref<GameManager> self(this);
    eng::Ref<Box> boxRef(box);
    eng::GameObject* cap = box->cap.Get();
    auto squash = [self, boxRef, isFirst, isDual] {
        GameManager* gm = self.Get();
        Box* b = boxRef.Get();
        if (!gm || !b) return;
        if (!gm->allBoxes.empty() && gm->allBoxes.back().Get() == b)
            if (UIManager* ui = UIManager::instance(); ui && ui->confatti) ui->confatti->SetActive(true);
        eng::GameObject* g = &b->gameObject();
        const float y = g->transform().localScale().y;
        eng::Tweens::ScaleY(g, y - gm->scaleFactor, gm->jellyTime)
            .SetEase(eng::Ease::Linear)
            .OnComplete([self, boxRef, y, isFirst, isDual] {
                GameManager* gm2 = self.Get();
                if (!gm2 || !boxRef) return;
                eng::Tweens::ScaleY(&boxRef->gameObject(), y, gm2->jellyTime)
                    .SetEase(eng::Ease::Linear)
                    .OnComplete([self, isFirst, isDual] {
                        GameManager* gm3 = self.Get();
                        if (!gm3 || !isFirst) return;
                        for (Box* cb : gm3->CurrentBoxes()) gm3->currentScrewCount += cb->capacity;
                        if (UIManager* ui = UIManager::instance())
                            ui->DisplayScrewBar(gm3->currentScrewCount);
                        gm3->OnJellyComplete(isDual);
                    });
            });
    };
    if (!cap) {
        squash();
        return;
    }
    cap->SetActive(true);
    eng::Tweens::Move(cap, box->transform().position(), capTime).OnComplete(squash);
}

void GameManager::OnJellyComplete(bool dual) {
    const int count = static_cast<int>(allBoxes.size());
    const rules::ConveyorAdvance advance = rules::AdvanceAfterBoxesLeave(currentBoxIndex, dual, count);
    const float sx = screenSize.x;
    auto boxAt = [this](int i) { return allBoxes[static_cast<std::size_t>(i)].Get(); };
    if (advance.centreIndex >= 0) {
        Box* next = boxAt(advance.centreIndex);
        next->gameObject().SetActive(true);
        eng::Tweens::LocalMoveX(&next->gameObject(), 0.0f, comingTime).SetEase(eng::Ease::OutBack);
    }
    if (advance.deckIndex >= 0) {
        Box* deck = boxAt(advance.deckIndex);
        deck->gameObject().SetActive(true);
        eng::Tweens::LocalMoveX(&deck->gameObject(), -sx, 0.5f);
    }
    eng::Ref<GameManager> self(this);
    if (dual && currentBoxIndex + 1 < count) {
        eng::Ref<Box> second(boxAt(currentBoxIndex + 1));
        eng::Tweens::LocalMoveX(&second->gameObject(), 2 * sx, 0.5f).OnComplete([self, second] {
            GameManager* gm = self.Get();
            if (!gm) return;
            if (gm->currentBox.size() > 1 && gm->currentBox[1] == second)
                gm->currentBox.erase(gm->currentBox.begin() + 1);
            if (second) second->gameObject().SetActive(false);
        });
    }
    eng::Ref<Box> leaving(boxAt(currentBoxIndex));
    eng::Tweens::LocalMoveX(&leaving->gameObject(), 2 * sx, goTime).OnComplete([self, leaving, advance] {
        GameManager* gm = self.Get();
        if (!gm) return;
        if (leaving) leaving->gameObject().SetActive(false);  // off screen for good
        if (advance.levelWon) {
            if (!gm->isGameComplete) gm->OnLevelComplete();
            return;
        }
        gm->ChangeCurrentBoxIndex(advance.nextCurrentBoxIndex);
        gm->boxState = BoxState::NotMoving;
        gm->dualLeaving_ = false;
        gm->MoveWaitingBarScrewToBox();
    });
}

void GameManager::MoveWaitingBarScrewToBox() {
    if (!waitingBar) return;
    const std::vector<eng::Ref<Slot>> slots = waitingBar->slots;
    for (const auto& ref : slots) {
        Slot* slot = ref.Get();
        if (!slot || !slot->screw) continue;
        if (TryToGoInBox(slot->screw.Get())) {
            slot->screw = nullptr;
            WarnUser();
        }
    }
}

void GameManager::WarnUser() {
    if (!waitingBar) return;
    for (const auto& ref : waitingBar->slots)
        if (ref && ref->warning) ref->warning->SetActive(false);
    canReturn = false;
    if (!rules::ShowFullBarWarning(waitingBar->States()) || waitingBar->slots.empty()) return;
    slotsCount = static_cast<int>(waitingBar->slots.size()) - 1;
    Slot* last = waitingBar->slots.back().Get();
    if (!last || !last->warning) return;
    eng::GameObject* icon = last->warning.Get();
    icon->SetActive(true);
    icon->transform().SetLocalScale(eng::Vec3{0, 0, 1});
    eng::Tweens::Scale(icon, eng::Vec3{1, 1, 1}, 0.1f).SetEase(eng::Ease::OutBack);
}

void GameManager::LossTest() {
    if (!waitingBar) return;
    const int count = static_cast<int>(allBoxes.size());
    const int arriving = rules::ArrivingBoxIndex(currentBoxIndex, dualLeaving_, count);
    rules::BoxContents arrivingBox;
    if (arriving >= 0) arrivingBox = allBoxes[static_cast<std::size_t>(arriving)]->Contents();
    const rules::LossVerdict verdict =
        rules::LossTest(waitingBar->States(), boxState, arriving >= 0 ? &arrivingBox : nullptr);
    if (verdict.canShowBuySlots)
        if (UIManager* ui = UIManager::instance()) ui->canShowBuySlots = true;
    if (verdict.result == rules::LossResult::Lost) OnLevelFailed();
}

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
        eng::Tweens::Scale(&waitingBar->gameObject(), eng::Vec3{0, 0, 1}, 0.2f).SetEase(eng::Ease::InBack);
    if (ui && ui->totalScrewText) ui->totalScrewText->text = std::to_string(currentScrewCount);
    CoinsReward();
    OnLevelCompleteLogEvent();
    if (ui) ui->LevelFailComplete(true);
}

void GameManager::ReloadGame() {
    if (ScrewGlobalValues::currLevel() != 1)
        if (platform::Services* services = platform::CurrentServices(); services && services->ads)
            services->ads->ShowInterstitial();
    engine().LoadScene(engine().activeSceneName());
}

void GameManager::ReloadGameScene() {
    eng::Ref<GameManager> self(this);
    ActionAfterDelay(2.5f, [self] {
        if (self) self->OnCliamSceneChange();
    });
}

void GameManager::OnCliamSceneChange() { ReloadGame(); }

void GameManager::ActionAfterDelay(float delay, std::function<void()> action) {
    StartRoutine(DelayThen(delay, std::move(action)));
}

void GameManager::AddWaitingSlotPerk() {
    if (waitingBar && slotsToSpawn.size() > 2) waitingBar->AddSlot(slotsToSpawn[2]);
}

void GameManager::LoadNextLevel() {
    ScrewGlobalValues::currLevel(ScrewGlobalValues::currLevel() + 1);
    engine().LoadScene(engine().activeSceneName());
}

void GameManager::DisableScrewCollider(Screw* screw) {
    for (const auto& c : screw->collider2d)
        if (c) c->SetEnabled(false);
}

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
    if (rb) {
        rb->SetSimulated(true);
        rb->SetBodyType(eng::RigidbodyType2D::Dynamic);
    } else {
        rb = body->AddComponent<eng::Rigidbody2D>();
        rb->SetMass(2);
        rb->SetAngularDrag(0);
    }
    if (last) {
        auto* swing = body->GetComponent<PlateSwing>();
        if (!swing) swing = body->AddComponent<PlateSwing>();
        swing->PinTo(last);
        // A plate balanced right above its last screw would stand still; a nudge lets it swing.
        if (std::abs(rb->angularVelocity()) < 1.0f)
            rb->SetAngularVelocity(eng::Random::Range(0, 2) == 0 ? -25.0f : 25.0f);
    }
}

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
