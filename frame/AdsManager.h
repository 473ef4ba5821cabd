// The picture list's cross-promotion cells: each shows one advertised app ("Ads" + cell stores
// which); a tapped cell opens that app's store page and moves on to the next app no other cell
// shows.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace frame {

class AdsManager : public eng::Component {
public:
    static inline eng::Ref<AdsManager> instance;

    int linkLimit = 37;           // the number of advertised apps
    std::vector<bool> linkTrack;  // per app: a cell shows it
    // A cell moved on to another app: (cell, app). The list shows that app's icon ("ads/" + app).
    eng::Signal<int, int> onCellChanged;

    // The cell `adsCell` was tapped.
    void adsSelection(int adsCell);
    // The app cell `adsCell` shows.
    int AppOf(int adsCell) const;
    int adsCells() const;

    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Track();
    bool tracked_ = false;
};

}  // namespace frame
