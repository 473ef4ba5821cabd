// Finds the player's country once per process, so the picture list can load the picture order
// made for it. The stored country wins; otherwise one GET to the geolocation service runs on a
// worker thread (the frame never waits for the network) and the answer is read back on the main
// thread. A "fail" status asks again after 100 s of real time.
#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "colouring/rules/CountryAnswer.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace colouring {

class CountryLookup : public eng::Component {
public:
    static inline eng::Ref<CountryLookup> instance;

    // Settings: the service's address and its access key (added as "key=" when not empty); the
    // codes that have a picture order of their own.
    static inline std::string serviceAddress = "https://pro.ip-api.com/json/";
    static inline std::string accessKey;
    static inline std::vector<std::string> CountriesData = {"US", "GB", "CA", "AU", "IN", "DE", "FR",
                                                            "ES", "IT", "BR", "MX", "JP", "KR", "TR"};
    static inline float timeoutSeconds = 5;  // one request, connection included

    void GetCountry();
    // The address with the key, as it is asked.
    static std::string RequestAddress();

    int requests() const { return requests_; }
    bool running() const { return running_; }
    const std::string& lastOutcome() const { return lastOutcome_; }
    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    struct Pending {
        std::mutex mu;
        std::optional<std::pair<bool, std::string>> answer;  // (failed, body)
    };
    eng::Routine Lookup();
    void StartRequest();
    bool Answered() const;
    CountryDecision Decide() const;
    void Join();

    std::shared_ptr<Pending> pending_;
    std::thread worker_;
    int requests_ = 0;
    bool running_ = false;
    std::string lastOutcome_;
};

// Creates the lookup's persistent object on the first call of the process; later calls do nothing.
void EnsureCountryLookup(eng::Engine& e);

}  // namespace colouring
