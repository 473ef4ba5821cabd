#include "colouring/list/CountryLookup.h"

#include "colouring/rules/CountryAnswer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Inspector.h"
#include "engine/core/Log.h"
#include "frame/GlobalValues.h"
#include "platform/Current.h"

namespace colouring {

namespace {
// Percent-encodes a key so it cannot change the address it is added to.
std::string Encode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}
}  // namespace

std::string CountryLookup::RequestAddress() {
    if (accessKey.empty()) return serviceAddress;
    const char sep = serviceAddress.find('?') == std::string::npos ? '?' : '&';
    return serviceAddress + sep + "key=" + Encode(accessKey);
}

void CountryLookup::Awake() {
    if (instance && instance.Get() != this) {
        engine().Destroy(&gameObject());
        return;
    }
    instance = eng::Ref<CountryLookup>(this);
}

void CountryLookup::Start() {
    if (instance.Get() == this) GetCountry();
}

void CountryLookup::OnDestroy() {
    Join();
    if (instance.Get() == this) instance = {};
}

void CountryLookup::Join() {
    if (worker_.joinable()) worker_.join();
}

void CountryLookup::GetCountry() {
    if (running_) return;
    const std::string stored = frame::GlobalValues::userContry();
    if (!stored.empty()) {
        frame::GlobalValues::Country = stored;
        lastOutcome_ = "stored";
        return;
    }
    running_ = true;
    StartRoutine(Lookup());
}

eng::Routine CountryLookup::Lookup() {
    for (;;) {
        platform::Services* s = platform::CurrentServices();
        platform::HttpClient* http = s ? s->http.get() : nullptr;
        auto pending = std::make_shared<Pending>();
        pending_ = pending;
        Join();
        ++requests_;
        if (!http) {
            pending->answer = std::make_pair(true, std::string());
        } else {
            const std::string url = RequestAddress();
            platform::HttpOptions o;
            o.timeoutSeconds = timeoutSeconds;
            o.connectTimeoutSeconds = std::min(timeoutSeconds, 3.0f);
            o.maxBodyBytes = 64 * 1024;
            worker_ = std::thread([http, url, o, pending] {
                platform::HttpResult r = http->Get(url, o);
                std::lock_guard lock(pending->mu);
                pending->answer = std::make_pair(!r.ok(), r.body);
            });
        }
        co_await eng::WaitUntil{[pending] {
            std::lock_guard lock(pending->mu);
            return pending->answer.has_value();
        }};
        Join();
        const auto [failed, body] = *pending->answer;
        const CountryDecision d = DecideCountry(failed, body, CountriesData);
        switch (d.step) {
            case CountryStep::Default:
                frame::GlobalValues::Country = "Default";
                lastOutcome_ = "default";
                running_ = false;
                co_return;
            case CountryStep::Store:
                frame::GlobalValues::userContry(d.country);
                frame::GlobalValues::Country = frame::GlobalValues::userContry();
                lastOutcome_ = "stored " + d.country;
                running_ = false;
                co_return;
            case CountryStep::End:
                eng::Log::Warning("country lookup ended without a country");
                lastOutcome_ = "ended";
                running_ = false;
                co_return;
            case CountryStep::Retry:
                lastOutcome_ = "retrying";
                co_await eng::WaitRealSeconds{kCountryRetrySeconds};
                break;
        }
    }
}

void CountryLookup::Inspect(eng::Inspector& in) const {
    in.Field("requests", requests_);
    in.Field("running", running_);
    in.Field("outcome", lastOutcome_);
    in.Field("Country", frame::GlobalValues::Country);
}

void EnsureCountryLookup(eng::Engine& e) {
    if (CountryLookup::instance) return;
    eng::GameObject* go = e.CreateObject("CountryLookup");
    e.DontDestroyOnLoad(go);
    go->AddComponent<CountryLookup>();
}

}  // namespace colouring
