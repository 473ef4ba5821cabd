// The "Coloring" scene played through the driver: loading fresh and resumed, saving, starting
// over, custom colours, completion while loading, and progress kept across a kill after the app
// went to the background.
#include <filesystem>
#include <map>

#include <functional>

#include "ColoringSupport.h"
#include "engine/core/GameObject.h"
#include "engine/media/render/Camera.h"
#include "platform/Preferences.h"

using namespace colouringtest;

namespace {

// The tests also spell this number out in stored keys and paths, such as "Image_Percentage1",
// "1-0-" and "PictureHolder/1", so changing the constant alone breaks them.
constexpr int kPicture = 1;

// Keys each region by (group, label), the pair the colour command takes. A repeated pair would
// keep the last region. The values are copies, so the map stays valid when the argument is a
// temporary, as in ByLabel(Regions(g)).
std::map<std::pair<int, int>, json> ByLabel(const json& regions) {
    std::map<std::pair<int, int>, json> out;
    for (const json& r : regions["regions"]) out[{r["group"].get<int>(), r["label"].get<int>()}] = r;
    return out;
}

// A missing pair gives a null json; reading a bool or an int from its fields then throws and fails
// the test.
json At(const std::map<std::pair<int, int>, json>& m, int g, int k) {
    auto it = m.find({g, k});
    return it == m.end() ? json() : it->second;
}

int CountColoured(const json& regions) {
    int n = 0;
    for (const json& r : regions["regions"]) n += r["coloured"].get<bool>() ? 1 : 0;
    return n;
}

}  // namespace

TEST(ColoringScene, FreshPictureIsWhiteWithEveryLabelShown) {
    GameHarness g("Demo");
    json r = Open(g, kPicture, false);
    ASSERT_GT(r["regions"].size(), 20u);
    // totalLayers counts the regions still to colour, so it equals the region list only while
    // nothing is coloured. After a resume with two coloured, the next test expects total - 2.
    EXPECT_EQ(r["totalLayers"].get<size_t>(), r["regions"].size());
    for (const json& reg : r["regions"]) {
        EXPECT_FALSE(reg["coloured"].get<bool>());
        EXPECT_EQ(reg["fill"], json({255, 255, 255, 255}));
        // Labels sit inside the picture on screen.
        EXPECT_GT(reg["screen"][0].get<float>(), 0);
        EXPECT_LT(reg["screen"][0].get<float>(), 1080);
    }
    json c = Controller(g);
    EXPECT_EQ(c["totalLayersCounter"], r["regions"].size());
    EXPECT_EQ(c["imageCompletePercentage"], 0.0);
    EXPECT_EQ(c["groupNames"].size(), c["colorList"].size());
}

TEST(ColoringScene, SaveThenResumeRestoresLabelsFillsAndPercentage) {
    GameHarness g("Demo");
    json r = Open(g, kPicture, false);
    const size_t total = r["regions"].size();
    Colour(g, 0, 0);
    Colour(g, 1, 0);
    // Run hands back the refusal so it can be checked. The refused repeat must not count either:
    // the percentage below still stands for two regions.
    EXPECT_FALSE(g.Run("coloring colour 0 0")["ok"].get<bool>());  // already coloured
    g.Ok("coloring save");
    // The stored value runs from 0 to 100, while the controller's imageCompletePercentage runs
    // from 0 to 1. With 40 regions, two coloured would be 5.0 here and 0.05 there.
    EXPECT_NEAR(Pref(g, "Image_Percentage1")["value"].get<float>(), 200.0f / float(total), 1e-3);
    // Stored keys have the form picture-group-index and use the region's index, not its label, so
    // the index has to be looked up first.
    const int layer00 = At(ByLabel(r), 0, 0)["index"], layer01 = At(ByLabel(r), 0, 1)["index"];
    EXPECT_EQ(PrefInt(g, "1-0-" + std::to_string(layer00)), 1);
    // PrefInt returns -999 for an absent key, so a 0 here proves that the key was written.
    EXPECT_EQ(PrefInt(g, "1-0-" + std::to_string(layer01)), 0);  // every region gets a key
    EXPECT_EQ(PrefInt(g, "1_SeletedMode"), 0);
    EXPECT_EQ(PrefInt(g, "WantToShowAds"), 2);

    json back = Open(g, kPicture, true);
    auto labels = ByLabel(back);
    EXPECT_TRUE(At(labels, 0, 0)["coloured"].get<bool>());
    EXPECT_TRUE(At(labels, 1, 0)["coloured"].get<bool>());
    EXPECT_EQ(CountColoured(back), 2);
    EXPECT_NE(At(labels, 0, 0)["fill"], json({255, 255, 255, 255}));
    EXPECT_EQ(At(labels, 0, 1)["fill"], json({255, 255, 255, 255}));
    json c = Controller(g);
    EXPECT_EQ(c["ColoredLayers"].size(), 2u);
    EXPECT_NEAR(c["imageCompletePercentage"].get<float>(), 2.0f / float(total), 1e-5);
    EXPECT_EQ(back["totalLayers"].get<size_t>(), total - 2);
    // The label root and the groups carry the counts.
    json root = g.Run("find name " + std::to_string(total - 2));
    EXPECT_TRUE(root["ok"].get<bool>()) << root.dump();
}

