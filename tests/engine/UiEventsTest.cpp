// Pointer routing: UI first (with canvas groups and sort order), then world objects.
#include <string>
#include <vector>

#include "engine/media/render/EventSystem.h"
#include "engine/media/ui/Button.h"
#include "engine/media/ui/CanvasGroup.h"
#include "engine/media/ui/Image.h"
#include "RenderFixture.h"

namespace testing_render {
namespace {

// Records the pointer callbacks it gets, as "enter", "down", ...
class Recorder : public Component {
public:
    // Kept in call order and compared as a whole, so an extra, missing or misplaced callback fails
    // a test.
    std::vector<std::string> log;
    // Opts in to the callbacks below. An object without such a component is passed over in favour
    // of a parent that has one.
    bool WantsPointerEvents() const override { return true; }
    void OnPointerDown(const PointerEvent&) override { log.push_back("down"); }
    void OnPointerUp(const PointerEvent&) override { log.push_back("up"); }
    void OnPointerClick(const PointerEvent&) override { log.push_back("click"); }
    void OnPointerEnter(const PointerEvent&) override { log.push_back("enter"); }
    void OnPointerExit(const PointerEvent&) override { log.push_back("exit"); }
};

using Log_ = std::vector<std::string>;

class UI_Events : public HeadlessScene {
protected:
    UI_Events() {
        AddCamera();
        events = engine.GetSystem<EventSystem>();
        // World objects: unit boxes around their positions; the picker lists hits topmost first.
        events->SetWorldPicker([this](Vec2 p) {
            std::vector<GameObject*> hits;
            // Walked backwards, so the object added last counts as topmost.
            for (auto it = worldObjects.rbegin(); it != worldObjects.rend(); ++it) {
                Vec3 c = (*it)->transform().position();
                // The half-unit limit is inclusive and z is ignored: an object at (2, 0) is hit at
                // (2, 0.2) but not at (1.4, 0).
                if (std::abs(p.x - c.x) <= 0.5f && std::abs(p.y - c.y) <= 0.5f) hits.push_back(*it);
            }
            return hits;
        });
    }
    Recorder* AddWorld(const std::string& name, Vec2 at) {
        GameObject* go = engine.CreateObject(name);
        go->transform().SetLocalPosition({at.x, at.y, 0});
        // The picker reads these raw pointers on each pick and nothing takes them out, so a world
        // object must not be destroyed while the test still steps.
        worldObjects.push_back(go);
        return go->AddComponent<Recorder>();
    }
    Button* AddButton(Canvas* canvas, const std::string& name, Vec2 centerPx, Vec2 size, int* clicks) {
        GameObject* go = AddUi(&canvas->gameObject(), name, centerPx, size);
        go->AddComponent<Image>();
        Button* b = go->AddComponent<Button>();
        // The pointer is copied into the listener, so the caller's counter must live as long as
        // the button can be clicked.
        b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    // Queued input takes effect in the next Step, so events queued together are handled in one
    // frame.
    void Queue(RawInput::Type t, Vec2 p) { engine.input().Queue({t, 0, p}); }
    void Frame1() { engine.Step(1 / 60.0f); }
    // Screen point of a world point through the main camera (192 px per unit, centred).
    static Vec2 Screen(Vec2 w) { return {540 + w.x * 192, 960 - w.y * 192}; }

    EventSystem* events = nullptr;
    std::vector<GameObject*> worldObjects;
};

TEST_F(UI_Events, ATapOnAButtonOverAWorldObjectHitsOnlyTheButton) {
    // World (0, 0) shows at screen (540, 960), right under the button, so only the UI keeps the
    // tap from it.
    Recorder* world = AddWorld("screw", {0, 0});
    Canvas* canvas = AddCanvas();
    int clicks = 0;
    Button* b = AddButton(canvas, "Button", {540, 960}, {300, 150}, &clicks);

    // A quick tap presses and releases within one frame: the click comes at once, and the
    // selection holds through that frame so the game's Update can still see it.
    Queue(RawInput::Down, {540, 960});
    Queue(RawInput::Up, {540, 960});
    Frame1();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    // Checked before the next Frame1, which clears the selection and the over-UI state.
    EXPECT_EQ(events->currentSelectedGameObject(), &b->gameObject());
    EXPECT_TRUE(world->log.empty());
    Frame1();
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    EXPECT_FALSE(EventSystem::IsPointerOverUI());

    // A held press shows as pressed until it is released.
    Queue(RawInput::Down, {540, 960});
    Frame1();
    EXPECT_TRUE(b->pressed());
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    // Released 5 px away from the press on each axis but still on the button, so it counts as a
    // click.
    Queue(RawInput::Up, {545, 965});
    Frame1();
    EXPECT_FALSE(b->pressed());
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(world->log.empty());
}

// The two group flags are the input; `worldGetsIt` and `clicks` are what a tap must then lead to.
struct GroupCase {
    const char* name;
    bool blocksRaycasts;
    bool interactable;
    bool worldGetsIt;
    int clicks;
};

TEST_F(UI_Events, CanvasGroupsDecideWhetherTouchesReachTheWorld) {
    const GroupCase cases[] = {
        {"blocking, interactable group: the button", true, true, false, 1},
        {"non-blocking group: the world below", false, true, true, 0},
        {"blocking, non-interactable group: nobody", true, false, false, 0},
    };
    Recorder* world = AddWorld("screw", {0, 0});
    Canvas* canvas = AddCanvas();
    // The panel fills the screen and carries the group. The button is created as its child, so the
    // group's flags apply to it.
    GameObject* panel = AddUi(&canvas->gameObject(), "Panel", {540, 960}, {1080, 1920});
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    int clicks = 0;
    GameObject* bgo = engine.CreateObject("Button", panel);
    bgo->AddComponent<RectTransform>()->SetSizeDelta({300, 150});
    bgo->AddComponent<Image>();
    bgo->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        group->blocksRaycasts = c.blocksRaycasts;
        group->interactable = c.interactable;
        // The cases share one scene, so the counter and the log start afresh for each.
        clicks = 0;
        world->log.clear();
        Queue(RawInput::Down, {540, 960});
        Queue(RawInput::Up, {540, 960});
        Frame1();
        // Blocking alone decides this: a group that blocks but is not interactable still counts as
        // UI, so the tap reaches nobody.
        EXPECT_EQ(EventSystem::IsPointerOverUI(), c.blocksRaycasts);
        // More frames let the late "exit" arrive before the whole log is compared.
        Frame1();
        Frame1();
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(world->log, (c.worldGetsIt ? Log_{"enter", "down", "up", "click", "exit"} : Log_{}));
    }
}

TEST_F(UI_Events, TopmostElementWinsBySortOrderThenSiblingOrder) {
    Canvas* low = AddCanvas("Low", 5);
    Canvas* high = AddCanvas("High", 1);  // created later but sorted below
    int lowClicks = 0, highClicks = 0, laterClicks = 0;
    AddButton(low, "A", {540, 960}, {200, 200}, &lowClicks);
    AddButton(high, "B", {540, 960}, {200, 200}, &highClicks);
    // The second frame clears the selection left by the tap, so each tap starts from rest.
    auto tap = [&](Vec2 p) {
        Queue(RawInput::Down, p);
        Queue(RawInput::Up, p);
        Frame1();
        Frame1();
    };
    tap({540, 960});
    EXPECT_EQ(lowClicks, 1);  // sortingOrder 5 is above 1
    EXPECT_EQ(highClicks, 0);
    // A2 spans x 460 to 660 and A 440 to 640, so the tap at 540 lies on both.
    AddButton(low, "A2", {560, 960}, {200, 200}, &laterClicks);  // a later sibling covers A
    tap({540, 960});
    EXPECT_EQ(laterClicks, 1);
    EXPECT_EQ(lowClicks, 1);
    // Switching off the canvas object takes both of its buttons out of play, which leaves B to get
    // the tap.
    low->gameObject().SetActive(false);
    tap({540, 960});
    EXPECT_EQ(highClicks, 1);
}

TEST_F(UI_Events, WorldObjectsGetDownUpClickEnterExit) {
    Recorder* a = AddWorld("a", {0, 0});
    Recorder* b = AddWorld("b", {2, 0});
    Queue(RawInput::Down, Screen({0, 0}));
    Frame1();
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    EXPECT_EQ(a->log, (Log_{"enter", "down"}));
    // Moving while pressed changes which object is hovered, but the press stays with `a`.
    Queue(RawInput::Move, Screen({2, 0.2f}));
    Frame1();
    EXPECT_EQ(a->log, (Log_{"enter", "down", "exit"}));
    EXPECT_EQ(b->log, (Log_{"enter"}));
    Queue(RawInput::Up, Screen({2, 0.2f}));
    Frame1();
    EXPECT_EQ(a->log, (Log_{"enter", "down", "exit", "up"}));  // released elsewhere: no click
    // `b` was only hovered, so it gets no "up"; its "exit" comes as the pointer lifts.
    EXPECT_EQ(b->log, (Log_{"enter", "exit"}));

    a->log.clear();
    // 0.3 units off centre is still within the half-unit box, and down and up on the same object
    // make a click.
    Queue(RawInput::Down, Screen({0.3f, 0}));
    Queue(RawInput::Up, Screen({0.3f, 0}));
    Frame1();
    Frame1();
    EXPECT_EQ(a->log, (Log_{"enter", "down", "up", "click", "exit"}));
}

TEST_F(UI_Events, TheFirstPickerHitGetsTheEventsAndTheyBubbleToAHandler) {
    Recorder* below = AddWorld("below", {0, 0});
    // The top hit has no handler itself; its parent does.
    GameObject* parent = engine.CreateObject("plate");
    Recorder* plate = parent->AddComponent<Recorder>();
    GameObject* collider = engine.CreateObject("collider", parent);
    // Added after `below`, so the picker lists the collider first. It has no position of its own
    // set and sits at the origin with its parent.
    worldObjects.push_back(collider);
    Queue(RawInput::Down, Screen({0, 0}));
    Frame1();
    EXPECT_EQ(plate->log, (Log_{"enter", "down"}));
    // The search goes up from the first hit to its parents and does not fall through to the next
    // hit.
    EXPECT_TRUE(below->log.empty());
    // The pressed object is the one that handles the event, not the collider that was hit.
    EXPECT_EQ(events->pressedObject(), parent);
}

TEST_F(UI_Events, NoWorldEventsWithoutAMainCamera) {
    Recorder* a = AddWorld("a", {0, 0});
    for (Camera* c : Camera::allCameras(&engine)) c->gameObject().SetActive(false);
    // With a camera this pixel would land on `a`. Without one the screen point has no world point
    // to pick at.
    Queue(RawInput::Down, {540, 960});
    Frame1();
    EXPECT_TRUE(a->log.empty());
}

}  // namespace
}  // namespace testing_render
