// Asks the advertising service for the first rewarded kind that is ready.
#include "screwsort/RewardedAdvert.h"

#include "engine/core/Ref.h"
#include "frame/Toast.h"
#include "platform/Ads.h"
#include "platform/Current.h"

namespace screwsort::scene {

namespace {
// Picks the advert kind and wraps `done` for the wait. When neither kind is ready, or no advert
// service exists, only the toast appears and `done` is never called.
constexpr float kToastSeconds = 2.0f;
}

void OfferRewardedAdvert(eng::Component& owner, std::function<void(bool)> done) {
    platform::Services* services = platform::CurrentServices();
    platform::AdService* ads = services ? services->ads.get() : nullptr;
    // Callers capture a raw `this` in `done`, so the `alive` test must come before the call.
    auto guarded = [alive = eng::Ref<eng::Component>(&owner), done = std::move(done)](bool watched) {
        if (alive && done) done(watched);
    };
    if (ads && ads->IsAvailable(platform::AdKind::kRewarded))
        ads->Show(platform::AdKind::kRewarded, guarded);
    else if (ads && ads->IsAvailable(platform::AdKind::kRewardedInterstitial))
        ads->Show(platform::AdKind::kRewardedInterstitial, guarded);
    else
        frame::ShowToast("Ad Not Available", kToastSeconds);
}

}  // namespace screwsort::scene
