// The home screen: brings up the app's persistent objects on the first visit of the process,
// starts the shell music, pops the icons in and serves the home buttons and the exit dialog.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/media/render/Sprite.h"

namespace home {

inline constexpr const char* kHomeSceneName = "Home";

class Home : public eng::Component {
public:
    static inline eng::Ref<Home> instance;

    std::shared_ptr<eng::Sprite> icon;           // shared by shareUs, drawn on first use
    eng::Ref<eng::GameObject> exitPanel;         // its first child is the box that pops
    eng::Ref<eng::GameObject> musicCross;        // over the music button while music is off
    eng::Ref<eng::GameObject> iconContainer;     // the round icons that pop in
    eng::Ref<eng::GameObject> minigame;          // the mini-game button
    eng::Ref<eng::GameObject> minigamePos;       // its resting place
    eng::Ref<eng::GameObject> dailyRewardPanel;  // the day's gift, over everything while it shows

    void Play();
    void Minigame();
    void MinigameNut();
    void likeUs();
    void rateUs();
    void shareUs();
    void musicFunction();
    void yes();
    void no();

    bool entrancePlayed() const { return entrance_; }
    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnBack();
    eng::Vec2 RestingPlace() const;
    int escapeId_ = 0;
    bool entrance_ = false;
};

}  // namespace home
