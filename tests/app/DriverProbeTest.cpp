// What the driver lets a script see: paths that name one object, bounded dumps with collider
// shapes, which element a touch reached, refused clicks, the back key's press and release, the
// event feed, preference defaults and scene changes through the changer. Played over a small
// scene of widgets on the real app host.
#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/media/physics/Colliders.h"
#include "engine/media/render/Camera.h"
#include "engine/media/ui/Button.h"
#include "engine/media/ui/Canvas.h"
#include "engine/media/ui/CanvasGroup.h"
#include "frame/ui/Kit.h"
#include "frame/LoadingScript.h"
#include "frame/PersistentObjects.h"
#include "frame/SoundManager.h"
#include "frame/Toast.h"
#include "frame/ToastView.h"
#include "platform/Current.h"
#include "tests/support/GameHarness.h"

using nlohmann::json;
using testsupport::GameHarness;

namespace {

// Counts its button's clicks and the back presses that reach the screen.
class Counts : public eng::Component {
public:
    // Starts at 0 for each built widget, so a test can compare with exact counts and never has to
    // reset it.
    int clicks = 0;
    // Clicks() reads the count back under this field name, so the two have to change together.
    void Inspect(eng::Inspector& in) const override { in.Field("clicks", clicks); }
};

// Sits on the canvas and counts calls of a static event that outlives the scene, which is why
// listening and ceasing to listen must stay paired.
class BackCount : public eng::Component {
public:
    // Read back through the dump under the name "backs".
    int backs = 0;
    void Inspect(eng::Inspector& in) const override { in.Field("backs", backs); }

protected:
    void OnEnable() override {
        // The lambda holds this component's address, so the id is kept for taking exactly this
        // listener off again.
        id_ = frame::LoadingScript::OnEscape.AddListener([this] { ++backs; }, this);
    }
    // Without the removal the static event would go on calling into a component that its scene has
    // already destroyed.
    void OnDisable() override { frame::LoadingScript::OnEscape.RemoveListener(id_); }

private:
    int id_ = 0;
};

// Builds a 200 x 120 pill with a counted button, centred at pos from the parent's centre. The
// object is returned so that a caller can still change its components, as "Off" does.
eng::GameObject* Widget(eng::Engine& e, eng::GameObject* parent, const std::string& name, eng::Vec2 pos,
                        std::function<void()> action = {}) {
    eng::RectTransform* rt = frame::ui::Rect(e, name, parent, {0.5f, 0.5f}, pos, {200, 120});
    frame::ui::TouchShape(&rt->gameObject(), eng::ShapeDef::Pill(200, 120, eng::Color::Hex(0x39d06a)));
    // The click listener keeps this plain pointer, which holds because button and counter live on
    // the same object.
    auto* counts = rt->gameObject().AddComponent<Counts>();
    auto* b = rt->gameObject().AddComponent<eng::Button>();
    // The count goes up before the action runs. The action may be empty, and calling an empty
    // std::function throws, hence the test.
    b->onClick.AddListener([counts, action] {
        ++counts->clicks;
        if (action) action();
    });
    return &rt->gameObject();
}

// Canvas y is up from the centre: (x, y) shows at (540 + x, 960 - y).
void BuildProbe(eng::Engine& e) {
    // Both registered scene names run this builder, so it runs again whenever a test changes
    // scene.
    frame::EnsurePersistentObjects(e);
    eng::GameObject* camGo = e.CreateObject("Main Camera");
    camGo->tag = "MainCamera";
    // The size is half the view's height: 9.6 up and 9.6 down make 19.2 units over 1920 pixels.
    camGo->AddComponent<eng::Camera>()->orthographicSize = 9.6f;  // 100 px a world unit
    camGo->transform().SetLocalPosition({0, 0, -10});

    eng::GameObject* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<eng::RectTransform>();
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<BackCount>();
    // The holder's middle is at screen y 960 - 600 = 360, so its child at x 300 is touched at
    // (840, 360).
    eng::GameObject* holder =
        &frame::ui::Rect(e, "Holder", canvas, {0.5f, 0.5f}, {0, 600}, {1000, 200})->gameObject();
    // The name is used twice on purpose: the pair gives the paths Red and Red[1], with Blue listed
    // after them.
    Widget(e, holder, "Red", {-300, 0});
    Widget(e, holder, "Red", {0, 0});
    Widget(e, holder, "Blue", {300, 0});

    // Here the button's own flag is off; under "Grouped" the button's flag stays on and the parent
    // refuses for it.
    Widget(e, canvas, "Off", {-300, 300})->GetComponent<eng::Button>()->interactable = false;
    Widget(e, canvas, "Under", {0, 300});
    // Shares its centre with "Under" and is made after it. At 260 x 160 over 200 x 120 it reaches
    // 30 past each side and 20 past top and bottom, and it has no button to handle a touch.
    eng::RectTransform* cover = frame::ui::Rect(e, "Cover", canvas, {0.5f, 0.5f}, {0, 300}, {260, 160});
    frame::ui::TouchShape(&cover->gameObject(),
                          eng::ShapeDef::RoundedRect(260, 160, 20, eng::Color::Hex(0x222244)));
    eng::RectTransform* group = frame::ui::Rect(e, "Grouped", canvas, {0.5f, 0.5f}, {300, 300}, {240, 160});
    // Only the group is switched off, so a refusal for "Inside" has to come from looking at its
    // parents.
    group->gameObject().AddComponent<eng::CanvasGroup>()->interactable = false;
    Widget(e, &group->gameObject(), "Inside", {0, 0});

    Widget(e, canvas, "Toast", {-300, 0}, [] { frame::ShowToast("Hello there", 1.0f); });
    Widget(e, canvas, "Sound", {0, 0}, [] {
        if (SoundsWrapper::SoundManager::instance)
            SoundsWrapper::SoundManager::instance->PlaySound(SoundsWrapper::SoundType::Click);
    });
    Widget(e, canvas, "Advert", {300, 0}, [] {
        platform::Services* s = platform::CurrentServices();
        // The callback drops the result, as the test reads the outcome from the event feed.
        s->ads->ShowRewarded([](bool) {});
        s->analytics->LogEvent("probe_advert", {{"kind", "rewarded"}, {"count", 1}});
    });
    frame::CreateSceneToast(e, canvas);

    // A world crate 2 x 1 units, centred 5 units below the middle (screen 540, 1460).
    eng::GameObject* crate = e.CreateObject("Crate");
    crate->transform().SetLocalPosition({0, -5, 0});
    // At 100 px a unit the box covers x 440 to 640 and y 1410 to 1510 on the screen, so a tap at
    // (600, 1470) falls inside.
    crate->AddComponent<eng::BoxCollider2D>()->SetSize({2, 1});
}

struct DriverProbe : ::testing::Test {
    // Googletest makes a new fixture for each test, so clicks, preferences read and events start
    // afresh with a new game.
    GameHarness game{"Demo"};
    void SetUp() override {
        // Both names must be registered before the command below asks for one. Sharing a builder
        // keeps every path valid after a change from one to the other.
        game.engine().RegisterScene("Probe", BuildProbe);
        game.engine().RegisterScene("Probe2", BuildProbe);
        game.Ok("scene Probe");
    }
    // Reads the count as a script would, from a dump of depth 0. An object without the counter
    // gives -1, so expecting 0 clicks cannot pass by mistake on a wrong widget.
    int Clicks(const std::string& path) {
        json n = game.Ok("dump \"" + path + "\" 0")["roots"][0];
        for (const json& c : n["components"])
            if (c["type"] == "Counts") return c["fields"]["clicks"];
        return -1;
    }
    // Copies the matching entries in feed order, so index 0 is the earliest of its type.
    std::vector<json> EventsOf(const json& feed, const std::string& type) {
        std::vector<json> out;
        for (const json& e : feed["events"])
            if (e["type"] == type) out.push_back(e);
        return out;
    }
};

TEST_F(DriverProbe, SameNamedSiblingsGetIndexesInFindDumpAndClick) {
    json found = game.Ok("find name Red")["objects"];
    // Stops the test on a wrong number, since the lines below index both entries.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]["path"], "Canvas/Holder/Red") << "the first keeps its plain path";
    EXPECT_EQ(found[1]["path"], "Canvas/Holder/Red[1]");
    EXPECT_EQ(game.Ok("dump Canvas/Holder/Red[1] 0")["roots"][0]["path"], "Canvas/Holder/Red[1]");

    // The second sibling is clicked first: were the index ignored, the plain path would show the
    // click and this one would not.
    game.Ok("click Canvas/Holder/Red[1]");
    EXPECT_EQ(Clicks("Canvas/Holder/Red"), 0);
    EXPECT_EQ(Clicks("Canvas/Holder/Red[1]"), 1);
    game.Ok("click Canvas/Holder/Red");
    EXPECT_EQ(Clicks("Canvas/Holder/Red"), 1);

    // Depth 1 is enough to list the children, and comparing whole vectors checks their order as
    // well as their names.
    json holder = game.Ok("dump Canvas/Holder 1")["roots"][0];
    std::vector<std::string> paths;
    for (const json& c : holder["children"]) paths.push_back(c["path"]);
    EXPECT_EQ(paths,
              (std::vector<std::string>{"Canvas/Holder/Red", "Canvas/Holder/Red[1]", "Canvas/Holder/Blue"}));
    // An index past the last of two, an index on a name used once, and the same on a root object.
    // Run is used because a refusal is the expected answer.
    for (const char* missing : {"Canvas/Holder/Red[2]", "Canvas/Holder/Blue[1]", "Canvas[1]"})
        EXPECT_FALSE(game.Run(std::string("click ") + missing)["ok"].get<bool>()) << missing;
}

TEST_F(DriverProbe, DumpDepthBoundsTheTreeAndCollidersShowTheirWorldShape) {
    json alone = game.Ok("dump Canvas 0")["roots"][0];
    // At depth 0 the children are left out altogether, but their number is still given.
    EXPECT_FALSE(alone.contains("children"));
    // A lower bound, so adding a widget to the canvas does not break the test.
    EXPECT_GE(alone["childCount"].get<int>(), 7);
    json one = game.Ok("dump Canvas 1")["roots"][0];
    ASSERT_EQ(one["children"].size(), alone["childCount"].get<size_t>());
    for (const json& c : one["children"]) EXPECT_FALSE(c.contains("children")) << c["path"];
    // A lone slash asks for all roots. The builder itself makes three: the camera, the canvas and
    // the crate.
    json roots = game.Ok("dump / 0")["roots"];
    EXPECT_GE(roots.size(), 3u);
    // Compares the printed length: the bounded dump has to be under half of the full one.
    EXPECT_LT(roots.dump().size(), game.Ok("dump")["roots"].dump().size() / 2) << "bounded";
    EXPECT_FALSE(game.Run("dump Canvas -1")["ok"].get<bool>());

    json crate = game.Ok("dump Crate")["roots"][0];
    // Stays null if the collider is missing. A null json has size 0, so the check below then fails
    // cleanly.
    json shapes;
    for (const json& c : crate["components"])
        if (c["type"] == "BoxCollider2D") shapes = c["fields"]["worldShapes"];
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0]["kind"], "polygon");
    ASSERT_EQ(shapes[0]["points"].size(), 4u);
    // Absolute values make the check independent of the corner order: the corner (-1, -5.5) gives
    // 1 and |-5.5 + 5| = 0.5.
    for (const json& p : shapes[0]["points"]) {
        EXPECT_NEAR(std::abs(p[0].get<float>()), 1.0f, 1e-4);
        EXPECT_NEAR(std::abs(p[1].get<float>() + 5.0f), 0.5f, 1e-4);
    }
}

