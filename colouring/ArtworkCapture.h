// The colouring screen's capture: centres the picture, hides the labels and the screen's UI,
// reads exactly the picture's rectangle from the drawn frame and hands it on by identifier:
// 0 back (thumbnail, interstitial rule, list), 1 share, 2 home (interstitial rule, thumbnail,
// home), 3 gallery save, 4 mini-game menu (thumbnail, then home where the menu is). Part of the
// "Coloring" scene beside its controller, so the screen's buttons only call Reset.
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/media/render/Texture.h"

namespace colouring {

class ArtworkCapture : public eng::Component {
public:
    static inline eng::Ref<ArtworkCapture> instance;
    static constexpr float kShareSize = 12;       // camera size for shares and gallery saves
    static constexpr float kThumbnailSize = 20;   // camera size for thumbnails
    static constexpr float kCentringSpeed = 10;   // world units per second
    static constexpr int kInterstitialAfter = 5;  // tap-coloured regions before leaving shows adverts

    eng::GameObject* ui = nullptr;  // hidden while capturing

    // Starts a capture; a second one while one runs is dropped.
    void Reset(int identifier);
    bool capturing() const { return capturing_; }
    int captures() const { return captures_; }
    const std::shared_ptr<eng::Texture>& lastCapture() const { return last_; }
    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::Routine Capture(int identifier);
    std::shared_ptr<eng::Texture> TextureCreation();
    void WriteThumbnailIfColoured();
    static void InterstitialRule();
    void Leave(const char* scene);

    bool capturing_ = false;
    int captures_ = 0;
    std::shared_ptr<eng::Texture> last_;
};

}  // namespace colouring
