// The advertising objects' start-up: the advert service starts only once the player has answered
// the age gate (else the gate opens 0.5 s after start), the bottom banner once it has started, an
// app-open advert on every return to the foreground, and the analytics and crash services once
// their dependency check passes.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace frame {

class AdManager : public eng::Component {
public:
    static inline eng::Ref<AdManager> instance;

    // Starts the advert service and shows the adaptive banner at the bottom once it has started.
    // The start-up calls it when the age answer is stored, the age gate when it is given.
    static void StartAdvertising();

    // What the start-up found, for the dump.
    bool adsStarted() const { return adsStarted_; }
    const std::string& analyticsStatus() const { return analyticsStatus_; }

    void Inspect(eng::Inspector& in) const override;

    static constexpr float kGateDelay = 0.5f;  // seconds after start, and between retries

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    eng::Routine OpenAgeGate();
    bool adsStarted_ = false;
    bool adsRequested_ = false;
    bool gateOpened_ = false;
    int gateTries_ = 0;
    int appOpenShown_ = 0;
    std::string analyticsStatus_;
};

}  // namespace frame
