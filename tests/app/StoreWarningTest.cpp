// What the player and the driver see when saved progress was reset or cannot be kept, and the
// start-up check of the assets folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Preferences.h"
#include "tests/support/GameHarness.h"

using nlohmann::json;

namespace {
namespace fs = std::filesystem;

// The process id keeps test programs running side by side out of each other's folders. Removing
// first clears leftovers under a reused id, and a folder that is not there is no error.
std::string FreshDir(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

// Takes over the store and swaps it into the test services, leaving the other services as they
// were made.
platform::Services WithPrefs(std::unique_ptr<platform::PreferenceStore> prefs) {
    platform::Services s = platform::MakeTestServices();
    s.prefs = std::move(prefs);
    return s;
}
}  // namespace

TEST(App_StoreWarning, DamagedSaveIsToldOnceAtStartAndInPrefStatus) {
    const std::string dataDir = FreshDir("store-warning-damaged");
    // Plain x bytes lack the header of an SQLite file. The unnamed stream closes at the end of the
    // statement, so the bytes are on disk before the store opens them.
    std::ofstream(dataDir + "/preferences.sqlite3") << std::string(4096, 'x');
    {
        // The inner block ends the game, and its hold on the store, before the folder is deleted.
        testsupport::GameHarness game("Torvix", 1, WithPrefs(platform::OpenPreferenceStore(dataDir)),
                                      dataDir);
        const json toast = game.Ok("toast");
        EXPECT_EQ(toast["text"], "Saved progress was damaged and has been reset.");
        EXPECT_TRUE(toast["visible"]);
        const json status = game.Ok("pref status");
        EXPECT_EQ(status["storage"], "disk");
        EXPECT_EQ(status["warning"], "Saved progress was damaged and has been reset.");
        // The damaged file is kept under another name, and the status tells where.
        EXPECT_NE(status["movedAside"].get<std::string>().find("corrupt-"), std::string::npos);
        game.Ok("pref set TotalCoins int 40");

        game.Ok("wait 6");
        EXPECT_FALSE(game.Ok("toast")["visible"]);
        // Loading the scene again within the same run must not bring the message back.
        game.Ok("scene Torvix");
        game.Ok("wait 0.5");
        EXPECT_NE(game.Ok("toast")["text"], "Saved progress was damaged and has been reset.") << "told once";
    }
    fs::remove_all(dataDir);
}

TEST(App_StoreWarning, StoreThatCannotSaveSaysSoAndRefusesWrites) {
    const std::string warning = "Saved progress is shown, but progress cannot be saved on this device.";
    // This status makes a store in memory pose as a disk that can be read but not written.
    platform::PreferenceStatus readOnly;
    readOnly.persistent = false;
    readOnly.readOnly = true;
    readOnly.warning = warning;
    auto store = std::make_unique<platform::MemoryPreferenceStore>(readOnly);
    store->SetInt("TotalCoins", 999);
    // Taken before the store is moved into the game, which owns it from then on; the pointer holds
    // only while the game lives.
    platform::MemoryPreferenceStore* prefs = store.get();
    testsupport::GameHarness game("Torvix", 1, WithPrefs(std::move(store)));

    EXPECT_EQ(game.Ok("toast")["text"], warning);
    json status = game.Ok("pref status");
    EXPECT_EQ(status["storage"], "read-only");
    EXPECT_EQ(status["persistent"], false);
    // The command reports failure, yet the run goes on with 5 in place of the 999 read at the
    // start.
    const json refused = game.Run("pref set TotalCoins int 5");
    EXPECT_FALSE(refused["ok"]);
    EXPECT_NE(refused["error"].get<std::string>().find("was not saved"), std::string::npos) << refused.dump();
    EXPECT_EQ(game.Ok("pref get TotalCoins")["value"], 5) << "the run keeps its own value";

    // Later in the run the disk fills: the new warning is shown once, and only once.
    game.Ok("wait 6");
    platform::PreferenceStatus full;
    full.persistent = false;
    full.unsaved = true;
    full.warning = "Progress can no longer be saved on this device.";
    // The status changes under a running game, which has to notice it within the next two frames.
    prefs->SetStatus(full);
    game.Ok("frames 2");
    EXPECT_EQ(game.Ok("toast")["text"], full.warning);
    EXPECT_TRUE(game.Ok("toast")["visible"]);
    status = game.Ok("pref status");
    // No longer read-only, so the same lack of saving is now reported as "memory".
    EXPECT_EQ(status["storage"], "memory");
    EXPECT_EQ(status["unsaved"], true);
    game.Ok("wait 6");
    EXPECT_FALSE(game.Ok("toast")["visible"]) << "not shown again every frame";
}

TEST(App_Start, MissingOrIncompleteAssetsFolderIsAClearError) {
    const std::string empty = FreshDir("assets-without-streaming");
    // A plain file stands in for the folder in the second case.
    const std::string file = empty + "/not-a-folder";
    std::ofstream(file) << "x";
    struct Case {
        std::string assets;
        std::string errorPart;
    };
    // A path that does not exist, one that is a file, and a folder without the expected content,
    // each with its own message.
    const Case cases[] = {
        {"/nonexistent", "the assets folder /nonexistent does not exist"},
        {file, "is not a folder"},
        {empty, "has no readable streaming folder"},
    };
    for (const Case& c : cases) {
        app::AppOptions o;
        o.headless = true;
        o.assetsDir = c.assets;
        // Kept inside the temporary folder so that the one removal at the end clears it too.
        o.dataDir = empty + "/data";
        app::AppHost host(o, platform::MakeTestServices());
        std::string error;
        EXPECT_FALSE(host.Start(error)) << c.assets;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }
    fs::remove_all(empty);
}
