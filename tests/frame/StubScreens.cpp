// Each stub screen is what a first scene of a mode looks like to the frame: it makes sure the
// persistent objects exist, then builds its own toast, buttons and panels.
#include "tests/frame/StubScreens.h"

#include <map>

#include "engine/core/RectTransform.h"
#include "engine/media/render/Camera.h"
#include "engine/media/ui/Button.h"
#include "engine/media/ui/Canvas.h"
#include "engine/media/ui/CanvasGroup.h"
#include "frame/Animations.h"
#include "frame/CoinsManager.h"
#include "frame/ui/Kit.h"
#include "frame/LoadingScript.h"
#include "frame/LoopAnimations.h"
#include "frame/PersistentObjects.h"
#include "frame/SoundManager.h"
#include "frame/Toast.h"
#include "frame/ToastView.h"
#include "frame/WalletView.h"

namespace framestub {

using namespace eng;
namespace ui = frame::ui;

namespace {
// Builds the stub screens in code and reads their state back for the tests. RegisterStubScreens
// installs a builder for each scene name; loading such a scene runs BuildStub, which counts the
// build and lays out a canvas whose buttons call the frame's services. Tests click those buttons
// by path, then read the result through Node and Field, which work on the driver's dump. Build
// counts live in this map, kept apart by engine, and registering clears them.
std::map<const Engine*, std::map<std::string, int>> g_builds;

// Counts the back presses this screen received, shown on its status label.
class BackCounter : public Component {
public:
    // Tested before each use, so a press is still counted when there is no label to show it.
    Ref<Text> label;
    std::string screen;
    int presses = 0;
    void Inspect(Inspector& in) const override { in.Field("presses", presses); }

protected:
    // The event is static and the listener captures this component, so every enable must be
    // matched by the removal in OnDisable. Otherwise a screen that has gone would still be called
    // on a back press.
    void OnEnable() override {
        id_ = frame::LoadingScript::OnEscape.AddListener(
            [this] {
                ++presses;
                if (label) label->text = screen + " back " + std::to_string(presses);
            },
            this);
    }
    void OnDisable() override { frame::LoadingScript::OnEscape.RemoveListener(id_); }

private:
    int id_ = 0;
};

// The name serves both as the object's name and as the caption, so "GoList" is clicked as
// Canvas/GoList. Two buttons of one name on a canvas would make that path ambiguous.
void AddButton(Engine& e, GameObject* canvas, const std::string& name, Vec2 pos,
               std::function<void()> action) {
    RectTransform* rt = ui::Rect(e, name, canvas, {0.5f, 0.5f}, pos, {300, 130});
    ShapeDef pill = ShapeDef::Pill(300, 130, Color::Hex(0x39d06a));
    pill.lipHeight = 10;
    ui::TouchShape(&rt->gameObject(), pill);
    auto* b = rt->gameObject().AddComponent<Button>();
    b->onClick.AddListener(std::move(action));
    auto* label = ui::Rect(e, "Label", &rt->gameObject(), {0.5f, 0.5f}, {0, 4}, {280, 100});
    ui::Label(&label->gameObject(), name, 36);
}

// Does nothing while there is no loading script. The flag gives the direction: true for the
// buttons leading to List and Coloring, false for the way home.
void Change(const std::string& scene, bool right) {
    if (frame::LoadingScript::instance) frame::LoadingScript::instance->ChangeScene(scene, right, 0);
}

void BuildStub(Engine& e, const std::string& name) {
    // Runs on every build, so whichever stub screen loads first gets the persistent objects made,
    // and later builds rely on this call not making them twice.
    frame::EnsurePersistentObjects(e);
    ++g_builds[&e][name];
    GameObject* camGo = e.CreateObject("Main Camera");
    camGo->tag = "MainCamera";
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographicSize = 9.6f;
    cam->backgroundColor = Color::Hex(0x2b2350);
    camGo->transform().SetLocalPosition({0, 0, -10});

    GameObject* canvas = e.CreateObject("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    auto* status = ui::Rect(e, "Status", canvas, {0.5f, 1}, {-160, -200}, {600, 100});
    Text* statusText = ui::Label(&status->gameObject(), name, 48);
    auto* counter = canvas->AddComponent<BackCounter>();
    // The back handler reads the label and screen name only when a press arrives, so filling them
    // in after AddComponent is early enough.
    counter->label = statusText;
    counter->screen = name;
    // The panel and icon buttons use Animations::instance without a null check, so this component
    // has to be on the canvas before they can be clicked.
    canvas->AddComponent<frame::Animations>();
    frame::CreateSceneToast(e, canvas);
    frame::CreateCoinsWallet(e);
    auto* sample = canvas->AddComponent<Samples::Sample_Coins>();

    AddButton(e, canvas, "GoList", {-340, 760}, [] { Change("List", true); });
    AddButton(e, canvas, "GoColoring", {0, 760}, [] { Change("Coloring", true); });
    // Both requests come from one click, so the second arrives while the first change is under
    // way.
    AddButton(e, canvas, "GoTwice", {340, 760}, [] {
        Change("List", true);
        Change("Coloring", true);
    });
    AddButton(e, canvas, "GoHome", {-340, 600}, [] { Change("StubHome", false); });
    AddButton(e, canvas, "ClickSound", {0, 600}, [] {
        if (SoundsWrapper::SoundManager::instance)
            SoundsWrapper::SoundManager::instance->PlaySound(SoundsWrapper::SoundType::Click);
    });
    // The raw pointer is captured by value. The sample sits on the same canvas as the button, so
    // the two belong to the same screen.
    AddButton(e, canvas, "Add5", {340, 600}, [sample] { sample->AddCoins(5); });
    AddButton(e, canvas, "Deduct10", {-340, 440}, [sample] { sample->DeductCoins(10); });
    AddButton(e, canvas, "ToastFirst", {0, 440}, [] { frame::ShowToast("First message", 1.5f); });
    AddButton(e, canvas, "ToastSecond", {340, 440}, [] { frame::ShowToast("Second message", 1.5f); });
    AddButton(e, canvas, "PToastFirst", {-340, 280}, [] {
        if (ToastWrapper::Toast::_instance) ToastWrapper::Toast::_instance->Show("First message", 1.5f);
    });
    AddButton(e, canvas, "PToastSecond", {0, 280}, [] {
        if (ToastWrapper::Toast::_instance) ToastWrapper::Toast::_instance->Show("Second message", 1.5f);
    });

    // A dialog in the lower part of the screen, clear of the buttons.
    auto* panel = ui::Rect(e, "Panel", canvas, {0.5f, 0.5f}, {0, -520}, {900, 560});
    panel->gameObject().AddComponent<CanvasGroup>();
    auto* box = ui::Rect(e, "Box", &panel->gameObject(), {0.5f, 0.5f}, {}, {900, 560});
    ui::TouchShape(&box->gameObject(), ui::PanelShape(900, 560));
    // Hidden once its box is in place, so the screen starts with the dialog closed and OpenPanel
    // has something to show.
    panel->gameObject().SetActive(false);
    GameObject* panelGo = &panel->gameObject();
    AddButton(e, canvas, "OpenPanel", {340, 280},
              [panelGo] { frame::Animations::instance->OpenPanel(panelGo, false); });
    AddButton(e, canvas, "OpenPicker", {-340, 120},
              [panelGo] { frame::Animations::instance->OpenPanel(panelGo, true); });
    AddButton(e, canvas, "ClosePanel", {0, 120},
              [panelGo] { frame::Animations::instance->ClosePanel(panelGo); });

    auto* icons = ui::Rect(e, "Icons", canvas, {0.5f, 0.5f}, {0, -60}, {1000, 120});
    for (int i = 0; i < 5; ++i) {
        // Steps of 200 from -400 give -400, -200, 0, 200 and 400, which centres the five icons on
        // their row.
        auto* icon = ui::Rect(e, "Icon" + std::to_string(i), &icons->gameObject(), {0.5f, 0.5f},
                              {-400 + 200.0f * static_cast<float>(i), 0}, {110, 110});
        ui::TouchShape(&icon->gameObject(), ui::CoinShape(110));
    }
    GameObject* iconsGo = &icons->gameObject();
    AddButton(e, canvas, "ShowIcons", {340, 120},
              [iconsGo] { frame::Animations::instance->ShowIcons(iconsGo); });

    auto* floater = ui::Rect(e, "Floater", canvas, {0.5f, 0.5f}, {-400, -880}, {80, 80});
    ui::TouchShape(&floater->gameObject(), ui::CoinShape(80));
    floater->gameObject().AddComponent<frame::FloatingAnimation>();
    GameObject* floaterGo = &floater->gameObject();
    // The button hangs on the canvas and not on the floater, so it can still be clicked while the
    // floater is hidden. The state is read at each click, so presses alternate.
    AddButton(e, canvas, "ToggleFloater", {340, -780},
              [floaterGo] { floaterGo->SetActive(!floaterGo->activeSelf()); });
}
}  // namespace

void RegisterStubScreens(Engine& e) {
    // The map is keyed by address, and a new engine can land where an earlier one was. Clearing
    // here makes its counts start from zero.
    g_builds[&e].clear();
    for (const char* name : {"StubHome", "List", "Coloring"})
        e.RegisterScene(name, [n = std::string(name)](Engine& en) { BuildStub(en, n); });
}

// Counts for the current engine only, and gives 0 when there is none or when the scene was never
// built.
int BuildCount(const std::string& scene) {
    Engine* e = Engine::Current();
    return e ? g_builds[e][scene] : 0;
}

nlohmann::json Node(testsupport::GameHarness& game, const std::string& path) {
    // The quotes keep a path with spaces, such as "Ads Scripts", together as one argument. A
    // failed dump or an empty answer becomes a null value, which Field passes on.
    nlohmann::json a = game.Run("dump \"" + path + "\"");
    if (!a.value("ok", false) || a["roots"].empty()) return nullptr;
    return a["roots"][0];
}

nlohmann::json Field(testsupport::GameHarness& game, const std::string& path, const std::string& type,
                     const std::string& field) {
    nlohmann::json n = Node(game, path);
    if (n.is_null()) return nullptr;
    // The first component of the type decides, even if it lacks the field. Null can therefore mean
    // no object, no component or no field, and asking it for a number throws.
    for (auto& c : n["components"])
        if (c["type"] == type) return c["fields"].value(field, nlohmann::json());
    return nullptr;
}

}  // namespace framestub
