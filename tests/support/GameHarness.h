// A headless game for tests: the real app host with test services, driven line by line.
//
//   GameHarness game("Torvix");                 // loads the scene, fixed 1/60 s steps, seed 1
//   auto a = game.Run("tap 540 960");          // the driver's JSON answer
//   game.Ok("wait 2");                          // fails the test when the answer is not ok
//   game.services().scriptedAds->Command({"set", "rewarded", "no"});
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/AppHost.h"
#include "engine/core/Log.h"
#include "platform/Services.h"

namespace testsupport {

// The doubles of an installed app whose age question was answered (no age gate over the screens)
// and whose banner is off (screens keep the whole height). Tests of a first start, or of the
// banner, pass platform::MakeTestServices() with what they need.
inline platform::Services AnsweredServices() {
    platform::Services s = platform::MakeTestServices();
    s.prefs->SetInt("AgeConsent", 1);
    if (s.scriptedAds) s.scriptedAds->SetAvailable(platform::AdKind::kBanner, false);
    return s;
}

class GameHarness {
public:
    explicit GameHarness(const std::string& scene, uint64_t seed = 1,
                         platform::Services services = AnsweredServices(), std::string dataDir = {}) {
        namespace fs = std::filesystem;
        if (dataDir.empty()) {
            std::random_device rd;
            dataDir =
                (fs::temp_directory_path() / ("game-test-" + std::to_string(rd()) + std::to_string(rd())))
                    .string();
            ownsDataDir_ = true;
        }
        fs::create_directories(dataDir);
        dataDir_ = dataDir;
        app::AppOptions o;
        o.headless = true;
        o.scene = scene;
        o.seed = seed;
        o.dataDir = dataDir_;
        if (services.analytics) services.analytics->SetCollectionEnabled(true);
        eng::Log::SetEcho(false);
        host_ = std::make_unique<app::AppHost>(o, std::move(services));
        std::string error;
        started_ = host_->Start(error);
        EXPECT_TRUE(started_) << error;
    }
    ~GameHarness() {
        host_.reset();
        eng::Log::SetEcho(true);
        std::error_code ec;
        if (ownsDataDir_) std::filesystem::remove_all(dataDir_, ec);
    }

    nlohmann::json Run(const std::string& line) { return host_->driver().Execute(line); }
    // Runs a line that must succeed; the answer is returned for further checks.
    nlohmann::json Ok(const std::string& line) {
        nlohmann::json a = Run(line);
        EXPECT_TRUE(a.value("ok", false)) << line << " -> " << a.dump();
        return a;
    }

    bool started() const { return started_; }
    app::AppHost& host() { return *host_; }
    eng::Engine& engine() { return host_->engine(); }
    app::Driver& driver() { return host_->driver(); }
    platform::Services& services() { return host_->services(); }
    const std::string& dataDir() const { return dataDir_; }

private:
    std::unique_ptr<app::AppHost> host_;
    std::string dataDir_;
    bool ownsDataDir_ = false;
    bool started_ = false;
};

}  // namespace testsupport
