// The house-ad model (desktop) and the scripted advert double.
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/Ads.h"
#include "platform/Log.h"

namespace platform {

namespace {

// NaN, infinite and negative durations all become 0, so the timers built on this can only move
// forward. For example, -3 gives 0 and 2.5 stays 2.5.
double CleanSeconds(double seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0; }

// Both services queue their callbacks and run them from here at the end of Tick, so a callback
// never runs inside the Start, Show or Close call that caused it.
void RunDue(std::vector<std::function<void()>>& due) {
    // A completion may ask for another advert, which queues more: run a copy.
    std::vector<std::function<void()>> now;
    // The swap empties the queue before the first callback runs. Whatever a callback queues lands
    // in the emptied vector and waits for the next Tick; pushing into the vector being looped over
    // could invalidate the loop's iterators.
    now.swap(due);
    for (auto& f : now) f();
}

}  // namespace

const char* AdKindName(AdKind kind) {
    switch (kind) {
        case AdKind::kBanner:
            return "banner";
        case AdKind::kAppOpen:
            return "appOpen";
        case AdKind::kInterstitial:
            return "interstitial";
        case AdKind::kRewarded:
            return "rewarded";
        case AdKind::kRewardedInterstitial:
            return "rewardedInterstitial";
    }
    return "unknown";
}

// Matches against AdKindName, so the two directions cannot drift apart. The match is exact and
// case-sensitive. A new kind must be added to this list, and to the one in
// ScriptedAdService::State, to be found.
std::optional<AdKind> AdKindFromName(std::string_view name) {
    for (AdKind k : {AdKind::kBanner, AdKind::kAppOpen, AdKind::kInterstitial, AdKind::kRewarded,
                     AdKind::kRewardedInterstitial}) {
        if (name == AdKindName(k)) return k;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------- house adverts

const HouseAdSettings::Kind* HouseAdSettings::For(AdKind kind) const {
    switch (kind) {
        case AdKind::kAppOpen:
            return &appOpen;
        case AdKind::kInterstitial:
            return &interstitial;
        case AdKind::kRewarded:
            return &rewarded;
        case AdKind::kRewardedInterstitial:
            return &rewardedInterstitial;
        case AdKind::kBanner:
            break;
    }
    return nullptr;
}

HouseAdSettings::Kind* HouseAdSettings::For(AdKind kind) {
    // The cast to const selects the other overload; without it this would call itself forever.
    // Casting const away again is allowed because this object is itself not const.
    return const_cast<Kind*>(static_cast<const HouseAdSettings*>(this)->For(kind));
}

HouseAdService::HouseAdService(HouseAdSettings settings) : settings_(std::move(settings)) {}

void HouseAdService::Start(std::function<void(bool)> onStarted) {
    if (!started_) LogInfo("adverts: house-ad service started");
    started_ = true;
    // The answer waits for the next Tick. A repeated Start logs nothing more, but its callback is
    // still queued and told true.
    if (onStarted) due_.push_back([f = std::move(onStarted)] { f(true); });
}

void HouseAdService::ShowBanner(BannerPosition position) {
    if (!started_) {
        LogWarning("adverts: banner asked before the service started; not shown");
        return;
    }
    if (!settings_.bannerAvailable) {
        LogInfo("adverts: no banner available");
        return;
    }
    bannerShown_ = true;
    bannerPosition_ = position;
}

void HouseAdService::HideBanner() { bannerShown_ = false; }

bool HouseAdService::IsAvailable(AdKind kind) const {
    const HouseAdSettings::Kind* k = settings_.For(kind);
    return started_ && k && k->available && !showing_;
}

// Takes the completion by value so the queued lambda owns it until Tick runs it; an empty
// completion queues nothing.
void HouseAdService::Complete(AdCompletion completion, bool watched) {
    if (completion) due_.push_back([f = std::move(completion), watched] { f(watched); });
}

void HouseAdService::Show(AdKind kind, AdCompletion completion) {
    const HouseAdSettings::Kind* k = settings_.For(kind);
    const char* name = AdKindName(kind);
    if (!started_ || !k || !k->available || showing_) {
        // The reasons are tested in order, so a request made while an advert is up reports that
        // one even if its own kind is also unavailable.
        LogInfo(std::string("adverts: ") + name + " not shown (" +
                (!started_  ? "service not started"
                 : !k       ? "not a full-screen kind"
                 : showing_ ? "another advert is showing"
                            : "none available") +
                ")");
        // A refused request still gets its answer, false, on the next Tick, so a caller waiting on
        // the completion is not left hanging.
        Complete(std::move(completion), false);
        return;
    }
    AdShowing s;
    s.kind = kind;
    if (!settings_.cards.empty()) {
        // Cards rotate across all kinds: with three cards the adverts use 0, 1, 2, then 0 again.
        // Refused requests returned earlier and do not use up a card.
        const auto& card = settings_.cards[nextCard_++ % settings_.cards.size()];
        s.title = card.first;
        s.body = card.second;
    }
    s.countdownSeconds = CleanSeconds(k->countdownSeconds);
    s.secondsLeft = s.countdownSeconds;
    // Without a countdown the advert counts as watched at once, and a watched advert can be closed
    // whatever closableAfter says.
    s.watched = s.countdownSeconds <= 0;
    s.canClose = s.watched || CleanSeconds(k->closableAfter) <= 0;
    showing_ = s;
    shownFor_ = 0;
    showingDone_ = std::move(completion);
}

std::optional<AdShowing> HouseAdService::Showing() const { return showing_; }

// The advert stays up until this succeeds; Tick only unlocks it. The watched flag is read before
// the reset destroys it, and showing_ is already empty when the completion runs, so that
// completion can show another advert.
bool HouseAdService::Close() {
    if (!showing_ || !showing_->canClose) return false;
    const bool watched = showing_->watched;
    LogInfo(std::string("adverts: ") + AdKindName(showing_->kind) + " closed, " +
            (watched ? "watched" : "not watched to the end"));
    showing_.reset();
    Complete(std::move(showingDone_), watched);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    showingDone_ = nullptr;
    return true;
}

// With a countdown of 10 and closableAfter of 4, after 4 seconds secondsLeft is 6 and canClose is
// set, but closing then reports false; from 10 seconds on it reports true. Both flags are only
// ever switched on here.
void HouseAdService::Tick(double seconds) {
    if (showing_) {
        shownFor_ += CleanSeconds(seconds);
        const HouseAdSettings::Kind* k = settings_.For(showing_->kind);
        showing_->secondsLeft = std::max(0.0, showing_->countdownSeconds - shownFor_);
        if (showing_->secondsLeft <= 0) showing_->watched = true;
        if (showing_->watched || shownFor_ >= CleanSeconds(k ? k->closableAfter : 0))
            showing_->canClose = true;
    }
    // Runs even with no advert up, since start answers and refusals wait here too. Coming after
    // the timing, it keeps an advert opened by a callback from being charged this tick's seconds.
    RunDue(due_);
}

// ---------------------------------------------------------------- scripted double

ScriptedAdService::ScriptedAdService() = default;

void ScriptedAdService::Record(const char* ad, const char* event, std::optional<bool> watched) {
    nlohmann::json e = {{"ad", ad}, {"event", event}};
    if (watched) e["watched"] = *watched;
    log_.push_back(std::move(e));
}

void ScriptedAdService::Start(std::function<void(bool)> onStarted) {
    Record("service", "start");
    started_ = true;
    if (onStarted) due_.push_back([f = std::move(onStarted)] { f(true); });
}

void ScriptedAdService::ShowBanner(BannerPosition position) {
    if (!available_[static_cast<int>(AdKind::kBanner)]) {
        Record("banner", "unavailable");
        return;
    }
    bannerShown_ = true;
    nlohmann::json e = {{"ad", "banner"},
                        {"event", "shown"},
                        {"position", position == BannerPosition::kTop ? "top" : "bottom"}};
    log_.push_back(std::move(e));
}

void ScriptedAdService::HideBanner() {
    if (bannerShown_) Record("banner", "hidden");
    bannerShown_ = false;
}

void ScriptedAdService::SetAvailable(AdKind kind, bool available) {
    available_[static_cast<int>(kind)] = available;
    // Only a visible banner reacts at once; a full-screen advert already running still finishes
    // through Tick.
    if (kind == AdKind::kBanner && !available && bannerShown_) HideBanner();
}

bool ScriptedAdService::IsAvailable(AdKind kind) const {
    return kind != AdKind::kBanner && available_[static_cast<int>(kind)] && !showing_;
}

void ScriptedAdService::Show(AdKind kind, AdCompletion completion) {
    const char* name = AdKindName(kind);
    Record(name, "requested");
    if (kind == AdKind::kBanner || !available_[static_cast<int>(kind)] || showing_) {
        // Busy wins over unavailable when both apply.
        Record(name, showing_ ? "busy" : "unavailable");
        if (completion) due_.push_back([f = std::move(completion)] { f(false); });
        return;
    }
    // An advert counts as watched unless a queued end says otherwise. Only an accepted request
    // takes an end from the queue, and the outcome is fixed now though it is reported later.
    bool watched = true;
    if (!nextEnds_.empty()) {
        watched = nextEnds_.front();
        nextEnds_.pop_front();
    }
    showing_ = Pending{kind, watched, 0.0, std::move(completion)};
}

std::optional<AdShowing> ScriptedAdService::Showing() const {
    if (!showing_) return std::nullopt;
    AdShowing s;
    s.kind = showing_->kind;
    s.title = "Scripted advert";
    s.countdownSeconds = delaySeconds_;
    s.secondsLeft = std::max(0.0, delaySeconds_ - showing_->elapsed);
    // Both stay false because Tick ends a scripted advert by itself once the delay has passed.
    s.watched = false;
    s.canClose = false;
    return s;
}

// With a delay of 2, ticks of 1.5 and 1.5 finish the advert on the second one; a delay of 0
// finishes it on the first Tick, not inside Show. The completion then runs in that same Tick.
void ScriptedAdService::Tick(double seconds) {
    if (showing_) {
        showing_->elapsed += CleanSeconds(seconds);
        if (showing_->elapsed >= delaySeconds_) {
            // Moved out first, because the reset destroys the stored completion.
            Pending done = std::move(*showing_);
            showing_.reset();
            Record(AdKindName(done.kind), "shown", done.watched);
            if (done.done) due_.push_back([f = std::move(done.done), w = done.watched] { f(w); });
        }
    }
    RunDue(due_);
}

nlohmann::json ScriptedAdService::State() const {
    nlohmann::json available = nlohmann::json::object();
    for (AdKind k : {AdKind::kBanner, AdKind::kAppOpen, AdKind::kInterstitial, AdKind::kRewarded,
                     AdKind::kRewardedInterstitial}) {
        available[AdKindName(k)] = available_[static_cast<int>(k)];
    }
    nlohmann::json next = nlohmann::json::array();
    for (bool w : nextEnds_) next.push_back(w ? "full" : "early");
    return {{"started", started_},
            {"banner", bannerShown_},
            {"available", available},
            {"next", next},
            {"delay", delaySeconds_},
            {"showing", showing_ ? nlohmann::json(AdKindName(showing_->kind)) : nlohmann::json(nullptr)}};
}

// Each reply carries "ok"; a rejected command returns its error before changing anything.
nlohmann::json ScriptedAdService::Command(const std::vector<std::string>& words) {
    auto error = [](const std::string& text) { return nlohmann::json{{"ok", false}, {"error", text}}; };
    const std::string usage =
        "usage: ads set rewarded|interstitial|rewardedInterstitial|appOpen|banner yes|no | "
        "ads next full|early | ads log | ads delay SECONDS | ads state | ads clear";
    if (words.empty()) return error(usage);
    const std::string& verb = words[0];
    if (verb == "set") {
        if (words.size() != 3) return error("usage: ads set KIND yes|no");
        const auto kind = AdKindFromName(words[1]);
        if (!kind) return error("unknown advert kind \"" + words[1] + "\"");
        if (words[2] != "yes" && words[2] != "no")
            return error("expected yes or no, got \"" + words[2] + "\"");
        SetAvailable(*kind, words[2] == "yes");
        return {{"ok", true}, {"ad", words[1]}, {"available", words[2] == "yes"}};
    }
    if (verb == "next") {
        if (words.size() != 2 || (words[1] != "full" && words[1] != "early")) {
            return error("usage: ads next full|early");
        }
        QueueNextEnd(words[1] == "full");
        return {{"ok", true}, {"queued", words[1]}, {"pending", nextEnds_.size()}};
    }
    if (verb == "log") {
        if (words.size() != 1) return error("usage: ads log");
        return {{"ok", true}, {"log", log_}};
    }
    if (verb == "delay") {
        if (words.size() != 2) return error("usage: ads delay SECONDS");
        char* end = nullptr;
        const double s = std::strtod(words[1].c_str(), &end);
        // Rejects text with no number, trailing characters such as "1.5s", and "inf" or "nan",
        // which strtod itself accepts.
        if (end == words[1].c_str() || *end != '\0' || !std::isfinite(s) || s < 0) {
            return error("not a number of seconds: \"" + words[1] + "\"");
        }
        SetCompletionDelay(s);
        return {{"ok", true}, {"delay", s}};
    }
    if (verb == "state") {
        nlohmann::json j = State();
        j["ok"] = true;
        return j;
    }
    if (verb == "clear") {
        // Empties the log only; availability, queued ends and the delay stay as set.
        log_ = nlohmann::json::array();
        return {{"ok", true}};
    }
    return error("unknown ads command \"" + verb + "\"; " + usage);
}

}  // namespace platform
