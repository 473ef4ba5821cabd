// The colouring screen played as a player does, through the driver: taps and drags on regions,
// pinches and pans, the next colour, completion with the rating request, effects, custom colours,
// the tutorial, hints and paint buckets.
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "ColoringSupport.h"
#include "colouring/RunTimeColorModifire.h"
#include "frame/GlobalValues.h"
#include "platform/Preferences.h"

using namespace colouringtest;

namespace {

constexpr int kSmall = 89;  // 20 regions in 7 colours
constexpr int kLarge = 17;  // 283 regions

json Fields(GameHarness& g, const std::string& path, const std::string& type) {
    json a = g.Run("dump \"" + path + "\" 0");
    if (!a.contains("roots")) return nullptr;
    for (const json& c : a["roots"][0]["components"])
        if (c["type"] == type) return c["fields"];
    return nullptr;
}
json Cam(GameHarness& g) { return Fields(g, "Main Camera", "Gestures"); }

// Opens a picture with the tutorial off (unless asked) and waits for colour 0 to be selected.
json Start(GameHarness& g, int n, bool tutorial = false) {
    g.Ok(std::string("pref set ShowTutorial int ") + (tutorial ? "1" : "0"));
    json r = Open(g, n, false);
    g.Run("frames 2");
    return r;
}

// The first uncoloured region of the selected colour, or null.
json NextRegion(GameHarness& g) {
    const int sel = Controller(g)["selectedButtonIndex"];
    const json all = Regions(g);
    for (const json& r : all["regions"])
        if (r["group"] == sel && !r["coloured"].get<bool>()) return r;
    return nullptr;
}

json TapRegion(GameHarness& g, const json& r) {
    return g.Ok("tap " + std::to_string(r["screen"][0].get<float>()) + " " +
                std::to_string(r["screen"][1].get<float>()));
}

bool IsColoured(GameHarness& g, int layer) {
    const json all = Regions(g);
    for (const json& r : all["regions"])
        if (r["index"] == layer) return r["coloured"];
    return false;
}

// Taps the selected colour's regions until `count` regions are coloured (or none is left).
int TapRegions(GameHarness& g, int count) {
    int done = 0;
    for (int guard = 0; done < count && guard < count * 3; ++guard) {
        json r = NextRegion(g);
        if (r.is_null()) break;
        TapRegion(g, r);
        if (IsColoured(g, r["index"])) ++done;
    }
    return done;
}

}  // namespace

TEST(ColoringPlay, TapColoursOnlyTheSelectedColoursRegions) {
    GameHarness g("Demo");
    Start(g, kSmall);
    EXPECT_EQ(Controller(g)["selectedButtonIndex"], 0);
    // A region of another colour: nothing happens.
    json other;
    const json all = Regions(g);
    for (const json& r : all["regions"])
        if (r["group"].get<int>() != 0) other = r;
    TapRegion(g, other);
    EXPECT_FALSE(IsColoured(g, other["index"]));
    json mine = NextRegion(g);
    TapRegion(g, mine);
    EXPECT_TRUE(IsColoured(g, mine["index"]));
    EXPECT_EQ(PrefInt(g, "WantToShowAds"), 1);
    EXPECT_EQ(Controller(g)["ColoredLayers"].size(), 1u);
    // The same region again counts nothing more.
    TapRegion(g, mine);
    EXPECT_EQ(PrefInt(g, "WantToShowAds"), 1);
}

TEST(ColoringPlay, FinishingAColourSelectsTheNextAndWraps) {
    GameHarness g("Demo");
    Start(g, kSmall);
    json regions = Regions(g);
    const int groups = int(Controller(g)["groupNames"].size());
    // Colours 1.. finish in turn while colour 0 is left: each selects the one after it, and the
    // last wraps round to 0.
    for (int gr = 1; gr < groups; ++gr) {
        for (const json& r : regions["regions"])
            if (r["group"] == gr) Colour(g, gr, r["label"]);
        EXPECT_EQ(Controller(g)["selectedButtonIndex"], (gr + 1) % groups) << gr;
    }
    // Finishing the last region completes the picture and selects nothing new.
    for (const json& r : regions["regions"])
        if (r["group"].get<int>() == 0) Colour(g, 0, r["label"]);
    EXPECT_EQ(Controller(g)["selectedButtonIndex"], 0);
    EXPECT_EQ(Controller(g)["totalLayers"], 0);
}

