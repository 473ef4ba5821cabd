// The age gate: a profile panel and an age panel that ask for an age group before the advert
// service first starts; the confirmation stores the answer and starts the service.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/ui/Button.h"
#include "engine/media/ui/Slider.h"
#include "engine/media/ui/Text.h"

namespace frame {

class ProfileManager : public eng::Component {
public:
    static inline eng::Ref<ProfileManager> instance;

    eng::Ref<eng::GameObject> _profilePanel, _agePanel;  // each carries a CanvasGroup
    eng::Ref<eng::Text> _userAge;
    eng::Ref<eng::Slider> _ageSlider;
    eng::Ref<eng::GameObject> AgeSelection;  // option i: child 1 holds its check mark (child 0)
    eng::Ref<eng::Button> Conform;

    void StartAgeSelection();
    // The click of an age option (the pressed option's object).
    void AgeSelectionFunc(eng::GameObject* option);
    void EndAgeSelection();
    void InitializeProfile();

    void Inspect(eng::Inspector& in) const override;

    static constexpr const char* kChoiceKey = "MusicCollection";  // index of the option chosen last
    static constexpr int kChoiceDefault = 2;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static void OpenPanel(eng::GameObject* panel);
    static void ClosePanel(eng::GameObject* panel);
    static eng::GameObject* CheckMark(eng::GameObject* options, int index);
};

}  // namespace frame