TEST_F(DriverProbe, TapAnswersWhichElementOrColliderTookTheTouch) {
    // "path" names what the touch hit, while "handler" names what would act on it; for a button
    // the two agree.
    json ui = game.Ok("tap 840 360")["took"];  // Blue
    EXPECT_EQ(ui["path"], "Canvas/Holder/Blue");
    EXPECT_EQ(ui["kind"], "ui");
    EXPECT_EQ(ui["handler"], "Canvas/Holder/Blue");
    json covered = game.Ok("tap 540 660")["took"];  // the cover over Under
    EXPECT_EQ(covered["path"], "Canvas/Cover");
    EXPECT_TRUE(covered["handler"].is_null()) << "the cover takes no events: absorbed";
    // This point is 60 px right of the crate's centre and 10 px below it, or (0.6, -5.1) in world
    // units.
    json world = game.Ok("tap 600 1470")["took"];
    EXPECT_EQ(world["path"], "Crate");
    EXPECT_EQ(world["kind"], "world");
    EXPECT_EQ(world["colliders"], json::array({"Crate"}));
    // No widget and no collider lies at this corner, so the answer is null, not an error.
    EXPECT_TRUE(game.Ok("tap 100 1800")["took"].is_null());
    // A press alone already tells what it hit; the release after it keeps the finger from staying
    // down.
    EXPECT_EQ(game.Ok("down 840 360")["took"]["path"], "Canvas/Holder/Blue");
    game.Ok("up 840 360");
}