TEST(ColoringPlay, WholePictureWithPinchAndDragToCompletion) {
    GameHarness g("Demo");
    colouring::RunTimeColorModifire::isShowingRatingPanelFirstTime = true;
    g.Ok("pref set TotalImagesCompleted int 0");
    Start(g, kSmall);
    // A pinch switches one-finger drags to panning; a drag moves the picture.
    g.Ok("pinch 540 900 200 700 0.5");
    json cam = Cam(g);
    EXPECT_LT(cam["orthographicSize"].get<float>(), 12);
    EXPECT_EQ(cam["mouseGesture"], 1);
    g.Ok("down 540 900");
    g.Ok("move 600 950");
    g.Ok("move 640 1000");
    g.Ok("up 640 1000");
    EXPECT_NE(Cam(g)["picturePosition"], json({0.0, 0.0}));
    g.Ok("pinch 540 900 700 200 0.5");  // back out so every region is on the screen
    const int total = Controller(g)["totalLayers"];
    EXPECT_EQ(TapRegions(g, total), total);
    json c = Controller(g);
    EXPECT_EQ(c["totalLayers"], 0);
    EXPECT_EQ(c["completions"], 1);
    EXPECT_EQ(PrefInt(g, "TotalImagesCompleted"), 1);
    // The completion: the finished bar, the confetti and the praise, the rating request (count 0).
    g.Run("wait 1");
    EXPECT_EQ(g.Run("dump Canvas/FinishedBar 0")["roots"][0]["active"], true);
    EXPECT_EQ(g.Run("dump Canvas/Praise 0")["roots"][0]["active"], true);
    EXPECT_EQ(g.Run("dump Canvas/RatingPanel 0")["roots"][0]["active"], true);
    EXPECT_EQ(g.Run("dump Canvas/TopBar 0")["roots"][0]["active"], false);
    EXPECT_NEAR(Cam(g)["orthographicSize"].get<float>(), 12, 1e-3);  // zoomed out to fit
    g.Ok("click Canvas/RatingPanel/Panel/Later");
    g.Run("wait 0.5");
    g.Ok("click Canvas/FinishedBar/Home");
    EXPECT_NEAR(Pref(g, "Image_Percentage" + std::to_string(kSmall))["value"].get<float>(), 100, 1e-3);
}

TEST(ColoringPlay, RatingOnlyAtCounts0Or10AndOncePerRun) {
    struct Case {
        int count;
        bool shown;
    } cases[] = {{0, true}, {10, true}, {3, false}};
    for (const Case& k : cases) {
        GameHarness g("Demo");
        colouring::RunTimeColorModifire::isShowingRatingPanelFirstTime = true;  // a new app run
        g.Ok("pref set TotalImagesCompleted int " + std::to_string(k.count));
        Start(g, kSmall);
        const json all = Regions(g);
        for (const json& r : all["regions"]) Colour(g, r["group"], r["label"]);
        EXPECT_EQ(g.Run("dump Canvas/RatingPanel 0")["roots"][0]["active"], k.shown) << k.count;
        // A second picture finished in the same run never asks.
        g.Ok("pref set TotalImagesCompleted int 0");
        Start(g, kSmall);
        const json again = Regions(g);
        for (const json& r : again["regions"]) Colour(g, r["group"], r["label"]);
        EXPECT_EQ(g.Run("dump Canvas/RatingPanel 0")["roots"][0]["active"], false) << k.count;
    }
}

