// Containers of slots: the base, `Box` (a colour, kinds per slot, a lid) and `WaitingBar`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/render/SpriteRenderer.h"
#include "screwsort/rules/ContainerState.h"
#include "screwsort/rules/Vocabulary.h"
#include "screwsort/Slot.h"

namespace screwsort::scene {

class ParticleBurst;

class SlotContainer : public eng::Component {
public:
    int capacity = 0;
    std::vector<eng::Ref<Slot>> slots;  // left to right
    eng::Ref<Slot> lastSpawnSlot;
    std::string toSpawn;                                        // template of the slot created last
    std::vector<eng::Ref<eng::SpriteRenderer>> spriteRenderer;  // body sprites
    float startValue = 0;                                       // x of the next slot
    float distanceBTEachSlot = 1;

    virtual void InitializeBox() {}
    virtual float GetStartValue(int quantity);
    virtual float GetStartValue(int quantity, char ch);
    virtual void GetSize(int) {}

    std::vector<rules::SlotState> States() const;
    void Inspect(eng::Inspector& in) const override;

protected:
    // Creates a slot from `templ` as a child at local (x, 0), records it and appends it.
    Slot* SpawnSlot(const std::string& templ, float x);
};

class Box : public SlotContainer {
public:
    std::vector<BinderType> slotTypes;
    ColorName colorname = ColorName::Global;
    eng::Ref<eng::GameObject> cap;  // the lid, hidden until the box is full
    eng::Ref<ParticleBurst> completeParicle;
    int boxIndex = -1;  // its place on the level's conveyor, as the level state counts boxes

    void InitializeBox() override;
    float GetStartValue(int quantity) override;
    // Every slot holds a screw that has arrived; a screw still flying keeps the box open. Read
    // from the level state, which the slots only show.
    bool IsBoxFull() const;

    void Inspect(eng::Inspector& in) const override;
};

}  // namespace screwsort::scene