TEST_F(DriverProbe, ClickRefusesWhatATapWouldMiss) {
    // A path and the part of the error text that tells one reason for refusal from another.
    struct Case {
        const char* path;
        const char* why;
    };
    for (const Case& c :
         {Case{"Canvas/Off", "is not interactable"}, Case{"Canvas/Under", "is covered by Canvas/Cover"},
          Case{"Canvas/Grouped/Inside", "is not interactable"}}) {
        json a = game.Run(std::string("click ") + c.path);
        EXPECT_FALSE(a["ok"].get<bool>()) << c.path;
        // A missing error reads as empty text, so a click taken by mistake fails here with the
        // answer printed.
        EXPECT_NE(a.value("error", "").find(c.why), std::string::npos) << a.dump();
        // Shows that the refused click never reached the listener, whatever the answer said.
        EXPECT_EQ(Clicks(c.path), 0) << c.path;
    }
    // The refusal follows the state: switched on, the button takes the click.
    game.engine().Find("Canvas/Off")->GetComponent<eng::Button>()->interactable = true;
    game.Ok("click Canvas/Off");
    EXPECT_EQ(Clicks("Canvas/Off"), 1);
}

TEST_F(DriverProbe, TheBackKeyActsOnItsRelease) {
    // Reads the counter on the canvas afresh at each call; -1 means the component was not found.
    auto backs = [&] {
        json n = game.Ok("dump Canvas 0")["roots"][0];
        for (const json& c : n["components"])
            if (c["type"] == "BackCount") return c["fields"]["backs"].get<int>();
        return -1;
    };
    // Press and release are sent apart, with ten frames between, so acting on the press would show
    // as a 1 too early.
    game.Ok("key back down");
    game.Ok("frames 10");
    EXPECT_EQ(backs(), 0) << "held down: nothing yet";
    game.Ok("key back up");
    EXPECT_EQ(backs(), 1);
    // Without a direction the command does both halves, which must add one count and not two.
    game.Ok("key back");
    EXPECT_EQ(backs(), 2) << "press and release";
    EXPECT_FALSE(game.Run("key back sideways")["ok"].get<bool>());
}

