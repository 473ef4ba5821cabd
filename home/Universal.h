// The settings panel: the sound, music and vibration switches (and the colour marks), stored in
// the settings store, and the like, rate and share buttons.
#pragma once

#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/render/Sprite.h"

namespace home {

// One switch: `blank` is the "off" mark drawn over it; `state` is on.
struct SwitchRecord {
    eng::Ref<eng::GameObject> blank;
    bool state = false;
};

class Universal : public eng::Component {
public:
    static inline eng::Ref<Universal> instance;

    eng::Ref<eng::GameObject> SettingPanel;  // its first child is the box that pops
    std::array<SwitchRecord, 3> setting;     // 0 sound, 1 music, 2 vibration
    SwitchRecord colourMarks;                // "Colour marks", off by default
    std::shared_ptr<eng::Sprite> icon;       // the picture shareUs shares

    void Sound();
    void Music();
    void haptic();
    void ColourMarks();
    void openPanel();
    void closepnl();
    void likeUs();
    void rateUs();
    void shareUs(const std::shared_ptr<eng::Sprite>& picture);

    // Shows the stored state of every switch (on start and on every opening).
    void ShowStoredStates();

    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace home
