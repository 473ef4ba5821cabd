// The row of colourless waiting slots: its layout, growth by one slot with re-centring, and its
// animations (greeting wave, pop of a new slot, the pulsing glow of a lost level).
//
// The bar stands at world x 0 and is drawn at a reduced scale, so its slot arithmetic (spacing 1,
// centred on 0) runs in the bar's own frame: slot x values below are the bar's local x.
#pragma once

#include <vector>

#include "engine/core/Routine.h"
#include "screwsort/SlotContainer.h"

namespace screwsort::scene {

class WaitingBar : public SlotContainer {
public:
    float rearrangeSlotsPos = 0;         // running x while re-centring
    eng::Ref<eng::SpriteRenderer> tray;  // the pill behind the slots, resized with them

    void InitializeBox() override;
    float GetStartValue(int quantity, char ch) override;
    // One more slot from `templ`, then the bar re-centres and the new slot pops in.
    void AddSlot(const std::string& templ);
    void RearrangeSlots();
    void ScaleToOne(Slot* slot, float time);
    void AnimateSlots();
    void AnimateSlotOnLevelfail();
    void StopGlow();
    // Sizes the tray to the slots (and the locked extra slot, when shown).
    void FitTray();

    void Inspect(eng::Inspector& in) const override;

private:
    static constexpr float kWaveHeight = 0.4f;    // bar units a slot rises in the greeting wave
    static constexpr float kWaveSeconds = 0.1f;   // up, and down again
    static constexpr float kGlowSeconds = 0.25f;  // each half of the lost-level pulse
    eng::Routine Wave(int count);
    eng::Routine Pulse(eng::Ref<Slot> slot);
    std::vector<eng::RoutineHandle> pulses_;
};

}  // namespace screwsort::scene