TEST(ColoringPlay, ZoomLimitsAndPanLimitsGrowingWithZoom) {
    GameHarness g("Demo");
    Start(g, kSmall);
    json at12 = Cam(g);
    g.Ok("pinch 540 900 300 200 0.3");  // zooming out past the start size does nothing
    EXPECT_NEAR(Cam(g)["orthographicSize"].get<float>(), 12, 1e-4);
    for (int i = 0; i < 6; ++i) g.Ok("pinch 540 900 100 1000 0.3");
    json at1 = Cam(g);
    EXPECT_NEAR(at1["orthographicSize"].get<float>(), 1, 1e-4);  // never below 1
    EXPECT_NEAR(at1["farClipPlane"].get<float>(), 110 + (1 - 4) * -0.125f * 90, 1e-3);
    EXPECT_GT(at1["maxX"].get<float>(), at12["maxX"].get<float>());
    EXPECT_LT(at1["minY"].get<float>(), at12["minY"].get<float>());
    // The tap tolerance follows the pan range's width.
    const float width = at1["maxX"].get<float>() - at1["minX"].get<float>();
    const float expect = (10 - width) / 10 * 0.2f;
    EXPECT_NEAR(Controller(g)["bufferFactor"].get<float>(), expect == 0 ? 0.2f : expect, 1e-4);
    // At size 1 a drag moves the picture by the finger's way in world units (1 / 960 per pixel).
    g.Ok("down 200 900");
    for (int x = 250; x <= 1000; x += 50) g.Ok("move " + std::to_string(x) + " 900");
    g.Ok("up 1000 900");
    const float moved = Cam(g)["picturePosition"][0].get<float>();
    EXPECT_NEAR(moved, 800.0f / 960.0f, 1e-3);
    // Zooming out pulls it back inside the shrunken limits; at the start size a long drag stops at
    // the default limit.
    for (int i = 0; i < 6; ++i) g.Ok("pinch 540 900 1000 100 0.3");
    json back = Cam(g);
    EXPECT_NEAR(back["orthographicSize"].get<float>(), 12, 1e-4);
    EXPECT_NEAR(back["picturePosition"][0].get<float>(), std::min(moved, at12["maxX"].get<float>()), 1e-4);
    g.Ok("down 100 900");
    for (int x = 150; x <= 1000; x += 50) g.Ok("move " + std::to_string(x) + " 900");
    g.Ok("up 1000 900");
    EXPECT_NEAR(Cam(g)["picturePosition"][0].get<float>(), at12["maxX"].get<float>(), 1e-4);
}

TEST(ColoringPlay, EffectsAccumulateAndTurnEarlierRegionsIntoTexture) {
    GameHarness g("Demo");
    Start(g, kSmall);
    TapRegions(g, 2);
    g.Ok("click Canvas/BottomBar/EffectsButton");
    g.Run("wait 0.3");
    g.Ok("click Canvas/EffectsPanel/Glitter");
    json c = Controller(g);
    EXPECT_EQ(c["selectedEffect"], 1);
    EXPECT_NEAR(c["tempMatrix"][0].get<float>(), 0.1f, 1e-6);
    EXPECT_EQ(c["texturedLayers"].size(), 2u);  // the first choice converts what was coloured
    g.Ok("click Canvas/EffectsPanel/Glitter");
    EXPECT_NEAR(Controller(g)["tempMatrix"][0].get<float>(), 0.01f, 1e-6);  // accumulates
    g.Ok("click Canvas/EffectsPanel/Simple");
    g.Ok("click Canvas/EffectsPanel/Close");
    g.Run("wait 0.3");
    TapRegions(g, 1);
    EXPECT_EQ(Controller(g)["texturedLayers"].size(), 2u);  // plain again, no second conversion
}

