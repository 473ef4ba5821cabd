// The advertising objects' start-up: starts the advert service once the player has answered the
// age gate, and switches analytics collection on when its service is available.
#pragma once
#include <string>

#include "engine/core/Component.h"

namespace frame {

class AdManager : public eng::Component {
public:
    // What the start-up found, for the dump.
    bool adsStarted() const { return adsStarted_; }
    const std::string& analyticsStatus() const { return analyticsStatus_; }

    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void Start() override;

private:
    bool adsStarted_ = false;
    bool adsRequested_ = false;
    std::string analyticsStatus_;
};

}  // namespace frame
