// The house-advert overlay: draws the advert service's full-screen showing (closed on tap) and,
// while the service shows its banner, a slim cross-promotion card along the bottom whose height
// the engine keeps free of every screen (Engine::SetReservedBottom).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/media/ui/CanvasGroup.h"
#include "engine/media/ui/Image.h"
#include "engine/media/ui/Text.h"
#include "platform/Ads.h"

namespace app {

class AdOverlay : public eng::Component {
public:
    // Builds the overlay as a persistent object over every scene.
    static AdOverlay* Create(eng::Engine& engine, platform::AdService* ads);

    void Update() override;
    void Inspect(eng::Inspector& in) const override;

    // Reference pixels the banner takes at the bottom of the screen (an adaptive phone banner).
    static constexpr float kBannerHeight = 150;

protected:
    void OnDestroy() override;

private:
    void CloseTapped();
    void BuildBanner();
    void UpdateBanner();
    void ShowBannerApp(int index);
    eng::Ref<eng::GameObject> banner_, bannerIcon_;
    eng::Ref<eng::Text> bannerName_;
    bool bannerShown_ = false;
    int bannerApp_ = 0;
    double bannerSince_ = 0;  // unscaled seconds the current app has shown
    platform::AdService* ads_ = nullptr;
    eng::Ref<eng::CanvasGroup> group_;
    eng::Ref<eng::Text> title_, body_, countdown_, closeLabel_;
    eng::Ref<eng::GameObject> card_;
    eng::Ref<eng::Image> closeImage_;
    bool shown_ = false;
    bool closeIsGreen_ = false;
};

}  // namespace app
