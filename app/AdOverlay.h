// The full-screen advert card: draws the advert service's current showing and closes it on tap.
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

private:
    void CloseTapped();
    platform::AdService* ads_ = nullptr;
    eng::Ref<eng::CanvasGroup> group_;
    eng::Ref<eng::Text> title_, body_, countdown_, closeLabel_;
    eng::Ref<eng::GameObject> card_;
    eng::Ref<eng::Image> closeImage_;
    bool shown_ = false;
    bool closeIsGreen_ = false;
};

}  // namespace app
