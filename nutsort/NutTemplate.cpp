// Sizes are world units of a board whose nuts sit 7.14 apart; the screw's rest heights (head 1,
// body 0.77, thread scaled to 0) are the ones the lift and lower animations return to.
#include "nutsort/NutTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/media/physics/Colliders.h"
#include "nutsort/Nut.h"
#include "nutsort/SpindarArt.h"
#include "nutsort/TintedSprite.h"

namespace nutsort {

namespace {

eng::GameObject* MakeNut(eng::Engine& e, eng::GameObject* parent) {
    eng::GameObject* go = e.CreateObject("Nut", parent);
    eng::SpriteRenderer* sprite = go->AddComponent<TintedSprite>();
    sprite->SetShape(art::NutHex(), {art::kNutSize, art::kNutSize});
    auto* collider = go->AddComponent<eng::CircleCollider2D>();
    collider->SetRadius(art::kNutSize * 0.48f);
    auto* nut = go->AddComponent<Nut>();
    nut->nut = sprite;

    eng::GameObject* screw = e.CreateObject("Screw", go);
    eng::GameObject* head = e.CreateObject("Head", screw);
    head->transform().SetLocalPosition({0, 1.0f, 0});
    eng::SpriteRenderer* headSprite = head->AddComponent<TintedSprite>();
    headSprite->SetShape(art::ScrewHead(), {3.7f, 3.7f});
    eng::GameObject* slot = e.CreateObject("Slot", head);
    art::AddSprite(slot, "Bar", art::ScrewSlot(), {2.1f, 0.5f}, {0, 0, 0}, 0);
    art::AddSprite(slot, "Bar", art::ScrewSlot(), {2.1f, 0.5f}, {0, 0, 0}, 0)->transform().SetLocalAngle(90);
    eng::GameObject* body = e.CreateObject("Body", screw);
    body->transform().SetLocalPosition({0, 0.77f, 0});
    eng::SpriteRenderer* bodySprite = body->AddComponent<TintedSprite>();
    bodySprite->SetShape(art::ScrewBody(), {2.6f, 1.6f});
    body->SetActive(false);  // seated: hidden under the head until lifted
    // The thread grows upwards from the nut as its parent scales: the sprite sits above the pivot.
    eng::GameObject* thread = e.CreateObject("Thread", screw);
    thread->transform().SetLocalScale({1, 0, 1});
    thread->SetActive(false);
    eng::SpriteRenderer* threadSprite =
        art::AddSprite(thread, "Rod", art::ScrewThread(), {1.3f, 5.4f}, {0, 2.7f, 0}, 0, true);
    eng::GameObject* shadow = e.CreateObject("Shadow", screw);
    eng::SpriteRenderer* shadowSprite =
        art::AddSprite(shadow, "Blur", art::ScrewShadow(), {4.4f, 2.4f}, {0, -0.6f, 0}, 0);
    shadowSprite->color.a = 0;
    nut->plusImg = headSprite;
    nut->screwBase = bodySprite;
    nut->cylinder = threadSprite;

    // The nut's threaded hole shows where a screw is missing; drawn just over the nut itself.
    art::AddSprite(go, "Hole", art::NutHole(), {2.6f, 2.6f}, {0, 0, 0}, 0);
    return go;
}

}  // namespace

void RegisterNutTemplate(eng::Engine& e) { e.RegisterTemplate(kNutTemplate, MakeNut); }

void SetMultiLook(eng::GameObject* nut, bool locked) {
    auto* sprite = nut->GetComponent<eng::SpriteRenderer>();
    if (sprite) {
        sprite->SetShape(locked ? art::MultiNutAd() : art::MultiNut(), {art::kNutSize, art::kNutSize});
        sprite->color = eng::Color::White();
    }
    eng::GameObject* lock = nut->Find("Lock");
    if (locked && !lock) {
        lock = nut->engine().CreateObject("Lock", nut);
        const int order = sprite ? sprite->sortingOrder : 0;
        art::AddSprite(lock, "Shackle", art::PadlockShackle(), {2.2f, 2.2f}, {0, 0.75f, 0}, order);
        art::AddSprite(lock, "Body", art::Padlock(), {2.8f, 2.2f}, {0, -0.45f, 0}, order);
    }
    if (!locked && lock) nut->engine().Destroy(lock);
    if (eng::GameObject* hole = nut->Find("Hole")) hole->SetActive(!locked);
}

}  // namespace nutsort
