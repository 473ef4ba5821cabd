// The icon and its mark are two images so the mark can sit a little above centre, like a badge.
#include "frame/AppIconView.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/media/ui/Image.h"
#include "frame/AdvertisedAppsStore.h"
#include "frame/ui/Widgets.h"

namespace frame {

using namespace eng;

// Only the width of `place` counts; the icon is square whatever its height. The drawing is left to
// SetAppIcon, which finds the second image by the name "Mark".
GameObject* MakeAppIcon(Engine& e, GameObject* parent, const ui::Place& place, int appIndex,
                        const std::string& name) {
    const float side = place.size.x;
    GameObject* icon = &ui::Rect(e, name, parent, place.anchor, place.pos, {side, side})->gameObject();
    icon->AddComponent<Image>()->raycastTarget = false;
    GameObject* mark =
        &ui::Rect(e, "Mark", icon, ui::kCentre, {0, 0}, {side * 0.56f, side * 0.56f})->gameObject();
    mark->AddComponent<Image>()->raycastTarget = false;
    SetAppIcon(icon, appIndex);
    return icon;
}

void SetAppIcon(GameObject* icon, int appIndex) {
    const AdvertisedApps& apps = Advertised();
    // An empty list must return here, since the index below is taken modulo its size.
    if (!icon || apps.apps.empty()) return;
    const int n = static_cast<int>(apps.apps.size());
    // Wraps any index into the list, negative ones too: with 5 apps, 7 gives 2, and -1 gives (-1 +
    // 5) % 5 = 4, the last app.
    const AdvertisedApp& app = apps.apps[static_cast<std::size_t>(((appIndex % n) + n) % n)];
    auto* rt = icon->GetComponent<RectTransform>();
    const float side = rt ? rt->sizeDelta().x : 200;
    if (auto* img = icon->GetComponent<Image>()) img->SetShape(AppIconShape(app, side));
    // The factor must match the mark's size in MakeAppIcon: a side of 200 gives a mark of 112.
    if (GameObject* mark = icon->Find("Mark"))
        if (auto* img = mark->GetComponent<Image>()) img->SetShape(AppGlyphShape(app, side * 0.56f));
}

}  // namespace frame
