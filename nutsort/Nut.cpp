// Screw parts by child index: 0 head, 1 body, 2 thread, 3 shadow. Rest heights and draw orders
// follow the nut's row count, so a lifted screw draws over the rows above it.
#include "nutsort/Nut.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"
#include "engine/media/render/EventSystem.h"
#include "nutsort/SFXManager.h"
#include "nutsort/Spindar.h"

namespace nutsort {

namespace {
constexpr float kLiftSeconds = 0.4f;
constexpr float kThreadSeconds = 0.3f;

eng::SpriteRenderer* PartSprite(eng::GameObject* screw, size_t child) {
    if (!screw || screw->childCount() <= child) return nullptr;
    return screw->GetChild(child)->GetComponentInChildren<eng::SpriteRenderer>(true);
}

void SetOrders(eng::GameObject* screw, int head, int body, int thread) {
    if (auto* s = PartSprite(screw, 0)) s->sortingOrder = head;
    if (screw && screw->childCount() > 0)
        for (auto* s : screw->GetChild(0)->GetComponentsInChildren<eng::SpriteRenderer>(true))
            if (s != PartSprite(screw, 0)) s->sortingOrder = head + 1;  // the slot over the head
    if (auto* s = PartSprite(screw, 1)) s->sortingOrder = body;
    if (auto* s = PartSprite(screw, 2)) s->sortingOrder = thread;
    if (auto* s = PartSprite(screw, 3)) s->sortingOrder = thread - 1;
}
}  // namespace

void Nut::Start() {
    if (!GMref) GMref = Spindar::instance();
}

eng::GameObject* Nut::screw() const {
    const eng::GameObject& go = gameObject();
    if (go.childCount() == 0) return nullptr;
    // Screws are named by their colour index; the nut's own decorations by what they are.
    eng::GameObject* first = go.GetChild(0);
    const bool isScrew =
        !first->name.empty() &&
        (std::isdigit(static_cast<unsigned char>(first->name[0])) != 0 || first->name == "Screw");
    return isScrew && !first->pendingDestroy() ? first : nullptr;
}

void Nut::setInitialValues(int layerNut, int layerMax, eng::Color colour, int colorIndex) {
    maxLayers = layerMax;
    if (nut) nut->sortingOrder = layerNut;
    gameObject().name = std::to_string(colorIndex);
    if (gameObject().tag != "MultiAd" && gameObject().tag != "Multi" && nut) nut->color = colour;
    for (const char* deco : {"Hole", "Lock"})
        if (eng::GameObject* d = gameObject().Find(deco))
            for (auto* s : d->GetComponentsInChildren<eng::SpriteRenderer>(true)) s->sortingOrder = layerNut;
    if (eng::GameObject* s = screw()) {
        s->name = std::to_string(colorIndex);
        for (auto* part : {screwBase.Get(), plusImg.Get(), cylinder.Get()})
            if (part) part->color = colour;
        SetOrders(s, layerMax + 3, layerMax + 2, layerMax);
    }
}

bool Nut::animating() const {
    eng::GameObject* s = screw();
    if (!s) return false;
    if (eng::Tweens::IsTweening(s)) return true;
    for (size_t i = 0; i < s->childCount(); ++i)
        if (eng::Tweens::IsTweening(s->GetChild(i))) return true;
    return false;
}

void Nut::moveScrewUp() {
    eng::GameObject* s = screw();
    if (!s || s->childCount() < 3) return;
    PlaySound(SoundTypeSpindar::OpenNutBold);
    lifted_ = true;
    const int m = maxLayers;
    eng::GameObject* head = s->GetChild(0);
    eng::GameObject* body = s->GetChild(1);
    eng::GameObject* thread = s->GetChild(2);
    body->SetActive(true);
    thread->SetActive(true);
    eng::Tweens::LocalMoveY(head, 5.3f, kLiftSeconds).SetUnscaled();
    eng::Tweens::RotateAdd(head->GetChild(0), {0, 0, 359}, kLiftSeconds).SetUnscaled();
    eng::Tweens::LocalMoveY(body, 5.0f, kLiftSeconds).SetUnscaled();
    eng::Tweens::ScaleY(thread, 0.9f, kThreadSeconds).SetUnscaled();
    if (s->childCount() > 3) eng::Tweens::Alpha(s->GetChild(3)->GetChild(0), 1, kLiftSeconds).SetUnscaled();
    SetOrders(s, m + 7, m + 6, m + 4);
}

void Nut::moveScrewDown() {
    eng::GameObject* s = screw();
    if (!s || s->childCount() < 3) return;
    PlaySound(SoundTypeSpindar::ClosedNutBold);
    lifted_ = false;
    const int m = maxLayers;
    eng::GameObject* head = s->GetChild(0);
    eng::GameObject* body = s->GetChild(1);
    eng::GameObject* thread = s->GetChild(2);
    eng::Tweens::RotateAdd(head->GetChild(0), {0, 0, -359}, kLiftSeconds).SetUnscaled();
    eng::Tweens::LocalMoveY(head, 1.0f, kLiftSeconds).SetUnscaled();
    eng::Tweens::LocalMoveY(body, 0.77f, kLiftSeconds).SetUnscaled();
    // Seated, the body hides under the head and the thread inside the nut: they stop drawing.
    eng::Ref<eng::GameObject> bodyRef(body), threadRef(thread);
    eng::Tweens::ScaleY(thread, 0.0f, kThreadSeconds).SetUnscaled();
    eng::Tweens::Value(0, 1, kLiftSeconds, [](float) {})
        .SetTarget(body)
        .SetUnscaled()
        .OnComplete([bodyRef, threadRef] {
            if (bodyRef && bodyRef->transform().localPosition().y < 0.8f) bodyRef->SetActive(false);
            if (threadRef && threadRef->transform().localScale().y < 0.01f) threadRef->SetActive(false);
        });
    if (s->childCount() > 3) eng::Tweens::Alpha(s->GetChild(3)->GetChild(0), 0, kLiftSeconds).SetUnscaled();
    SetOrders(s, m + 3, m + 2, m);
}

void Nut::bringScrewHome() {
    eng::GameObject* s = screw();
    if (!s) return;
    ShowHole(false);
    lifted_ = false;
    eng::Ref<Nut> self(this);
    // Still raised while it flies, so it passes over the rows on its way.
    SetOrders(s, maxLayers + 7, maxLayers + 6, maxLayers + 4);
    // A tap on the nut during the flight lifts the screw again (the player chose it): then it
    // stays up on arrival instead of being seated under a selection.
    eng::Tweens::LocalMove(s, {0, 0, 0}, 0.5f).SetUnscaled().OnComplete([self] {
        if (self && !self->lifted_) self->moveScrewDown();
    });
}

void Nut::ShowHole(bool on) {
    if (on) lifted_ = false;  // its screw has gone: nothing of it is up
    if (eng::GameObject* hole = gameObject().Find("Hole"))
        hole->SetActive(on && gameObject().tag != "MultiAd");
}

void Nut::OnPointerDown(const eng::PointerEvent& e) {
    mouseDownPos = e.position;
    pressed_ = true;
}

void Nut::OnPointerUp(const eng::PointerEvent& e) {
    if (!pressed_) return;
    pressed_ = false;
    const eng::Vec2 d = e.position - mouseDownPos;
    if (d.x * d.x + d.y * d.y >= 122) return;
    eng::EventSystem* events = eng::EventSystem::current();
    if (events && events->currentSelectedGameObject()) return;
    if (Spindar* gm = GMref ? GMref.Get() : Spindar::instance()) gm->handleNutClick(this);
}

void Nut::Inspect(eng::Inspector& in) const {
    in.Field("pos", std::vector<int>{posX, posY});
    in.Field("maxLayers", maxLayers);
    eng::GameObject* s = screw();
    in.Field("screw", s ? s->name : std::string());
    in.Field("lifted", lifted_);
    in.Field("animating", animating());
}

}  // namespace nutsort
