// Makes the cross-promotion video panel inside its canvas, and the persistent "Ads" object
// (MyAds) that carries one for every screen.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "frame/VideoAds.h"

namespace frame {

class VideoAdsManager : public eng::Component {
public:
    static inline eng::Ref<VideoAdsManager> instance;

    std::string prefab = "VideoAdPanel";  // the panel template
    eng::Ref<eng::GameObject> canvas;     // where it is placed

    // Creates the panel from `prefab` inside `canvas`, as its second child (hidden until opened).
    VideoAds* ShowAd();

    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

// Creates the persistent "Ads" object from `myAds` once (adsActive), when it starts.
class MyAds : public eng::Component {
public:
    std::string myAds = "Ads";  // the template of the persistent object

protected:
    void Start() override;
};

// The templates "VideoAdPanel" (the panel) and "Ads" (a canvas over the screens with the panel's
// shade and a VideoAdsManager that makes the panel); registered once per engine.
void RegisterVideoAdTemplates(eng::Engine& e);
// The panel of the persistent "Ads" object, opened (null when there is none).
VideoAds* OpenVideoAd();

}  // namespace frame
