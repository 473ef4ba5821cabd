// A cross-promotion cell for the picture list: a card with the app's icon, its name and an "Ad"
// tag; a tap goes through AdsManager.adsSelection and the card then shows the cell's new app.
#pragma once
#include "engine/core/Engine.h"
#include "frame/ui/Layout.h"

namespace frame {

// Needs an AdsManager in the scene (AdsManager::instance) when tapped.
eng::GameObject* MakeAdsCell(eng::Engine& e, eng::GameObject* parent, const ui::Place& place, int adsCell);

}  // namespace frame