TEST(ColoringPlay, CustomColourStoredShownAfterRestartAndReset) {
    const std::string dir =
        (std::filesystem::temp_directory_path() / ("paint-custom-colour-" + std::to_string(::getpid())))
            .string();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    auto services = [&] {
        platform::Services s = platform::MakeTestServices();
        s.prefs = platform::OpenPreferenceStore(dir);
        s.prefs->SetInt("AgeConsent", 1);  // an installed app: no age gate over the picker
        return s;
    };
    const std::string key = std::to_string(kSmall) + "_0_Color";
    {
        GameHarness g("Demo", 1, services(), dir);
        Start(g, kSmall);
        g.Ok("click Canvas/BottomBar/Viewport/ButtonList/0");  // the selected colour again: the picker
        g.Run("wait 0.4");
        EXPECT_EQ(Controller(g)["isColorPickerOpen"], true);
        json r = NextRegion(g);
        TapRegion(g, r);
        EXPECT_FALSE(IsColoured(g, r["index"]));  // the picture ignores taps meanwhile
        g.Ok("click Canvas/ColorPickerPanel/Panel/ColorPicker/Hue");
        g.Ok("click Canvas/ColorPickerPanel/Panel/ColorPicker/Field");
        g.Ok("click Canvas/ColorPickerPanel/Panel/Save");
        EXPECT_TRUE(Pref(g, key)["set"].get<bool>());
    }
    {
        GameHarness g("Demo", 1, services(), dir);
        Start(g, kSmall);
        json c = Controller(g);
        // Shown after a restart (the palette holds 8-bit channels).
        auto channels = [](const std::string& text) {
            float r = 0, gr = 0, b = 0, a = 0;
            std::sscanf(text.c_str(), "RGBA(%f, %f, %f, %f)", &r, &gr, &b, &a);
            return std::vector<float>{r, gr, b, a};
        };
        const auto shown = channels(c["colorList"][0]), stored = channels(Pref(g, key)["value"]);
        for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(shown[i], stored[i], 1.0f / 255);
        EXPECT_NE(c["colorList"][0], "RGBA(0.282, 0.749, 0.890, 1.000)");
        g.Ok("click Canvas/BottomBar/Viewport/ButtonList/0");
        g.Run("wait 0.4");
        g.Ok("click Canvas/ColorPickerPanel/Panel/Reset");
        EXPECT_FALSE(Pref(g, key)["set"].get<bool>());
    }
    std::filesystem::remove_all(dir);
}

TEST(ColoringPlay, TutorialStepsInOrderWithTheirGating) {
    GameHarness g("Demo");
    Start(g, kSmall, true);
    auto step = [&] { return Fields(g, "TutorialCanvas", "Tutorial")["currentGesture"].get<int>(); };
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(Controller(g)["selectedButtonIndex"], -1);  // no colour before the pan step
    g.Ok("down 400 900");
    g.Ok("move 700 900");
    g.Ok("up 700 900");
    EXPECT_EQ(Cam(g)["picturePosition"], json({0.0, 0.0}));  // no panning in the zoom step
    g.Ok("pinch 540 900 100 900 0.5");
    g.Ok("wait 1.2");
    EXPECT_EQ(step(), 1);
    const float size = Cam(g)["orthographicSize"];
    g.Ok("pinch 540 900 900 100 0.5");
    EXPECT_FLOAT_EQ(Cam(g)["orthographicSize"].get<float>(), size);  // no zooming in the pan step
    for (int drag = 0; drag < 6 && !Cam(g)["isPanned"].get<bool>(); ++drag) {
        g.Ok("down 300 900");
        for (int x = 350; x <= 900; x += 50) g.Ok("move " + std::to_string(x) + " 900");
        g.Ok("up 900 900");
    }
    EXPECT_NE(Cam(g)["picturePosition"], json({0.0, 0.0}));
    g.Ok("wait 1.5");
    EXPECT_EQ(step(), 2);
    EXPECT_EQ(Controller(g)["selectedButtonIndex"], 0);
    // Four regions, each brought to the middle in turn.
    for (int n = 0; n < 4; ++n) {
        g.Ok("wait 2.5");
        json r = NextRegion(g);
        ASSERT_FALSE(r.is_null());
        TapRegion(g, r);
        EXPECT_TRUE(IsColoured(g, r["index"])) << n;
        EXPECT_EQ(step(), n < 3 ? 2 : 3);
    }
    EXPECT_EQ(Fields(g, "TutorialCanvas", "Tutorial")["isTutorialCompleted"], true);
    EXPECT_EQ(step(), 3);
    EXPECT_EQ(PrefInt(g, "ShowTutorial"), 0);
}

