// The check runs as the screen is built; the panel opens once the scene's animations exist.
#include "frame/DailyReward.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/Animations.h"
#include "frame/Clock.h"
#include "frame/rules/DailyRewardRules.h"
#include "frame/ui/Widgets.h"
#include "platform/Current.h"

namespace frame {

// Not a plain query: it stores what CheckReward decides, so a second call sees the values written
// by the first.
bool DailyReward::CanClaimReward() {
    platform::PreferenceStore& prefs = platform::Prefs();
    std::optional<std::string> stored;
    // A missing key stays nullopt, which keeps it apart from a stored text that cannot be read;
    // the warning below words the two differently.
    if (prefs.HasKey(kPreviousKey)) stored = prefs.GetString(kPreviousKey, "");
    // Read once, so the check and the warning speak of the same moment.
    const LocalDateTime now = Clock::Now();
    RewardCheck r = CheckReward(prefs.GetInt(kFirstDayKey, 0), stored, now);
    if (r.storedDateUnreadable)
        eng::Log::Warning(std::string("daily reward: ") + kPreviousKey + " " +
                          (stored ? "\"" + *stored + "\" is not a date" : "is missing") + "; read as now (" +
                          FormatIso(now) + ")");
    if (r.storeFirstDay) prefs.SetInt(kFirstDayKey, 1);
    if (r.storeDate) {
        prefs.SetString(kPreviousKey, *r.storeDate);
        prefs.Save();
    }
    return r.open;
}

void DailyReward::Awake() { opened_ = CanClaimReward(); }

// Opening waits for Start because Animations registers its instance in Awake. Without one, the
// panel is shown directly and its box popped in.
void DailyReward::Start() {
    if (!opened_ || !panel) return;
    if (Animations::instance) {
        Animations::instance->OpenPanel(panel.Get(), false);
    } else {
        panel->SetActive(true);
        if (panel->childCount() > 0) ui::PopIn(panel->GetChild(0));
    }
}

// Only closes the panel; the coins are paid by the claim button's handler before this is called.
void DailyReward::ClaimDailyReward() {
    if (!panel) return;
    if (Animations::instance)
        Animations::instance->ClosePanel(panel.Get());
    else
        panel->SetActive(false);
}

void DailyReward::Inspect(eng::Inspector& in) const {
    in.Field("panel", panel);
    in.Field("openedToday", opened_);
}

}  // namespace frame
