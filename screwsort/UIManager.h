// The puzzle's HUD in its first form: the level number, the screw bar, and the level-complete
// and level-failed sequences; plus the panel shown when a level cannot be loaded.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RectTransform.h"
#include "engine/media/ui/Image.h"
#include "engine/media/ui/Text.h"

namespace screwsort::scene {

class UIManager : public eng::Component {
 public:
  static UIManager* instance() { return _instance.Get(); }
  static eng::Ref<UIManager> _instance;

  eng::Ref<eng::GameObject> levelComplete;
  eng::Ref<eng::GameObject> levelFail;
  eng::Ref<eng::GameObject> confatti;
  eng::Ref<eng::GameObject> calimBtn;
  bool canShowBuySlots = false;
  eng::Ref<eng::RectTransform> outOfSpace;
  eng::Ref<eng::GameObject> failedDialog;
  eng::Ref<eng::Text> totalScrewText;
  eng::Ref<eng::Text> screwBarText;
  std::vector<eng::Ref<eng::Text>> levelNumberText;
  eng::Ref<eng::Image> screwBar;
  float barfillmargin = 0;
  int totalScrewCount = 0;
  bool canBoxComplete = true;
  eng::Ref<eng::GameObject> loadError;       // "This level could not be loaded"
  eng::Ref<eng::Text> loadErrorText;
  eng::Ref<eng::GameObject> loadErrorSkip;   // skip button, when the bundle itself is fine

  void DisplayLevelUI(int totalscrews);
  void DisplayLevelNumber(int number);
  void DisplayScrewBar(int current);
  void LevelFailComplete(bool _stete);
  void ChangeScene();
  void ShowLoadError(const std::string& detail, bool canSkip);

  // Which sequence has been reached: "none", "complete" (the complete screen shows),
  // "failed" (the failed dialog shows).
  std::string sequence = "none";

  void Inspect(eng::Inspector& in) const override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  eng::Routine CompleteSequence();
  eng::Routine FailedSequence();
};

}  // namespace screwsort::scene
