// The daily reward: opens its panel when its screen is created and a new calendar day has begun
// since the last time it opened (never on the first day of use).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace frame {

class DailyReward : public eng::Component {
public:
    eng::Ref<eng::GameObject> panel;  // opened with Animations.OpenPanel, its first child the box

    // Runs the check (storing what it decides) and answers it.
    bool CanClaimReward();
    // Closes the panel.
    void ClaimDailyReward();

    bool openedToday() const { return opened_; }
    void Inspect(eng::Inspector& in) const override;

    static constexpr const char* kFirstDayKey = "FirstDay_Reward";
    static constexpr const char* kPreviousKey = "PreviousDateTime";

protected:
    void Awake() override;
    void Start() override;

private:
    bool opened_ = false;
};

}  // namespace frame
