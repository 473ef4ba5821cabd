// The dressing through the driver: free and locked stickers and surfaces, unlocks stored after a
// watched advert, the tab bar's behaviour per toy mode, and colours reset by the colours tab.
#include <cmath>
#include <filesystem>
#include <random>

#include "BubblixScene.h"
#include "platform/Preferences.h"

using namespace bubblixtest;

namespace {

std::string StickerPath(int i) {
    return "Canvas/Effects/Scroller/Stickers/Sticker" + (i ? "[" + std::to_string(i) + "]" : std::string());
}
std::string SurfacePath(int i) {
    return "Canvas/Effects/Scroller/Surfaces/Surface" + (i ? "[" + std::to_string(i) + "]" : std::string());
}

bool LockSet(GameHarness& g, const std::string& button) {
    json n = Node(g, button + "/Lock");
    return n.is_object() && n["active"] == true;
}

// Scrolls the list so that `path` is on screen, then taps it.
void TapListButton(GameHarness& g, const std::string& path) {
    json n = Node(g, path);
    float x = n["screen"][0], y = n["screen"][1];
    // Drag the list left until the button is well inside the screen.
    for (int guard = 0; x > 900 && guard < 8; ++guard) {
        g.Ok("down 800 " + std::to_string(y));
        for (int k = 1; k <= 10; ++k)
            g.Ok("move " + std::to_string(800 - 50 * k) + " " + std::to_string(y)), g.Ok("frames 1");
        g.Ok("up 300 " + std::to_string(y));
        g.Ok("wait 0.6");
        n = Node(g, path);
        x = n["screen"][0];
    }
    json a = g.Ok("tap " + std::to_string(x) + " " + std::to_string(y));
    EXPECT_EQ(a["took"]["path"], path) << a.dump();
    g.Ok("wait 0.3");
}

// Preferences on disk, so a second game started on the same folder reads what the first stored.
// A returning player's on-disk store: the age question is answered, so no gate covers the toy.
platform::Services DiskServices(const std::string& dir) {
    platform::Services s = testsupport::AnsweredServices();
    s.prefs = platform::OpenPreferenceStore(dir);
    s.prefs->SetInt("AgeConsent", 1);
    return s;
}

struct TempDir {
    std::string path;
    TempDir() {
        std::random_device rd;
        path = (std::filesystem::temp_directory_path() /
                ("bubblix-" + std::to_string(rd()) + std::to_string(rd())))
                   .string();
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

}  // namespace

TEST(BubblixDressing, FreeAndLockedStickersAndSurfacesWithStoredUnlocks) {
    uint64_t seed = SeedWithFirstMode("All");
    TempDir dir;
    {
        GameHarness g("Bubblix", seed, DiskServices(dir.path), dir.path);
        ASSERT_TRUE(Ready(g));
        for (int i : {0, 1, 3, 19}) EXPECT_FALSE(LockSet(g, StickerPath(i))) << "sticker " << i << " is free";
        for (int i : {2, 4, 18}) EXPECT_TRUE(LockSet(g, StickerPath(i))) << "sticker " << i << " is locked";
        for (int i : {0, 5}) EXPECT_FALSE(LockSet(g, SurfacePath(i)));
        for (int i : {2, 10}) EXPECT_TRUE(LockSet(g, SurfacePath(i)));

        // The stickers tab applies sticker 0 on entering.
        g.Ok("click Canvas/Effects/SelectMode/Stickers");
        g.Ok("wait 0.3");
        EXPECT_EQ(Game(g)["stickerShown"], 0);
        EXPECT_EQ(Game(g)["isStickers"], true);

        // A locked sticker with no advert to show: a toast, nothing changes.
        g.Ok("ads set rewardedInterstitial no");
        g.Run("events");
        TapListButton(g, StickerPath(2));
        bool toast = false;
        json all = g.Run("events");
        for (const json& e : all["events"])
            if (e["type"] == "toast" && e["text"] == "Ad Not Available") toast = true;
        EXPECT_TRUE(toast) << all.dump().substr(0, 3000) << Game(g).dump();
        EXPECT_EQ(Game(g)["stickerShown"], 0);
        EXPECT_TRUE(LockSet(g, StickerPath(2)));

        // After the refusal the list is no longer the active one: its next tap puts the last
        // sticker back on. An advert closed early leaves it locked; one watched to the end unlocks
        // it for good.
        g.Ok("ads set rewardedInterstitial yes");
        TapListButton(g, StickerPath(3));
        EXPECT_EQ(Game(g)["stickerShown"], 0);
        EXPECT_EQ(Game(g)["isStickers"], true);
        g.Ok("ads next early");
        TapListButton(g, StickerPath(2));
        g.Ok("wait 1");
        EXPECT_TRUE(LockSet(g, StickerPath(2)));
        EXPECT_EQ(g.Ok("pref get StickerUnlock2")["set"], false);
        g.Ok("ads next full");
        TapListButton(g, StickerPath(2));
        g.Ok("wait 1");
        EXPECT_FALSE(LockSet(g, StickerPath(2))) << g.Run("ads log").dump() << g.Run("ads state").dump();
        EXPECT_EQ(g.Ok("pref get StickerUnlock2")["value"], 1);
        EXPECT_EQ(Game(g)["stickerShown"], 2);
        // The last sticker is reached by scrolling the list.
        TapListButton(g, StickerPath(19));
        EXPECT_EQ(Game(g)["stickerShown"], 19);

        // Surfaces the same way.
        g.Ok("click Canvas/Effects/SelectMode/Surfaces");
        g.Ok("wait 0.3");
        EXPECT_EQ(Game(g)["surfaceShown"], 0);
        g.Ok("ads next full");
        TapListButton(g, SurfacePath(4));
        g.Ok("wait 1");
        EXPECT_EQ(g.Ok("pref get ShaderUnlock4")["value"], 1);
        EXPECT_EQ(Game(g)["surfaceShown"], 4);
        EXPECT_FALSE(LockSet(g, SurfacePath(4)));
    }
    // A later start keeps the unlocks.
    GameHarness again("Bubblix", seed + 1, DiskServices(dir.path), dir.path);
    again.Ok("frames 3");
    EXPECT_FALSE(LockSet(again, StickerPath(2)));
    EXPECT_FALSE(LockSet(again, SurfacePath(4)));
    EXPECT_TRUE(LockSet(again, StickerPath(4)));
}

TEST(BubblixDressing, TabsFollowTheToyModeAndTheColoursTabResetsColours) {
    {
        GameHarness g("Bubblix", SeedWithFirstMode("ColorOnly"));
        ASSERT_TRUE(Ready(g));
        EXPECT_EQ(Node(g, "Canvas/Effects")["activeInHierarchy"], true);
        EXPECT_EQ(Node(g, "Canvas/Effects/SelectMode")["activeInHierarchy"], false) << "no tab bar";
        EXPECT_EQ(Node(g, "Canvas/Effects/Scroller/Colours/Color")["activeInHierarchy"], true);
    }
    {
        GameHarness g("Bubblix", SeedWithFirstMode("SimpleDimple"));
        ASSERT_TRUE(Ready(g));
        EXPECT_EQ(Node(g, "Canvas/Effects/SelectMode")["activeInHierarchy"], true);
        EXPECT_EQ(Node(g, "Canvas/Effects/SelectMode/Stickers")["activeInHierarchy"], false);
        EXPECT_EQ(Node(g, "Canvas/Effects/SelectMode/Surfaces")["activeInHierarchy"], true);
    }
    GameHarness g("Bubblix", SeedWithFirstMode("All"));
    ASSERT_TRUE(Ready(g));
    json first = FieldsOf(Node(g, "Canvas/Effects/Scroller/Colours/Color[1]"), "Image");
    // Recolour group 1 with the picker.
    g.Ok("click Canvas/Effects/Scroller/Colours/Color[1]");
    g.Ok("wait 0.6");
    EXPECT_EQ(Node(g, "Canvas/ColorPanel")["activeInHierarchy"], true);
    EXPECT_EQ(Node(g, "Stand/Toy")["active"], false) << "the toy hides behind the picker";
    g.Ok("click Canvas/ColorPanel/Panel/ColorPicker/Hue");
    g.Ok("click Canvas/ColorPanel/Panel/Save");
    g.Ok("wait 0.8");
    json recoloured = FieldsOf(Node(g, "Canvas/Effects/Scroller/Colours/Color[1]"), "Image");
    EXPECT_NE(recoloured["color"], first["color"]);
    // Stickers, then back to colours: every group gets its toy colour back.
    g.Ok("click Canvas/Effects/SelectMode/Stickers");
    g.Ok("wait 0.3");
    EXPECT_EQ(Node(g, "Canvas/Effects/Scroller/Stickers")["activeInHierarchy"], true);
    EXPECT_EQ(Node(g, "Canvas/Effects/Scroller/Colours")["activeInHierarchy"], false);
    g.Ok("click Canvas/Effects/SelectMode/Colours");
    g.Ok("wait 1.5");
    EXPECT_EQ(FieldsOf(Node(g, "Canvas/Effects/Scroller/Colours/Color[1]"), "Image")["color"],
              first["color"]);
    EXPECT_EQ(Game(g)["stickerShown"], -1);
    EXPECT_EQ(Game(g)["CurrentSelectedIndex"], 0);
    // Tapping the tab already shown does nothing.
    g.Run("events");
    g.Ok("click Canvas/Effects/SelectMode/Colours");
    g.Ok("frames 2");
    EXPECT_TRUE(Events(g, "sound").empty());
}

TEST(BubblixDressing, EveryThirdFinishedToyMakesTheNextOneComeDressed) {
    bool checked = false;
    for (uint64_t seed = 20; seed < 60 && !checked; ++seed) {
        GameHarness g("Bubblix", seed);
        ASSERT_TRUE(Ready(g));
        for (int toy = 1; toy <= 3; ++toy) {
            PlayToy(g);
            json s = Game(g);
            ASSERT_EQ(s["totalModelPlayed"], toy);
            EXPECT_EQ(s["IsSkin"], toy == 3) << "after toy " << toy;
            if (toy < 3) {
                EXPECT_EQ(s["stickerShown"], -1);
                EXPECT_EQ(s["surfaceShown"], -1);
            }
        }
        json fourth = Game(g);
        std::string mode = fourth["gameMode"];
        if (mode == "ColorsAndStickers") {
            EXPECT_GE(int(fourth["stickerShown"]), 0) << "a random sticker";
            EXPECT_EQ(fourth["SelectedIndex"], 1);
            checked = true;
        } else if (mode == "All") {
            EXPECT_TRUE(int(fourth["stickerShown"]) >= 0 || int(fourth["surfaceShown"]) >= 0)
                << fourth.dump();
            checked = true;
        }
    }
    EXPECT_TRUE(checked) << "no seed gave a dressable fourth toy";
}

namespace {

// Colour button of `group` (the reset button comes first in the list, then one "Color" a group).
std::string ColourButton(int group) {
    return "Canvas/Effects/Scroller/Colours/Color" +
           (group ? "[" + std::to_string(group) + "]" : std::string());
}

json ButtonColor(GameHarness& g, int group) {
    return FieldsOf(Node(g, ColourButton(group)), "Image")["color"];
}

// Colours read back through the picker's hue, saturation and value differ in the last bits.
bool Near(const json& a, const json& b) {
    if (!a.is_array() || !b.is_array() || a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::abs(a[i].get<float>() - b[i].get<float>()) > 1e-3f) return false;
    return true;
}

json PickerColor(GameHarness& g) {
    return FieldsOf(Node(g, "Canvas/ColorPanel/Panel/ColorPicker"), "ColorPicker")["color"];
}

// The colour of the first bubble of `group` as its renderer draws it.
json BubbleColor(GameHarness& g, int group) {
    for (const Bubble& b : Bubbles(g))
        if (b.group == group) return FieldsOf(Node(g, b.path), "MeshRenderer3D")["color"];
    return nullptr;
}

void OpenPicker(GameHarness& g, int group) {
    g.Ok("click " + ColourButton(group));
    g.Ok("wait 0.6");
    ASSERT_EQ(Node(g, "Canvas/ColorPanel")["activeInHierarchy"], true);
}

}  // namespace

TEST(BubblixDressing, ThePickerSavesAColourDefaultPutsItBackAndResetRestoresAll) {
    GameHarness g("Bubblix", SeedWithFirstMode("ColorOnly"));
    ASSERT_TRUE(Ready(g));
    const json toyColour = ButtonColor(g, 1), bubbleBefore = BubbleColor(g, 1);
    OpenPicker(g, 1);
    EXPECT_EQ(PickerColor(g), toyColour) << "the picker starts at the group's colour";
    EXPECT_EQ(FieldsOf(Node(g, "Canvas/ColorPanel/Panel/ColorPicker"), "ColorPicker")["startingColor"],
              toyColour);
    // Pick a hue and a shade as a finger would, then save.
    g.Ok("click Canvas/ColorPanel/Panel/ColorPicker/Hue");
    json a = g.Ok("tap 400 700");
    EXPECT_EQ(a["took"]["path"], "Canvas/ColorPanel/Panel/ColorPicker/Field") << a.dump();
    const json picked = PickerColor(g);
    EXPECT_FALSE(Near(picked, toyColour));
    g.Ok("click Canvas/ColorPanel/Panel/Save");
    g.Ok("wait 0.8");
    EXPECT_EQ(Node(g, "Canvas/ColorPanel")["activeInHierarchy"], false);
    EXPECT_EQ(Node(g, "Stand/Toy")["active"], true) << "the toy is back";
    EXPECT_EQ(ButtonColor(g, 1), picked);
    EXPECT_NE(BubbleColor(g, 1), bubbleBefore) << "the group's bubbles take the colour";

    // Closing without saving keeps the saved colour; Default puts the toy's own back.
    OpenPicker(g, 1);
    g.Ok("click Canvas/ColorPanel/Panel/ColorPicker/Hue");
    g.Ok("click Canvas/ColorPanel/Panel/Close");
    g.Ok("wait 0.8");
    EXPECT_EQ(ButtonColor(g, 1), picked);
    OpenPicker(g, 1);
    g.Ok("click Canvas/ColorPanel/Panel/Default");
    g.Ok("wait 0.8");
    EXPECT_EQ(ButtonColor(g, 1), toyColour);
    EXPECT_EQ(BubbleColor(g, 1), bubbleBefore);

    // Two groups recoloured, then the reset button: every group has its toy colour again.
    const json other = ButtonColor(g, 0);
    for (int group : {0, 1}) {
        OpenPicker(g, group);
        g.Ok("click Canvas/ColorPanel/Panel/ColorPicker/Hue");
        g.Ok("click Canvas/ColorPanel/Panel/Save");
        g.Ok("wait 0.8");
    }
    EXPECT_NE(ButtonColor(g, 0), other);
    g.Ok("click Canvas/Effects/Scroller/Colours/Reset");
    g.Ok("wait 1.5");
    EXPECT_EQ(ButtonColor(g, 0), other);
    EXPECT_EQ(ButtonColor(g, 1), toyColour);
}
