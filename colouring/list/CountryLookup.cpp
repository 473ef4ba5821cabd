/*
 * Finds the player's country once and publishes it in GlobalValues. A stored country is used
 * directly; otherwise a routine starts a web request on a worker thread, waits for its answer and
 * lets DecideCountry choose between default, store, end and retry. Worker and main thread share
 * only a mutex-guarded Pending record, and the globals are written on the main thread alone. One
 * instance holds the role, and its worker must be joined before it is replaced or destroyed.
 */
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
    // Unsigned, because a negative char would be invalid for isalnum and would index before the
    // hex table.
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High four bits first, then the low four: '&' is 0x26, so it becomes %26.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}
}  // namespace

std::string CountryLookup::RequestAddress() {
    if (accessKey.empty()) return serviceAddress;
    // An address that already has a query is extended with '&'; otherwise '?' begins one.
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
    // A duplicate that Awake marked for destruction must not start a second lookup.
    if (instance.Get() == this) GetCountry();
}

void CountryLookup::OnDestroy() {
    // Destroying a std::thread that is still joinable ends the program; this may block until the
    // request returns.
    Join();
    if (instance.Get() == this) instance = {};
}

void CountryLookup::Join() {
    if (worker_.joinable()) worker_.join();
}

bool CountryLookup::Answered() const {
    if (!pending_) return true;
    std::lock_guard lock(pending_->mu);
    return pending_->answer.has_value();
}

// Needs a finished request: call it only after Answered has seen an answer, as both optional and
// pointer are dereferenced unchecked. The pair holds the failure flag, then the body.
CountryDecision CountryLookup::Decide() const {
    std::lock_guard lock(pending_->mu);
    return DecideCountry(pending_->answer->first, pending_->answer->second, CountriesData);
}

void CountryLookup::GetCountry() {
    // One lookup at a time; running_ stays true through the retry waits too.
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

void CountryLookup::StartRequest() {
    platform::Services* s = platform::CurrentServices();
    platform::HttpClient* http = s ? s->http.get() : nullptr;
    auto pending = std::make_shared<Pending>();
    // Assigning to worker_ while it is joinable would terminate the program.
    Join();
    pending_ = pending;
    ++requests_;
    if (!http) {
        // Without a client the request counts as failed at once, so the waiting routine goes on to
        // a decision.
        pending->answer = std::make_pair(true, std::string());
        return;
    }
    const std::string url = RequestAddress();
    platform::HttpOptions o;
    o.timeoutSeconds = timeoutSeconds;
    // Connecting gets at most 3 seconds and never more than the whole timeout: 10 gives 3, 2 gives
    // 2.
    o.connectTimeoutSeconds = std::min(timeoutSeconds, 3.0f);
    o.maxBodyBytes = 64 * 1024;
    // The worker only fetches; the answer is read and stored on the main thread.
    worker_ = std::thread([http, url, o, pending] {
        // Fetched before taking the lock, so the main thread's polling in Answered never waits on
        // the network.
        platform::HttpResult r = http->Get(url, o);
        std::lock_guard lock(pending->mu);
        pending->answer = std::make_pair(!r.ok(), r.body);
    });
}

eng::Routine CountryLookup::Lookup() {
    for (;;) {
        StartRequest();
        // Only `this` is captured: the awaited condition lives in the routine's frame.
        co_await eng::WaitUntil{[this] { return Answered(); }};
        Join();
        const CountryDecision d = Decide();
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
                // Leaves only the switch; the loop then sends a new request with a fresh Pending.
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
