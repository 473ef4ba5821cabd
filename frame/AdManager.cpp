// Without the age answer nothing starts; the age gate itself asks later and starts the service.
#include "frame/AdManager.h"

#include "engine/core/Log.h"
#include "frame/GlobalValues.h"
#include "platform/Current.h"

namespace frame {

void AdManager::Awake() {
    platform::Services* s = platform::CurrentServices();
    if (!s || !s->ads || GlobalValues::AgeConsent() != 1) return;
    adsRequested_ = true;
    eng::Ref<eng::Component> self(this);
    s->ads->Start([this, self](bool started) {
        if (!self) return;
        adsStarted_ = started;
        if (!started) eng::Log::Warning("advert service did not start");
    });
}

void AdManager::Start() {
    platform::Services* s = platform::CurrentServices();
    if (!s) return;
    if (s->crashes) s->crashes->Start();
    if (!s->analytics) return;
    platform::AnalyticsDependencies d = s->analytics->CheckDependencies();
    analyticsStatus_ = d.available ? "available" : d.status;
    if (d.available)
        s->analytics->SetCollectionEnabled(true);
    else
        eng::Log::Error("analytics not available: " + d.status);
}

void AdManager::Inspect(eng::Inspector& in) const {
    in.Field("adsRequested", adsRequested_);
    in.Field("adsStarted", adsStarted_);
    in.Field("analyticsStatus", analyticsStatus_);
}

}  // namespace frame