TEST(ColoringScene, StartOverPaintsWhiteAndKeepsKeysUntilTheNextSave) {
    GameHarness g("Demo");
    Open(g, kPicture, false);
    Colour(g, 0, 0);
    g.Ok("coloring save");
    json r = Open(g, kPicture, false);
    EXPECT_EQ(CountColoured(r), 0);
    for (const json& reg : r["regions"]) EXPECT_EQ(reg["fill"], json({255, 255, 255, 255}));
    const int layer = At(ByLabel(r), 0, 0)["index"];
    // The screen is already white, but storage still holds the earlier progress: opening afresh
    // writes nothing over it.
    EXPECT_EQ(PrefInt(g, "1-0-" + std::to_string(layer)), 1);
    EXPECT_GT(Pref(g, "Image_Percentage1")["value"].get<float>(), 0);
    // Saving writes 0 for uncoloured regions too, and that is what clears the old 1.
    g.Ok("coloring save");
    EXPECT_EQ(PrefInt(g, "1-0-" + std::to_string(layer)), 0);
    EXPECT_EQ(Pref(g, "Image_Percentage1")["value"].get<float>(), 0.0f);  // the list opens it fresh
}

TEST(ColoringScene, CustomColourShowsOnButtonRestoredAndNewRegions) {
    GameHarness g("Demo");
    Open(g, kPicture, false);
    Colour(g, 0, 0);
    g.Ok("coloring save");
    // Set after the save and before the resume, because the colour is picked up while the picture
    // opens.
    g.Ok("pref set 1_0_Color string \"RGBA(0.250, 0.500, 1.000, 1.000)\"");
    json back = Open(g, kPicture, true);
    // The stored fractions become bytes: 0.25 * 255 = 63.75 gives 64, and 0.5 * 255 = 127.5 gives
    // 128. Read back, 64 / 255 is 0.251 and 128 / 255 is 0.502, hence the slightly different text
    // expected from colorList.
    const json blue = json({64, 128, 255, 255});
    EXPECT_EQ(At(ByLabel(back), 0, 0)["fill"], blue);
    Colour(g, 0, 1);
    EXPECT_EQ(At(ByLabel(Regions(g)), 0, 1)["fill"], blue);
    json c = Controller(g);
    EXPECT_EQ(c["colorList"][0], "RGBA(0.251, 0.502, 1.000, 1.000)");
    json button = g.Run("dump \"Canvas/BottomBar/Viewport/ButtonList/0\"");
    ASSERT_TRUE(button["ok"].get<bool>()) << button.dump();
    // Without this flag the loop would pass silently on a button that has no Image.
    bool found = false;
    for (const json& comp : button["roots"][0]["components"])
        if (comp["type"] == "Image") {
            found = true;
            EXPECT_NEAR(comp["fields"]["color"][2].get<float>(), 1.0f, 1e-3);
            EXPECT_NEAR(comp["fields"]["color"][0].get<float>(), 0.251f, 1e-3);
        }
    EXPECT_TRUE(found);
    // The group's template colour stays as prepared.
    json group = g.Run("dump \"PictureHolder/1/Image/Canvas\"");
    ASSERT_TRUE(group["ok"].get<bool>());
    const json& info = group["roots"][0]["children"][0]["children"][0]["components"];
    for (const json& comp : info)
        if (comp["type"] == "SingleColorInfo") { EXPECT_NE(comp["fields"]["color"], blue); }
}

TEST(ColoringScene, ColouringEveryRegionCompletesAndAFullResumeCompletesAgain) {
    GameHarness g("Demo");
    json r = Open(g, kPicture, false);
    // Walks the snapshot taken at opening, so colouring does not disturb the iteration.
    for (const json& reg : r["regions"]) Colour(g, reg["group"], reg["label"]);
    json done = Regions(g);
    EXPECT_EQ(done["totalLayers"], 0);
    EXPECT_FLOAT_EQ(done["percentage"].get<float>(), 1.0f);
    EXPECT_EQ(Controller(g)["completions"], 1);
    EXPECT_EQ(PrefInt(g, "TotalImagesCompleted"), 1);
    g.Ok("coloring save");
    EXPECT_FLOAT_EQ(Pref(g, "Image_Percentage1")["value"].get<float>(), 100.0f);

    // Resuming a fully coloured picture counts the last group down while it loads.
    Open(g, kPicture, true);
    json c = Controller(g);
    // The controller's count starts again with each opening, so it is 1 here too, while the stored
    // TotalImagesCompleted goes from 1 to 2.
    EXPECT_EQ(c["completions"], 1);
    EXPECT_EQ(c["totalLayers"], 0);
    EXPECT_EQ(PrefInt(g, "TotalImagesCompleted"), 2);
    EXPECT_EQ(PrefInt(g, "MiniGame1"), 1);
    for (const json& name : c["groupNames"]) EXPECT_EQ(name, "0");
}