TEST(ColoringPlay, TwoHintsOnOneRegionCostOne) {
    GameHarness g("Demo");
    Start(g, kSmall);
    EXPECT_EQ(PrefInt(g, "AvailableHints", 4), 4);
    g.Ok("click Canvas/TopBar/HintButton");
    g.Run("wait 1.5");
    EXPECT_NEAR(Cam(g)["orthographicSize"].get<float>(), 2, 1e-3);
    g.Ok("click Canvas/TopBar/HintButton");
    g.Run("wait 1.5");
    EXPECT_EQ(PrefInt(g, "AvailableHints"), 3);
    // Out of hints: the get-more panel; a watched advert brings three.
    g.Ok("pref set AvailableHints int 0");
    g.Ok("click Canvas/TopBar/HintButton");
    g.Run("wait 0.5");
    EXPECT_EQ(g.Run("dump Canvas/WatchAdPanel 0")["roots"][0]["active"], true);
    g.Ok("ads set rewarded yes");
    g.Ok("click Canvas/WatchAdPanel/Panel/Watch");
    g.Run("wait 3");
    EXPECT_EQ(PrefInt(g, "AvailableHints"), 3);
    EXPECT_EQ(PrefInt(g, "AvailableBuckets", 4), 4);
}

TEST(ColoringPlay, ABucketFillsTheColoursRemainingRegions) {
    GameHarness g("Demo");
    Start(g, kSmall);
    // Colour 1 has ten regions: leave three.
    g.Ok("click Canvas/BottomBar/Viewport/ButtonList/1");
    EXPECT_EQ(TapRegions(g, 7), 7);
    g.Ok("click Canvas/TopBar/BucketButton");
    int left = 0;
    const json all = Regions(g);
    for (const json& r : all["regions"])
        if (r["group"] == 1 && !r["coloured"].get<bool>()) ++left;
    EXPECT_EQ(left, 0);
    EXPECT_EQ(PrefInt(g, "AvailableBuckets"), 3);
    EXPECT_EQ(Controller(g)["ColoredLayers"].size(), 10u);
    EXPECT_EQ(PrefInt(g, "WantToShowAds"), 7);  // a pour is not counted as taps
}

TEST(ColoringPlay, RewardsAtThe40th60thAnd120thRegion) {
    GameHarness g("Demo");
    Start(g, kLarge);
    int hints = 4, buckets = 4;
    for (int n = 1; n <= 120; ++n) {
        ASSERT_EQ(TapRegions(g, 1), 1) << n;
        if (n % 40 == 0) ++hints;
        if (n % 60 == 0) ++buckets;
        if (n == 39 || n == 40 || n == 60 || n == 120) {
            EXPECT_EQ(PrefInt(g, "AvailableHints", 4), hints) << n;
            EXPECT_EQ(PrefInt(g, "AvailableBuckets", 4), buckets) << n;
        }
    }
}

