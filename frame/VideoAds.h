// The cross-promotion video panel: plays the clip of a randomly picked advertised app with its
// name, wobbling gently; a tap on it opens that app's store page and picks again.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/ui/Text.h"
#include "frame/PromoClip.h"

namespace frame {

class VideoAds : public eng::Component {
public:
    static inline eng::Ref<VideoAds> instance;  // the panel made last

    std::vector<std::string> videoClips;  // each clip's name is the app's display name
    std::vector<std::string> appLinks;    // store package identifiers, parallel to videoClips
    int selectedAd = 0;
    eng::Ref<eng::Text> appName;
    eng::Ref<PromoClip> videoPlayer;

    void OpenVideoAd();
    void CloseVideoAd();
    void OnClick();
    void ShowAd();
    bool isOpen() const { return open_; }

    void Inspect(eng::Inspector& in) const override;

    static constexpr float kWobbleDegrees = 10, kWobbleSeconds = 10;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Shade(bool on);
    bool open_ = false;
    int opened_ = 0;
};

}  // namespace frame
