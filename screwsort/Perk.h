// One booster button under the board (Drill, Magnet or ToolBox): its stored count, its lock until
// a level, its per-level use limit, the cool-down after a use, and the buy offer at count 0.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Ref.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/ui/Button.h"
#include "engine/media/ui/Image.h"
#include "engine/media/ui/Text.h"
#include "screwsort/rules/Vocabulary.h"

namespace screwsort::scene {

class Perk : public eng::Component {
public:
    PerkType perkType = PerkType::Drill;
    eng::Ref<eng::GameObject> lockImage;
    eng::Ref<eng::GameObject> counter;
    eng::Ref<eng::GameObject> counter0;  // "get more" badge shown at count 0
    eng::Ref<eng::Text> qunatityText;
    eng::Ref<eng::Text> levellimitText;
    eng::Ref<eng::Image> fillIcon;  // cool-down overlay, filled radially
    eng::Ref<eng::Image> logoIcon;
    eng::Ref<eng::Button> onclickButton;
    eng::ShapeDef perkLogoSprite;  // the picture of the buy dialog
    int levelLimit = 0;            // unlocked when currLevel > levelLimit
    int quantity = 0;
    int perkUseLimit = 3;
    int onUsePerk = 0;
    int perkToAdd = 1;
    int perkPrice = 100;  // coins
    std::string use;
    bool isLocked = true;
    bool canCheckLimit = false;
    eng::Ref<eng::GameObject> secondaryBtn;
    float blankPos = 0;
    float coolDownSeconds = 1.0f;

    void OnClick();
    void UpdateQuantity();
    void AddPerk();
    int GetPerkQuantity() const;
    void UnlockPerk();
    void SecondaryBtnClick();
    // Reads the lock, the count and the Drill's limit once; Start runs it, and so does the level's
    // start event when it needs the counts before the buttons have started.
    void SetUp();

    void Inspect(eng::Inspector& in) const override;

protected:
    void Start() override;

private:
    bool PerfromAction(PerkType kind);
    void StartCoolDown();
    eng::Routine CoolDown();  // the fill icon empties, then the button takes taps again
    bool setUp_ = false;
};

}  // namespace screwsort::scene
