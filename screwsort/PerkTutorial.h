// The booster tutorial: when a booster unlocks, the screen dims around a lit hole over its
// button, a bubble tells what it does and an arrow bobs at it until the player taps it.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"
#include "engine/media/ui/Text.h"

namespace screwsort::scene {

class GameManager;

class PerkTutorial : public eng::Component {
public:
    static PerkTutorial* instance() { return _instance.Get(); }
    static eng::Ref<PerkTutorial> _instance;

    eng::Ref<eng::GameObject> drill;     // the overlay's root, shown while a tutorial runs
    eng::Ref<eng::RectTransform> blank;  // the spotlight: its scale sets the lit hole's size
    eng::Ref<eng::RectTransform> arrow;
    eng::Ref<eng::GameObject> use;  // the bubble around useText
    eng::Ref<eng::Text> useText;
    eng::Ref<eng::GameObject> overLay;   // takes the touches that miss the lit booster
    float blankScaleTime = 0.45f;        // seconds
    float arrowScaleTime = 0.3f;         // seconds
    float arrowMovementTime = 0.45f;     // seconds, one leg of the bob
    float startPoint = 0, endPoint = 0;  // anchored y of the arrow

    void UnlockPerk(const std::string& useCase, float blankXPos);
    void EndAnimation(std::function<void()> onComplete);
    void EndPerktutorail();

    bool running() const { return drill && drill->activeSelf(); }
    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::Routine LightUp();  // the spotlight closes on the button, then bubble and arrow pop
    eng::Routine Open(std::function<void()> onComplete);  // the reverse, then what was asked
    void StartBob();
    eng::Tween bob_;
    eng::RoutineHandle step_;
};

// The tutorial overlay over the HUD's "Canvas", with a tutorial-time button laid over each
// booster button of `gm->perks` (wired to Perk::SecondaryBtnClick). Needs the booster bar built.
PerkTutorial* BuildPerkTutorial(eng::Engine& e, GameManager* gm);

}  // namespace screwsort::scene
