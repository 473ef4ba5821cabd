// Builds each event's parameters and hands it to the run's analytics service.
#include "frame/PlayerTracker.h"

#include "engine/core/Log.h"
#include "frame/rules/TrackerFormat.h"
#include "platform/Current.h"

namespace frame {

// Turns game happenings into named analytics events. The public operations pick the event name and
// parameters, the image ones through a shared helper, and all of them end in Send, which drops the
// event when the run has no analytics service. The first tracker to wake becomes the shared
// instance and stays so until it is destroyed.
void PlayerTracker::Awake() {
    if (!instance) instance = this;
}

void PlayerTracker::OnDestroy() {
    // A later tracker that goes away must not clear the reference to the first one.
    if (instance.Get() == this) instance.Reset();
}

void PlayerTracker::Send(const char* name, const std::vector<platform::AnalyticsParam>& params) {
    platform::Services* s = platform::CurrentServices();
    if (!s || !s->analytics) return;  // no analytics in this run: skip quietly
    s->analytics->LogEvent(name, params);
    // Counts events handed to the service, so dropped ones do not show in eventsSent.
    ++sent_;
}

void PlayerTracker::ImageEvent(const char* name, int ImageNumber, int hint, int paintbucket) {
    // The image number goes out as it came in, without the +1 that levels and boosters get.
    Send(name, {{"image_no", ImageNumber}, {"hint_count", hint}, {"PaintBucket_count", paintbucket}});
}

void PlayerTracker::ImageStart(int n, int hint, int bucket) { ImageEvent("Image_Start", n, hint, bucket); }
void PlayerTracker::LockedImageStart(int n, int hint, int bucket) {
    ImageEvent("LockedImage_start", n, hint, bucket);
}
void PlayerTracker::ImageCompleted(int n, int hint, int bucket) {
    ImageEvent("Image_Completed", n, hint, bucket);
}
void PlayerTracker::LockedImageCompleted(int n, int hint, int bucket) {
    ImageEvent("LockedImage_Complete", n, hint, bucket);
}

void PlayerTracker::AgeTracking(int age) { Send("Age", {{"AgeRange", age}}); }

void PlayerTracker::LevelStartLogs(int levelID, eng::Vec3 booster, int playCount) {
    // Level 0 is sent as 1. Widening to 64 bits before adding keeps the largest int from
    // overflowing. The three booster counts travel as one formatted parameter.
    Send("screw_start", {{"id_level", static_cast<int64_t>(levelID) + 1},
                         {"booster_count", FormatVectorF2(booster.x, booster.y, booster.z)},
                         {"play_count", playCount}});
}

void PlayerTracker::LevelFailCompleteLogs(int levelID, float totalSeonds, int moveUsed, int playCount,
                                          char ch) {
    // Just 'c' and 'f' have an event name. Any other letter leaves null, which is reported and
    // returns before Send, so an unknown result is counted neither as a win nor as a loss.
    const char* name = ch == 'c' ? "screw_win" : ch == 'f' ? "screw_fail" : nullptr;
    if (!name) {
        eng::Log::Error(
            eng::Str("PlayerTracker: level result '", ch, "' is neither 'c' nor 'f'; nothing logged"));
        return;
    }
    Send(name, {{"id_level", static_cast<int64_t>(levelID) + 1},
                {"level_time", FormatPlayTime(totalSeonds)},
                {"level_action", moveUsed},
                {"play_count", playCount}});
}

void PlayerTracker::PerkUseLogs(int levelID, int boosterID, float totalSeonds, int playCount) {
    // Both ids are shifted, so booster 0 on level 4 is sent as booster 1 on level 5.
    Send("gameplay_booster", {{"id_level", static_cast<int64_t>(levelID) + 1},
                              {"id_booster", static_cast<int64_t>(boosterID) + 1},
                              {"level_time", FormatPlayTime(totalSeonds)},
                              {"play_count", playCount}});
}

void PlayerTracker::Inspect(eng::Inspector& in) const {
    in.Field("isInstance", instance.Get() == this);
    in.Field("eventsSent", sent_);
}

}  // namespace frame
