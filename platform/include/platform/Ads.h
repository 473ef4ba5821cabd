// Adverts: the service the game asks, the desktop house-ad model and the scripted double.
//
// Every completion runs inside Tick(), on the thread that ticks, never inside
// the call that asked for it: game code always sees an asynchronous answer, as
// with a real advertising SDK. The app calls Tick(realElapsedSeconds) once a
// frame (unscaled time: adverts do not stop when the game's time scale is 0).
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

enum class AdKind { kBanner, kAppOpen, kInterstitial, kRewarded, kRewardedInterstitial };

// "banner", "appOpen", "interstitial", "rewarded", "rewardedInterstitial".
const char* AdKindName(AdKind kind);
std::optional<AdKind> AdKindFromName(std::string_view name);

enum class BannerPosition { kBottom, kTop };

// watched: the advert ran to its end (for rewarded kinds: grant the reward).
using AdCompletion = std::function<void(bool watched)>;

// The full-screen advert showing now, for the app to draw.
struct AdShowing {
    AdKind kind = AdKind::kInterstitial;
    std::string title;            // the card's headline
    std::string body;             // one line under it
    double countdownSeconds = 0;  // the advert's length
    double secondsLeft = 0;       // of the countdown; 0 once watched
    bool watched = false;         // the countdown has ended
    bool canClose = false;        // the close button works now
};

class AdService {
public:
    virtual ~AdService() = default;

    // Starts the service; onStarted(true) runs on a later Tick.
    virtual void Start(std::function<void(bool started)> onStarted) = 0;
    virtual bool IsStarted() const = 0;

    virtual void ShowBanner(BannerPosition position) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerShown() const = 0;

    // Full-screen kinds (not kBanner). Show with a kind that is not available,
    // or while another advert shows, completes with watched = false.
    virtual bool IsAvailable(AdKind kind) const = 0;
    virtual void Show(AdKind kind, AdCompletion completion) = 0;

    // The full-screen advert showing now, if any.
    virtual std::optional<AdShowing> Showing() const = 0;
    // The player pressed the close button. False when nothing closable shows.
    virtual bool Close() = 0;

    // Advances countdowns by real elapsed seconds and runs due completions.
    virtual void Tick(double seconds) = 0;

    // The calls the game makes, by name.
    void ShowAppOpen(AdCompletion done = {}) { Show(AdKind::kAppOpen, std::move(done)); }
    bool IsInterstitialAvailable() const { return IsAvailable(AdKind::kInterstitial); }
    void ShowInterstitial(AdCompletion done = {}) { Show(AdKind::kInterstitial, std::move(done)); }
    bool IsRewardedAvailable() const { return IsAvailable(AdKind::kRewarded); }
    void ShowRewarded(AdCompletion done) { Show(AdKind::kRewarded, std::move(done)); }
    bool IsRewardedInterstitialAvailable() const { return IsAvailable(AdKind::kRewardedInterstitial); }
    void ShowRewardedInterstitial(AdCompletion done) { Show(AdKind::kRewardedInterstitial, std::move(done)); }
};

// Settings of the desktop house-ad service.
struct HouseAdSettings {
    struct Kind {
        bool available = true;
        double countdownSeconds = 5;  // until the advert counts as watched
        double closableAfter = 0;     // seconds before the close button works
    };
    bool bannerAvailable = true;
    Kind appOpen{true, 3, 1};
    Kind interstitial{true, 5, 2};
    Kind rewarded{true, 15, 0};
    Kind rewardedInterstitial{true, 10, 0};
    // Cards shown in turn: {title, body}.
    std::vector<std::pair<std::string, std::string>> cards = {
        {"Torvix Puzzles", "Sort screws, colour pictures, pop bubbles."},
        {"Colour by number", "Over a hundred pictures to fill."},
        {"Nut sort", "Every nut finds its colour."},
    };

    const Kind* For(AdKind kind) const;
    Kind* For(AdKind kind);
};

