// The event feed: observers on the services and signals, and the `events` command that drains it.
#include "app/driver/commands/EventCommands.h"

#include <utility>

#include "app/driver/Paths.h"
#include "engine/media/audio/AudioClip.h"
#include "engine/media/audio/AudioSource.h"
#include "engine/media/audio/AudioSystem.h"
#include "frame/LoadingScript.h"
#include "frame/Toast.h"

namespace app {

using nlohmann::json;

// Shared with every observer through weak handles, so one that outlives the feed does nothing.
struct EventFeed::State {
    // Not owned: the engine must outlive this state, since Record reads its clock for each entry.
    eng::Engine* engine = nullptr;
    json pending = json::array();
    static constexpr std::size_t kLimit = 10000;  // oldest dropped beyond this, counted
    // Counts entries lost since the last drain; the `events` command reports it and sets it back
    // to 0.
    std::size_t dropped = 0;

    // Stamps the entry with the engine's time at the moment of the call. `detail` must be a JSON
    // object, and its own "type", "t", "gameTime" or "frame" would be overwritten.
    void Record(const char* type, json detail) {
        detail["type"] = type;
        const eng::TimeState& t = engine->time();
        detail["t"] = t.unscaledTime;
        detail["gameTime"] = t.time;
        detail["frame"] = t.frameCount;
        // Making room before the append keeps the list at 10000 at most: 10003 entries without a
        // drain leave the newest 10000 and `dropped` at 3.
        if (pending.size() >= kLimit) {
            pending.erase(pending.begin());
            ++dropped;
        }
        pending.push_back(std::move(detail));
    }
};

namespace {

using Weak = std::weak_ptr<EventFeed::State>;

// Locks the state only for the length of one entry; once the feed is gone the entry is simply
// discarded.
void Record(const Weak& w, const char* type, json detail) {
    if (auto s = w.lock()) s->Record(type, std::move(detail));
}

// Forwards everything to the real service and notes requests, completions and the banner.
class ObservedAds final : public platform::AdService {
public:
    ObservedAds(std::unique_ptr<platform::AdService> inner, Weak feed)
        : inner_(std::move(inner)), feed_(std::move(feed)) {}
    void Start(std::function<void(bool)> onStarted) override { inner_->Start(std::move(onStarted)); }
    bool IsStarted() const override { return inner_->IsStarted(); }
    void ShowBanner(platform::BannerPosition position) override {
        // The entry follows the inner call and marks that the call was made; the service is not
        // asked whether a banner is really up.
        inner_->ShowBanner(position);
        Record(feed_, "ad", {{"event", "bannerShown"}, {"ad", "banner"}});
    }
    void HideBanner() override {
        inner_->HideBanner();
        Record(feed_, "ad", {{"event", "bannerHidden"}, {"ad", "banner"}});
    }
    bool IsBannerShown() const override { return inner_->IsBannerShown(); }
    bool IsAvailable(platform::AdKind kind) const override { return inner_->IsAvailable(kind); }
    void Show(platform::AdKind kind, platform::AdCompletion completion) override {
        const std::string name = platform::AdKindName(kind);
        // Noted before Show, because a service may complete within the call and "ended" would then
        // come ahead of its own "requested". Availability is likewise sampled before the advert
        // can change it.
        Record(feed_, "ad", {{"event", "requested"}, {"ad", name}, {"available", inner_->IsAvailable(kind)}});
        // The callback gets its own weak handle instead of `this`, so it stays valid if the advert
        // ends after this wrapper is destroyed.
        Weak feed = feed_;
        inner_->Show(kind, [feed, name, completion = std::move(completion)](bool watched) {
            // Recorded ahead of the caller's completion, so whatever that sets off, such as a
            // toast, comes later in the feed.
            Record(feed, "ad", {{"event", "ended"}, {"ad", name}, {"watched", watched}});
            if (completion) completion(watched);
        });
    }
    std::optional<platform::AdShowing> Showing() const override { return inner_->Showing(); }
    bool Close() override { return inner_->Close(); }
    void Tick(double seconds) override { inner_->Tick(seconds); }

private:
    std::unique_ptr<platform::AdService> inner_;
    Weak feed_;
};

class ObservedAnalytics final : public platform::Analytics {
public:
    ObservedAnalytics(std::unique_ptr<platform::Analytics> inner, Weak feed)
        : inner_(std::move(inner)), feed_(std::move(feed)) {}
    platform::AnalyticsDependencies CheckDependencies() override { return inner_->CheckDependencies(); }
    void SetCollectionEnabled(bool enabled) override { inner_->SetCollectionEnabled(enabled); }
    bool CollectionEnabled() const override { return inner_->CollectionEnabled(); }
    void LogEvent(std::string_view name, const std::vector<platform::AnalyticsParam>& params) override {
        // Only what the service keeps: an event dropped while collection is off is no event.
        if (inner_->CollectionEnabled()) {
            json e = platform::AnalyticsEventJson(name, params);
            Record(feed_, "analytics", {{"event", e["event"]}, {"params", e["params"]}});
        }
        // Forwarded with collection on or off; only the feed's entry depends on the setting.
        inner_->LogEvent(name, params);
    }
    nlohmann::json Events() const override { return inner_->Events(); }
    std::size_t DroppedCount() const override { return inner_->DroppedCount(); }

private:
    std::unique_ptr<platform::Analytics> inner_;
    Weak feed_;
};

}  // namespace

// Each wrapper takes over the service it replaces, and a service that is null stays null. Code
// that kept a raw pointer to a service from before this point still calls it directly, and those
// calls are not recorded.
EventFeed::EventFeed(eng::Engine& engine, platform::Services& services)
    : engine_(engine), state_(std::make_shared<State>()) {
    state_->engine = &engine;
    Weak w = state_;
    if (services.ads) services.ads = std::make_unique<ObservedAds>(std::move(services.ads), w);
    if (services.analytics)
        services.analytics = std::make_unique<ObservedAnalytics>(std::move(services.analytics), w);
    toastListener_ = frame::ToastChanged.AddListener([w](std::string text, bool shown, bool persistent) {
        Record(w, "toast",
               {{"event", shown ? "shown" : "hidden"}, {"text", text}, {"persistent", persistent}});
    });
    changeListener_ =
        frame::LoadingScript::ChangeProgress.AddListener([w](std::string scene, std::string step) {
            Record(w, "scene", {{"event", "change " + step}, {"scene", scene}});
        });
    engine.AddSceneLoadedListener([w](const std::string& scene) {
        Record(w, "scene", {{"event", "loaded"}, {"scene", scene}});
    });
}

// The scene-loaded listener and the two service wrappers stay in place after this. They hold only
// weak handles, so they go on working and record nothing.
EventFeed::~EventFeed() {
    frame::ToastChanged.RemoveListener(toastListener_);
    frame::LoadingScript::ChangeProgress.RemoveListener(changeListener_);
    if (auto* audio = eng::AudioSystem::Find(engine_)) audio->onPlay.RemoveListener(audioListener_);
}

void EventFeed::ListenToAudio() {
    eng::AudioSystem* audio = eng::AudioSystem::Find(engine_);
    // Without an audio system this returns with nothing attached and can be called again later;
    // once attached, further calls do nothing, so a sound is not recorded twice.
    if (!audio || audioListener_) return;
    Weak w = state_;
    // The source's path is worked out as the sound starts, so its indexes fit the siblings of that
    // moment. A source without a clip gives an empty clip name.
    audioListener_ = audio->onPlay.AddListener([w](const eng::AudioSource& s) {
        Record(w, "sound",
               {{"event", "started"},
                {"clip", s.clip ? s.clip->name() : std::string()},
                {"source", IndexedPath(s.gameObject())},
                {"mute", s.mute},
                {"loop", s.loop}});
    });
}

void EventFeed::AddCommand(Driver& driver) {
    Weak w = state_;
    driver.AddCommand("events", [w](const Args& a) {
        if (!a.empty()) return Fail("usage: events");
        auto s = w.lock();
        if (!s) return Fail("no event feed");
        // Moving the list out avoids copying up to 10000 entries, but leaves `pending` as JSON
        // null.
        json out{{"ok", true}, {"events", std::move(s->pending)}};
        if (s->dropped) out["dropped"] = s->dropped;
        // Restores an empty array after the move; otherwise a second `events` with nothing new
        // would answer null instead of [].
        s->pending = json::array();
        s->dropped = 0;
        return out;
    });
}

}  // namespace app