TEST(ColoringScene, KillAfterBackgroundKeepsTheProgress) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running side by side apart. Ids get reused, so leftovers
    // are removed before the directory is made.
    const fs::path dir = fs::temp_directory_path() / ("colouring-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Each call opens the preference store anew on the same directory, so the second harness
    // learns of the first one's progress only through what was stored there.
    auto services = [&] {
        platform::Services s = platform::MakeTestServices();
        s.prefs = platform::OpenPreferenceStore(dir.string());
        return s;
    };
    {
        GameHarness g("Demo", 1, services(), dir.string());
        Open(g, kPicture, false);
        Colour(g, 0, 0);
        Colour(g, 1, 0);
        // No save command is given in this test; going to the background has to store the two
        // regions by itself.
        g.Ok("lifecycle background");
        Colour(g, 2, 0);  // coloured after the save: a kill now loses only this one
    }                     // the process ends without leaving the screen
    {
        GameHarness g("Demo", 1, services(), dir.string());
        json r = Open(g, kPicture, true);
        auto labels = ByLabel(r);
        EXPECT_TRUE(At(labels, 0, 0)["coloured"].get<bool>());
        EXPECT_TRUE(At(labels, 1, 0)["coloured"].get<bool>());
        // Also shows that tearing down the first harness does not save, since that would have kept
        // this region.
        EXPECT_FALSE(At(labels, 2, 0)["coloured"].get<bool>());
        EXPECT_GT(Pref(g, "Image_Percentage1")["value"].get<float>(), 0);
    }
    fs::remove_all(dir);
}

TEST(ColoringScene, EveryShippedPictureLoads) {
    GameHarness g("Demo");
    for (int n = 1; n <= 102; ++n) {
        SCOPED_TRACE("picture " + std::to_string(n));
        json r = Open(g, n, false);
        // Open gives up after 200 frames and returns the last answer, so a picture that never
        // loads stops the loop here.
        ASSERT_TRUE(r["loaded"].get<bool>());
        EXPECT_EQ(r["picture"], n);
        EXPECT_EQ(r["totalLayers"].get<size_t>(), r["regions"].size());
        EXPECT_GE(r["regions"].size(), 20u);
    }
}

TEST(ColoringScene, LabelsOfSmallRegionsWaitBehindTheFarClipUntilZoomedIn) {
    GameHarness g("Demo");
    Open(g, 40, false);  // a house: big walls and roof, small panes and flowers
    auto shown = [&] {
        int on = 0, off = 0;
        json canvas = g.Run("dump \"PictureHolder/40/Image/Canvas\"");
        // A std::function, because the lambda calls itself by name and an auto variable could not
        // be used in its own initializer.
        std::function<void(const json&)> walk = [&](const json& n) {
            for (const json& c : n["components"])
                if (c["type"] == "Text") (c["enabled"].get<bool>() ? on : off)++;
            for (const json& ch : n["children"]) walk(ch);
        };
        walk(canvas["roots"][0]);
        return std::pair{on, off};
    };
    auto [on, off] = shown();
    EXPECT_GT(on, 0);   // big regions show their numbers at the starting zoom (far clip 20)
    EXPECT_GT(off, 0);  // small ones lie further back
    json cam = g.Run("dump \"Main Camera\"");
    ASSERT_TRUE(cam["ok"].get<bool>());
    // Zoomed in to size 4 the far clip is 110: every label shows.
    eng::GameObject* camGo = g.engine().Find("Main Camera");
    ASSERT_NE(camGo, nullptr);
    // Sets the clip distance directly instead of zooming, so the test covers only how labels react
    // to it.
    camGo->GetComponent<eng::Camera>()->farClipPlane = 110;
    // The labels' enabled state follows the camera only once a frame has run.
    g.Run("frames 1");
    auto [on2, off2] = shown();
    EXPECT_EQ(off2, 0);
    // Labels must be revealed, not lost: 30 shown and 12 hidden before would have to become 42 and
    // 0.
    EXPECT_EQ(on2, on + off);
}
