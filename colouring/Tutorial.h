// The first-picture tutorial: pinch to zoom, drag to pan, then colour four regions, each step with
// its instruction, an animated pointer and a spotlight over a dim backdrop. The colouring
// controller and the gestures say when a step is done; the tutorial only shows the steps and,
// at the end, switches itself off for good.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/ui/CanvasGroup.h"
#include "engine/media/ui/Text.h"

namespace colouring {

enum class TutorialGesture { ZoomInOut = 0, Pan = 1, SingleColoring = 2, Complete = 3 };

class Tutorial : public eng::Component {
public:
    static inline eng::Ref<Tutorial> instance;

    TutorialGesture currentGesture = TutorialGesture::ZoomInOut;
    bool isTutorialCompleted = true;  // until the component starts
    std::vector<std::string> instructions;
    std::vector<eng::GameObject*> gestures;  // one pointer per step 0..3
    std::vector<eng::GameObject*> gameplayObjects, tutorialObjects;
    eng::GameObject* mask = nullptr;
    eng::GameObject* darkBG = nullptr;
    eng::Text* instructionText = nullptr;
    eng::CanvasGroup* canvasGroup = nullptr;
    int animatorGesture = 0;  // the animator's "Gesture" parameter

    // Running: shown, not completed.
    static bool Running();
    // The tutorial is running and at `g`.
    static bool At(TutorialGesture g);

    void MoveToNext(TutorialGesture gesture, eng::Vec2 position = {});
    void ShowNext();
    void OnComplete();

    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PointerTo(int step, float scale);
};

}  // namespace colouring
