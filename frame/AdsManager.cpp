// The stored choice of each cell is read on every use; a stored index out of range reads as the
// cell's own number, so a damaged value never opens a wrong link.
#include "frame/AdsManager.h"

#include <string>

#include "frame/AdvertisedAppsStore.h"
#include "frame/GlobalValues.h"
#include "frame/rules/CrossPromotion.h"
#include "platform/Current.h"

namespace frame {

namespace {
std::string Key(int cell) { return "Ads" + std::to_string(cell); }
}  // namespace

void AdsManager::Awake() {
    instance = this;
    // The setting file decides how many apps there are, up to the limit.
    const int known = static_cast<int>(Advertised().apps.size());
    if (known > 0 && known < linkLimit) linkLimit = known;
}

void AdsManager::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void AdsManager::Start() { Track(); }

int AdsManager::adsCells() const { return AdsCellCount(GlobalValues::totalImages, GlobalValues::adsOffset); }

void AdsManager::Track() {
    if (tracked_) return;
    tracked_ = true;
    GlobalValues::adsCells = adsCells();
    linkTrack.assign(static_cast<std::size_t>(std::max(linkLimit, 0)), false);
    for (int cell = 0; cell < GlobalValues::adsCells; ++cell) {
        const int app = AppOf(cell);
        if (app >= 0 && app < linkLimit) linkTrack[static_cast<std::size_t>(app)] = true;
    }
}

int AdsManager::AppOf(int adsCell) const {
    if (linkLimit <= 0) return 0;
    const int v = platform::Prefs().GetInt(Key(adsCell), adsCell);
    return v >= 0 && v < linkLimit ? v : ((adsCell % linkLimit) + linkLimit) % linkLimit;
}

void AdsManager::adsSelection(int adsCell) {
    Track();
    if (linkLimit <= 0) return;
    const int app = AppOf(adsCell);
    OpenStorePage(app);
    linkTrack[static_cast<std::size_t>(app)] = false;
    const int next = NextFreeApp(linkTrack, app);
    platform::Prefs().SetInt(Key(adsCell), next);
    linkTrack[static_cast<std::size_t>(next)] = true;
    onCellChanged.Invoke(adsCell, next);
}

void AdsManager::Inspect(eng::Inspector& in) const {
    in.Field("linkLimit", linkLimit);
    in.Field("adsCells", adsCells());
    int used = 0;
    for (bool b : linkTrack) used += b ? 1 : 0;
    in.Field("appsInUse", used);
}

}  // namespace frame