TEST_F(DriverProbe, EventsListWhatHappenedSinceTheLastCallWithTimes) {
    // Reading empties the feed. Without this call the exact counts below would include what the
    // scene did on loading.
    game.Ok("events");  // the scene's own start
    game.Ok("click Canvas/Toast");
    game.Ok("click Canvas/Sound");
    game.Ok("click Canvas/Advert");
    // Must outlast the toast's 1.0 s, or its "hidden" event would not be in the feed yet.
    game.Ok("wait 1.2");
    json feed = game.Ok("events");

    std::vector<json> toasts = EventsOf(feed, "toast");
    ASSERT_EQ(toasts.size(), 2u) << feed.dump();
    EXPECT_EQ(toasts[0]["event"], "shown");
    EXPECT_EQ(toasts[0]["text"], "Hello there");
    EXPECT_EQ(toasts[1]["event"], "hidden");
    EXPECT_NEAR(toasts[1]["t"].get<double>() - toasts[0]["t"].get<double>(), 1.0, 0.02) << "its hide delay";

    std::vector<json> sounds = EventsOf(feed, "sound");
    // Asks for at least one sound and looks at the last, so further sounds do no harm.
    ASSERT_FALSE(sounds.empty()) << feed.dump();
    EXPECT_FALSE(sounds.back()["clip"].get<std::string>().empty());

    std::vector<json> ads = EventsOf(feed, "ad");
    // One advert gives two entries, the request and the end, and only the end says whether it was
    // watched.
    ASSERT_EQ(ads.size(), 2u) << feed.dump();
    EXPECT_EQ(ads[0]["event"], "requested");
    EXPECT_EQ(ads[0]["ad"], "rewarded");
    EXPECT_EQ(ads[1]["event"], "ended");
    EXPECT_EQ(ads[1]["watched"], true);

    std::vector<json> analytics = EventsOf(feed, "analytics");
    ASSERT_EQ(analytics.size(), 1u);
    EXPECT_EQ(analytics[0]["event"], "probe_advert");

    // Starts at 1 because each entry is compared with the one before. Equal frame numbers are
    // allowed, as one frame can hold several events.
    for (size_t i = 1; i < feed["events"].size(); ++i)
        EXPECT_LE(feed["events"][i - 1]["frame"], feed["events"][i]["frame"]) << "in order";
    EXPECT_TRUE(game.Ok("events")["events"].empty()) << "drained";
}

