// The puzzle's one way to offer a rewarded advert: a rewarded video if one is ready, else a
// rewarded interstitial, else the toast "Ad Not Available". Boosters, the extra slot, doubled
// coins, coins for an advert and the level skip all ask through it.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace screwsort::scene {

// `done` gets whether the advert was watched to its end, on a later frame, and only while `owner`
// lives: a level left meanwhile takes nothing.
void OfferRewardedAdvert(eng::Component& owner, std::function<void(bool)> done);

}  // namespace screwsort::scene