// The desktop implementation: a local house advert shown as a full-screen
// card with a countdown and a close button. platform/ cannot draw, so this is
// the model: the app draws Showing() and calls Close() when the close button
// is pressed. When the countdown ends the advert is watched; Close() after that
// reports watched = true, Close() before it watched = false.
class HouseAdService final : public AdService {
public:
    explicit HouseAdService(HouseAdSettings settings = {});

    void Start(std::function<void(bool started)> onStarted) override;
    bool IsStarted() const override { return started_; }
    void ShowBanner(BannerPosition position) override;
    void HideBanner() override;
    bool IsBannerShown() const override { return bannerShown_; }
    BannerPosition BannerPlace() const { return bannerPosition_; }
    bool IsAvailable(AdKind kind) const override;
    void Show(AdKind kind, AdCompletion completion) override;
    std::optional<AdShowing> Showing() const override;
    bool Close() override;
    void Tick(double seconds) override;

    HouseAdSettings& settings() { return settings_; }

private:
    void Complete(AdCompletion completion, bool watched);
    HouseAdSettings settings_;
    bool started_ = false;
    bool bannerShown_ = false;
    BannerPosition bannerPosition_ = BannerPosition::kBottom;
    std::optional<AdShowing> showing_;
    double shownFor_ = 0;
    AdCompletion showingDone_;
    std::size_t nextCard_ = 0;
    std::vector<std::function<void()>> due_;  // completions for the next Tick
};

// The scripted double, steered by the driver's `ads ...` commands (Command()).
//
// Availability: every kind starts available; `ads set KIND yes|no` changes it.
// It does not depend on Start() (the log records when Start came, so a test
// can check that nothing was asked before it).
// Ending: `ads next full|early` queues how the next adverts end (one entry per
// advert, in order); with the queue empty an advert is watched in full.
// Delay: a shown advert completes on the first Tick after Show once at least
// CompletionDelay() seconds (default 0, i.e. the next Tick) have been ticked;
// `ads delay SECONDS` changes it. Start completes on the next Tick.
class ScriptedAdService final : public AdService {
public:
    ScriptedAdService();

    void Start(std::function<void(bool started)> onStarted) override;
    bool IsStarted() const override { return started_; }
    void ShowBanner(BannerPosition position) override;
    void HideBanner() override;
    bool IsBannerShown() const override { return bannerShown_; }
    bool IsAvailable(AdKind kind) const override;
    void Show(AdKind kind, AdCompletion completion) override;
    std::optional<AdShowing> Showing() const override;
    // The double's ends are scripted: Close() does nothing and answers false.
    bool Close() override { return false; }
    void Tick(double seconds) override;

    // The words after "ads": `set KIND yes|no`, `next full|early`, `log`,
    // `delay SECONDS`, `state`, `clear`. Answers {"ok":true,...} or
    // {"ok":false,"error":"..."}; `log` answers {"ok":true,"log":[...]}.
    nlohmann::json Command(const std::vector<std::string>& words);

    void SetAvailable(AdKind kind, bool available);
    void QueueNextEnd(bool watchedToEnd) { nextEnds_.push_back(watchedToEnd); }
    void SetCompletionDelay(double seconds) { delaySeconds_ = seconds < 0 ? 0 : seconds; }
    double CompletionDelay() const { return delaySeconds_; }
    // The adverts requested and shown, in order; each entry
    // {"ad":KIND,"event":"requested"|"shown"|"unavailable"|"busy"|"hidden",...}.
    const nlohmann::json& LogEntries() const { return log_; }
    nlohmann::json State() const;

private:
    void Record(const char* ad, const char* event, std::optional<bool> watched = std::nullopt);
    bool available_[5] = {true, true, true, true, true};
    bool started_ = false;
    bool bannerShown_ = false;
    std::deque<bool> nextEnds_;
    double delaySeconds_ = 0;
    struct Pending {
        AdKind kind;
        bool watched;
        double elapsed;
        AdCompletion done;
    };
    std::optional<Pending> showing_;
    std::vector<std::function<void()>> due_;
    nlohmann::json log_ = nlohmann::json::array();
};

}  // namespace platform
