// Without the age answer nothing starts; the age gate asks and starts the service itself.
#include "frame/AdManager.h"

#include "engine/core/Log.h"
#include "frame/GlobalValues.h"
#include "frame/ProfileManager.h"
#include "platform/Current.h"

namespace frame {

void AdManager::StartAdvertising() {
    platform::Services* s = platform::CurrentServices();
    if (!s || !s->ads) return;
    if (instance) instance->adsRequested_ = true;
    eng::Ref<AdManager> self = instance;
    s->ads->Start([self](bool started) {
        platform::Services* now = platform::CurrentServices();
        if (self) self->adsStarted_ = started;
        if (!started) {
            eng::Log::Warning("advert service did not start");
            return;
        }
        if (now && now->ads) now->ads->ShowBanner(platform::BannerPosition::kBottom);
    });
}

void AdManager::Awake() {
    instance = this;
    if (GlobalValues::AgeConsent() == 1)
        StartAdvertising();
    else
        StartRoutine(OpenAgeGate());
}

eng::Routine AdManager::OpenAgeGate() {
    // The gate may come with a later scene: look again every half second until it is there.
    do {
        co_await eng::WaitRealSeconds{kGateDelay};
        ++gateTries_;
    } while (!ProfileManager::instance);
    gateOpened_ = true;
    ProfileManager::instance->StartAgeSelection();
}

void AdManager::Start() {
    platform::Services* s = platform::CurrentServices();
    if (!s || !s->analytics) return;
    platform::AnalyticsDependencies d = s->analytics->CheckDependencies();
    analyticsStatus_ = d.available ? "available" : d.status;
    if (!d.available) {
        eng::Log::Error("analytics and crash reports not started: " + d.status);
        return;
    }
    if (s->crashes) s->crashes->Start();
    s->analytics->SetCollectionEnabled(true);
}

void AdManager::OnApplicationPause(bool paused) {
    if (paused) return;
    // Back in the foreground (this runs on the main thread, in the frame that noticed it). No
    // advert before the age answer has started the service.
    platform::Services* s = platform::CurrentServices();
    if (!s || !s->ads || !s->ads->IsStarted()) return;
    ++appOpenShown_;
    s->ads->ShowAppOpen();
}

void AdManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void AdManager::Inspect(eng::Inspector& in) const {
    in.Field("adsRequested", adsRequested_);
    in.Field("adsStarted", adsStarted_);
    in.Field("ageGateOpened", gateOpened_);
    in.Field("ageGateLooks", gateTries_);
    in.Field("appOpenRequests", appOpenShown_);
    in.Field("analyticsStatus", analyticsStatus_);
}

}  // namespace frame
