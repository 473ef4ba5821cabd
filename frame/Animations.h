// The app's dialog animations (a pop from half size with a fade), the icon pop-in and the button
// bump; one per scene, reached through `instance`.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ease.h"
#include "engine/core/Ref.h"
#include "engine/media/ui/CanvasGroup.h"

namespace frame {

class Animations : public eng::Component {
public:
    static inline eng::Ref<Animations> instance;

    eng::Ref<eng::CanvasGroup> canvasGroup;  // the group of the panel opened or closed last
    float time = 0.3f;                       // seconds
    eng::Ease easeType = eng::Ease::Spring;

    // The panel's first child is its box; the panel's own object carries the group.
    void OpenPanel(eng::GameObject* panel, bool isColorPicker);
    void ClosePanel(eng::GameObject* panel);
    void CloseColorPallete(eng::GameObject* panel);
    void DeactiveObject(eng::GameObject* panel);
    // Child i pops in 0.3 x i seconds after the first.
    void ShowIcons(eng::GameObject* Container);
    void AlphaAnimation(float from, float to);
    void ChangeAlpha(float alpha);
    void BtnScaleAnim(eng::GameObject* obj);
    void ScaleDown(eng::GameObject* obj);

    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace frame
