// Slot creation and the box layout.
#include "screwsort/SlotContainer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "screwsort/rules/SlotLayout.h"
#include "screwsort/GameManager.h"
#include "screwsort/ParticleBurst.h"
#include "screwsort/ScrewGlobalValues.h"
#include "screwsort/TorvixArt.h"

namespace screwsort::scene {

// Creates the slots of a container and lays out a box's slots in a row. Box::InitializeBox tints
// the box, gets the first position and the step from GetStartValue, then walks the row with
// startValue as its cursor, spawning the template GameManager holds for each slot's kind. Whether
// a box is full is asked of GameManager's level state, not worked out from the slots.
float SlotContainer::GetStartValue(int) { return 0; }
float SlotContainer::GetStartValue(int, char) { return 0; }

Slot* SlotContainer::SpawnSlot(const std::string& templ, float x) {
    eng::GameObject* go = engine().Instantiate(templ, &gameObject());
    if (!go) return nullptr;
    go->transform().SetLocalPosition({x, 0, 0});
    Slot* slot = go->GetComponent<Slot>();
    if (!slot) return nullptr;
    toSpawn = templ;
    lastSpawnSlot = slot;
    slots.push_back(slot);
    return slot;
}

std::vector<rules::SlotState> SlotContainer::States() const {
    std::vector<rules::SlotState> out;
    out.reserve(slots.size());
    // A slot that no longer exists is skipped, so later entries move down and an index here may
    // differ from the one in slots.
    for (const auto& s : slots)
        if (s) out.push_back(s->State());
    return out;
}

void SlotContainer::Inspect(eng::Inspector& in) const {
    in.Field("capacity", capacity);
    in.Field("slotCount", static_cast<int>(slots.size()));
    in.Field("startValue", startValue);
    in.Field("distanceBTEachSlot", distanceBTEachSlot);
    in.Field("toSpawn", toSpawn);
}

float Box::GetStartValue(int quantity) {
    // The current start and step go in and are then overwritten by the result, so the row depends
    // on where the box stands at the time of the call.
    const rules::SlotRow row =
        rules::BoxGetStartValue(quantity, transform().position().x, {startValue, distanceBTEachSlot});
    startValue = static_cast<float>(row.startValue);
    distanceBTEachSlot = static_cast<float>(row.distanceBTEachSlot);
    return startValue;
}

void Box::InitializeBox() {
    const eng::Color tint = ScrewGlobalValues::ColorOf(colorname);
    // The last sprite keeps its own colour. Writing i + 1 < size() also avoids the unsigned wrap
    // that size() - 1 would give on an empty list.
    for (std::size_t i = 0; i + 1 < spriteRenderer.size(); ++i)
        if (spriteRenderer[i]) spriteRenderer[i]->color = tint;
    if (completeParicle) completeParicle->def.colors = {tint, art::Lighten(tint, 0.5f), eng::Color::White()};
    startValue = GetStartValue(capacity);
    if (capacity <= 0) return;
    GameManager* gm = GameManager::instance();
    const float boxX = transform().position().x;
    for (int i = 0; i < capacity && i < static_cast<int>(slotTypes.size()); ++i) {
        const auto kind = static_cast<std::size_t>(ToInt(slotTypes[static_cast<std::size_t>(i)]));
        // A kind without a template ends the row here, leaving the remaining slots uncreated.
        if (!gm || kind >= gm->slotsToSpawn.size()) break;
        // Slots are placed at world x startValue; the box is unrotated and unscaled, so that is
        // startValue minus the box's own x in its frame.
        Slot* slot = SpawnSlot(gm->slotsToSpawn[kind], startValue - boxX);
        if (slot) slot->ChangColor(colorname);
        // Moves on even if the spawn failed, which keeps later slots in place. Starting at 3 with
        // step 1, three slots stand at 3, 4 and 5 and startValue ends at 6.
        startValue += distanceBTEachSlot;
    }
}

bool Box::IsBoxFull() const {
    const GameManager* gm = GameManager::instance();
    return gm && gm->state.IsBoxFull(boxIndex);
}

void Box::Inspect(eng::Inspector& in) const {
    SlotContainer::Inspect(in);
    in.Enum("colorname", ToString(colorname).data());
    std::vector<std::string> kinds;
    for (BinderType t : slotTypes) kinds.emplace_back(ToString(t));
    in.Field("slotTypes", kinds);
    in.Field("isBoxFull", IsBoxFull());
    in.Field("capShown", cap && cap->activeSelf());
}

}  // namespace screwsort::scene
