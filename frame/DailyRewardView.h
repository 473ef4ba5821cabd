// The daily reward panel: a gift box that opens on "Claim" and pays coins into the wallet with
// its coin burst; one claim per opening (the check allows one opening a day).
#pragma once
#include <functional>

#include "engine/core/Engine.h"
#include "frame/DailyReward.h"

namespace frame {

struct DailyRewardDef {
    int coins = 25;                   // paid through the wallet (CoinsManager) on claim
    std::function<void()> onClaimed;  // extra grants of the screen (hints, buckets), once
};

// Builds the hidden panel under `canvas` and the DailyReward that opens it when due; the check
// runs as the component is created, so call this while building the screen.
DailyReward* CreateDailyReward(eng::Engine& e, eng::GameObject* canvas, const DailyRewardDef& def = {});

}  // namespace frame