TEST_F(DriverProbe, PrefGetSaysWhenAKeyIsUnsetAndWhatTheGameReadsInstead) {
    // The fallback is json so that one table can hold numbers, text and null.
    struct Case {
        const char* key;
        json fallback;
    };
    // An empty text and null are different answers: "userContry" has a known default that is
    // empty, "neverRead" has none.
    for (const Case& c : {Case{"currLevel", 0}, Case{"TotalCoins", 10}, Case{"CurrentAge", 18},
                          Case{"isMusicOn", 1}, Case{"userContry", ""}, Case{"neverRead", nullptr}}) {
        json a = game.Ok(std::string("pref get ") + c.key);
        EXPECT_EQ(a["set"], false) << c.key;
        EXPECT_TRUE(a["value"].is_null()) << c.key;
        EXPECT_EQ(a["default"], c.fallback) << c.key;
    }
    // A key the game read in this run answers with the default it was read with.
    EXPECT_EQ(platform::Prefs().GetInt("probeKey", 7), 7);
    // The read above is what makes 7 known; without it the answer would be null, as for
    // "neverRead".
    EXPECT_EQ(game.Ok("pref get probeKey")["default"], 7);
    game.Ok("pref set TotalCoins int 42");
    json set = game.Ok("pref get TotalCoins");
    EXPECT_EQ(set["set"], true);
    EXPECT_EQ(set["value"], 42);
    // The default is given only while the key is unset.
    EXPECT_FALSE(set.contains("default"));
}

TEST_F(DriverProbe, GotoChangesSceneThroughTheChangerAndItsOverlay) {
    game.Ok("events");
    // Returns once the change is over, so the answer can name the scene reached and the time it
    // took.
    json a = game.Ok("goto Probe2");
    EXPECT_EQ(a["scene"], "Probe2");
    EXPECT_GE(a["seconds"].get<double>(), 1.0) << "fade in and out, 0.5 s each";
    std::vector<std::string> steps;
    // The feed is kept in a variable because looping over a part of a temporary would leave the
    // loop with a dangling reference.
    const json feed = game.Ok("events");
    for (const json& e : feed["events"])
        if (e["type"] == "scene")
            steps.push_back(e["event"].get<std::string>() + " " + e["scene"].get<std::string>());
    // The order matters: the new scene loads only while the overlay covers the screen.
    EXPECT_EQ(steps, (std::vector<std::string>{"change started Probe2", "change covered Probe2",
                                               "loaded Probe2", "change uncovered Probe2"}));

    // With "nowait" the command returns during the change, which leaves it running for the next
    // line to run into.
    game.Ok("goto Probe back nowait");
    json dropped = game.Run("goto Probe2");
    EXPECT_FALSE(dropped["ok"].get<bool>());
    EXPECT_NE(dropped.value("error", "").find("in progress"), std::string::npos);
    // Long enough for both 0.5 s fades. Ending in Probe shows that the refused change was dropped
    // and not queued.
    game.Ok("wait 2");
    EXPECT_EQ(game.Ok("time")["scene"], "Probe");
    EXPECT_FALSE(game.Run("goto Nowhere")["ok"].get<bool>());
}

}  // namespace
