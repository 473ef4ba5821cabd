// The cell listens to the manager's change signal, so a tap redraws it in the same frame.
#include "frame/AdsCellView.h"

#include "engine/core/GameObject.h"
#include "engine/media/ui/Button.h"
#include "frame/AdsManager.h"
#include "frame/AdvertisedAppsStore.h"
#include "frame/AppIconView.h"
#include "frame/ui/Kit.h"

namespace frame {

using namespace eng;

namespace {
// Builds a tappable card that advertises one app, and keeps its icon and name in step with the app
// its cell number maps to. MakeAdsCell assembles the objects and hands the icon and the label to
// the component, whose Start asks AdsManager for the app and subscribes to changes. A tap only
// calls adsSelection; the redraw comes back through onCellChanged, so the card never chooses the
// next app itself.
class AdsCell : public Component {
public:
    int cell = 0;
    Ref<GameObject> icon;
    Ref<Text> name;
    void Show(int app) {
        SetAppIcon(icon.Get(), app);
        const auto& apps = Advertised().apps;
        // An index outside the list leaves the old name standing, though app_ still records it.
        if (name && app >= 0 && app < static_cast<int>(apps.size()))
            name->text = apps[static_cast<std::size_t>(app)].name;
        app_ = app;
    }
    void Inspect(Inspector& in) const override {
        in.Field("cell", cell);
        in.Field("app", app_);
        if (name) in.Field("name", name->text);
    }

protected:
    // The first drawing waits until here because MakeAdsCell sets cell, icon and name only after
    // AddComponent has returned.
    void Start() override {
        if (AdsManager* m = AdsManager::instance.Get()) {
            Show(m->AppOf(cell));
            listener_ = m->onCellChanged.AddListener(
                [this](int c, int app) {
                    // Every card hears every change, so each filters by its own number: (3, 12)
                    // redraws only the card whose cell is 3.
                    if (c == cell) Show(app);
                },
                this);
        }
    }

private:
    int app_ = -1;
    int listener_ = 0;
};
}  // namespace

GameObject* MakeAdsCell(Engine& e, GameObject* parent, const ui::Place& place, int adsCell) {
    GameObject* go = &ui::Rect(e, "Ads" + std::to_string(adsCell), parent, place)->gameObject();
    const Vec2 size = place.size;
    ui::TouchShape(go, ui::PanelShape(size.x, size.y));
    auto* b = go->AddComponent<Button>();
    b->pressedScale = 0.95f;
    // The icon takes 60 % of the shorter side: a 400 x 500 cell gives 240, placed at y = -120 - 24
    // = -144.
    const float side = std::min(size.x, size.y) * 0.6f;
    auto* cell = go->AddComponent<AdsCell>();
    cell->cell = adsCell;
    cell->icon = MakeAppIcon(e, go, {ui::kTop, {0, -side / 2 - 24}, {side, side}}, adsCell);
    TextDef look = ui::BodyText(std::max(26.0f, size.y * 0.1f));
    look.wrap = false;
    look.bestFit = true;
    look.minFontSize = 20;
    look.color = palette::kInk;
    cell->name =
        ui::Label(&ui::Rect(e, "Name", go, ui::kBottom, {0, size.y * 0.14f}, {size.x - 30, size.y * 0.18f})
                       ->gameObject(),
                  "", look);
    GameObject* tag = &ui::Rect(e, "AdTag", go, ui::kTopLeft, {40, -28}, {56, 34})->gameObject();
    ui::Shape(tag, ShapeDef::RoundedRect(56, 34, 9, Color::Hex(0xffb81f)));
    TextDef t;
    t.fontSize = 24;
    t.color = Color::Hex(0x5a3300);
    ui::Label(&ui::Rect(e, "Label", tag, ui::kCentre, {0, 0}, {56, 32})->gameObject(), "Ad", t);
    b->onClick.AddListener([adsCell] {
        if (AdsManager* m = AdsManager::instance.Get()) m->adsSelection(adsCell);
    });
    return go;
}

}  // namespace frame