TEST(ColoringPlay, HoldingThenDraggingColoursEveryRegionPassedOver) {
    GameHarness g("Demo");
    Start(g, kSmall);
    g.Ok("click Canvas/BottomBar/Viewport/ButtonList/1");  // ten regions round the sun
    std::vector<json> sun;
    const json all = Regions(g);
    for (const json& r : all["regions"])
        if (r["group"].get<int>() == 1) sun.push_back(r);
    auto at = [](const json& r) {
        return std::to_string(r["screen"][0].get<float>()) + " " +
               std::to_string(r["screen"][1].get<float>());
    };
    g.Ok("down " + at(sun[0]));
    g.Ok("wait 0.5");  // held still: the long press starts
    EXPECT_EQ(Fields(g, "RunTimeColorModifire", "Longpress")["isLongPressed"], true);
    for (size_t i = 1; i < 4; ++i) {
        g.Ok("move " + at(sun[i]));
        g.Ok("frames 2");
    }
    g.Ok("up " + at(sun[3]));
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(IsColoured(g, sun[i]["index"])) << i;
    EXPECT_FALSE(IsColoured(g, sun[4]["index"]));
    EXPECT_EQ(Fields(g, "RunTimeColorModifire", "Longpress")["isLongPressed"], false);
}

TEST(ColoringPlay, ReviewModeHidesTheNumbersAndBackReturns) {
    GameHarness g("Demo");
    Start(g, kSmall);
    g.Ok("click Canvas/TopBar/DoneButton");
    EXPECT_EQ(Controller(g)["isDone"], true);
    EXPECT_EQ(g.Run("dump Canvas/FinishedBar 0")["roots"][0]["active"], true);
    // Taps do not colour while reviewing.
    g.Run("wait 1");
    json r = NextRegion(g);
    TapRegion(g, r);
    EXPECT_FALSE(IsColoured(g, r["index"]));
    g.Ok("key back");
    EXPECT_EQ(Controller(g)["isDone"], false);
    EXPECT_EQ(g.Run("dump Canvas/TopBar 0")["roots"][0]["active"], true);
    g.Run("wait 0.5");  // the video card that came with review shrinks away
    TapRegion(g, NextRegion(g));
    EXPECT_EQ(Controller(g)["ColoredLayers"].size(), 1u);
}

TEST(ColoringPlay, IdleHintPulseThenBucketPulseOncePerRun) {
    frame::GlobalValues::popupEnabled = true;
    frame::GlobalValues::animateHint = true;
    frame::GlobalValues::popupOpened = false;
    GameHarness g("Demo");
    Start(g, kSmall);
    g.Ok("wait 5.5");
    EXPECT_EQ(Cam(g)["pulsing"], true);
    EXPECT_EQ(frame::GlobalValues::popupOpened, true);
    TapRegion(g, NextRegion(g));  // a press on the picture ends it
    g.Ok("frames 2");
    EXPECT_EQ(Cam(g)["pulsing"], false);
    EXPECT_EQ(frame::GlobalValues::animateHint, false);
    g.Ok("wait 5.5");
    EXPECT_EQ(Cam(g)["pulsing"], true);  // now the bucket
    g.Ok("click Canvas/TopBar/BucketButton");
    g.Ok("frames 2");
    EXPECT_EQ(frame::GlobalValues::popupEnabled, false);
    g.Ok("wait 6");
    EXPECT_EQ(Cam(g)["pulsing"], false);  // no more this run
}

TEST(ColoringPlay, TheBackKeyClosesAnOpenPanelBeforeLeaving) {
    GameHarness g("Demo");
    Start(g, kSmall);
    g.Ok("click Canvas/BottomBar/Viewport/ButtonList/0");  // the picker
    g.Run("wait 0.5");
    g.Ok("key back");
    g.Run("wait 0.6");
    EXPECT_EQ(g.Run("dump Canvas/ColorPickerPanel 0")["roots"][0]["active"], false);
    EXPECT_EQ(Controller(g)["isColorPickerOpen"], false);
    EXPECT_FALSE(Pref(g, "Image_Percentage" + std::to_string(kSmall))["set"].get<bool>());  // still here
    g.Ok("key back");  // now it leaves, saving
    EXPECT_TRUE(Pref(g, "Image_Percentage" + std::to_string(kSmall))["set"].get<bool>());
}
