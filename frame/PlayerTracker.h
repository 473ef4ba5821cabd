// The analytics event catalogue: each operation logs one event with fixed parameter names.
// Level and booster numbers arrive 0-based and are sent 1-based.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "platform/Analytics.h"

namespace frame {

class PlayerTracker : public eng::Component {
public:
    // The first tracker created; later ones leave it alone. Callers log only while it exists.
    static inline eng::Ref<PlayerTracker> instance;

    void ImageStart(int ImageNumber, int hint, int paintbucket);
    void LockedImageStart(int ImageNumber, int hint, int paintbucket);
    void ImageCompleted(int ImageNumber, int hint, int paintbucket);
    void LockedImageCompleted(int ImageNumber, int hint, int paintbucket);
    void AgeTracking(int age);
    // booster: the drill, magnet and tool-box counts, -1 for a locked one.
    void LevelStartLogs(int levelID, eng::Vec3 booster, int playCount);
    // ch 'c' logs a win, 'f' a loss.
    void LevelFailCompleteLogs(int levelID, float totalSeonds, int moveUsed, int playCount, char ch);
    void PerkUseLogs(int levelID, int boosterID, float totalSeonds, int playCount);

    int eventsSent() const { return sent_; }
    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Send(const char* name, const std::vector<platform::AnalyticsParam>& params);
    void ImageEvent(const char* name, int ImageNumber, int hint, int paintbucket);
    int sent_ = 0;
};

}  // namespace frame
