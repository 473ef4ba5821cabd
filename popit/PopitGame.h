// `PopitGame`: the pop-it game's controller. One toy at a time arrives, is pressed face by face,
// flips between faces, fills the bar and leaves for the next; and its dressing: colours per
// bubble group, stickers on the bubbles, surface materials on the whole toy, with locked items
// unlocked by a rewarded advert.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/audio/AudioSource.h"
#include "engine/media/render/Mesh3D.h"
#include "engine/media/render/ParticleSystem.h"
#include "engine/media/ui/Image.h"
#include "frame/Appreciation.h"
#include "frame/ui/ColorPicker.h"
#include "popit/rules/PopitRules.h"

namespace popit {

class FixedTouchField;
class PopitColorList;

// Stored keys of the unlocked stickers and surfaces.
std::string StickerUnlockKey(int i);
std::string ShaderUnlockKey(int i);

class PopitGame : public eng::Component {
public:
    static inline eng::Ref<PopitGame> instance;
    static inline bool rotation = false;

    // ---- play ----
    eng::Ref<eng::ParticleSystem> PSa, PSb;
    eng::Ref<eng::GameObject> currentModel;
    eng::Ref<eng::GameObject> modelParent;
    float Modelscale = 1;
    int totalBubble = 0;
    int popBubbles = 0;
    int side = 1;
    bool canPop = false;
    eng::Ref<FixedTouchField> touchField;
    int totalModels = 36;
    int Cur_Model = 0, Next_Model = 0;
    std::string PosAxis = "z";
    int ModelFlip = 0;
    int totalModelPlayed = 0;
    int TotalFlips = 2;
    std::vector<eng::Color> ImageColors;
    std::vector<eng::Ref<eng::Image>> CurrentImage;
    eng::Ref<eng::Image> FilledImage;
    eng::Ref<eng::Image> NextImage;
    eng::Ref<eng::GameObject> Effects;
    eng::Ref<eng::GameObject> ColorBtns;
    bool IsSkin = false;
    int adFrequency = 0;
    std::vector<eng::Ref<eng::AudioSource>> popSource;
    std::vector<eng::AudioClipPtr> popClips;
    bool isSimpleDimple = false;
    eng::Ref<frame::Appreciation> appreciationInstance;
    float FilledAmount = 0, Lastfilledvalue = 0;
    eng::Ref<eng::GameObject> shadow;

    void InitializedLevel();
    void LoadModelIndex();
    int TotalBubbles() const;
    void popSound();
    void FlipModel();
    void OnFlipCompletion();
    void NextLevel();
    void Animcomplete();
    void completed();
    void FilledAnimation(float amount);
    void Back();
    int PopBubbles() const { return popBubbles; }
    void PopBubbles(int value);

    // ---- dressing ----
    eng::Material material;
    eng::Material ShadeMaterial;
    std::vector<eng::Material> materials;
    std::vector<eng::Color> defaultColor;
    eng::Ref<eng::GameObject> ColorPanel;
    eng::Ref<frame::ui::ColorPicker> colorPickerScript;  // the kit's picker inside ColorPanel
    int selectedColor = 0;
    eng::Ref<eng::GameObject> SelectMode;          // tabs: 0 colours, 1 stickers, 2 surfaces
    eng::Ref<eng::GameObject> Selected_scroller;   // the scroll view
    std::vector<eng::Ref<eng::GameObject>> lists;  // its three content lists
    int SelectedIndex = 0, CurrentSelectedIndex = 0;
    bool isStickers = false, isShader = false;
    int SelectedSticker = 0, selected_Shader = 0;
    int TotalStickers = rules::kTotalStickers;
    eng::Ref<eng::GameObject> StickersButtons;
    int tappedItem = -1;                       // the list button tapped last (its position in its list)
    int stickerShown = -1, surfaceShown = -1;  // what the toy wears now (-1: its colours)

    void Instantiating_Stickers();
    void ModeActive(int Mode);
    void ModeActive();
    void AssignColor();
    void SetStickersOrShader(int n);
    void SetSticker(int Index);
    void SetShader(int Index);
    void Select_Mode(int tab);
    void AssignStickers();
    void AssignShaders();
    void UnlockSticker(bool isdone);
    void UnlockShader(bool isdone);
    void OpenColorPnl(int index);
    void SaveColor();
    void DefaultColor();
    void CloseColorPnl();
    void SetToDefault();
    bool StickerLocked(int i) const;
    bool ShaderLocked(int i) const;

    std::string TypeName() const override { return "PopitGame"; }
    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void After(float seconds, std::function<void()> fn);
    void SetDressingLocks();
    void SetGroupColor(size_t group, eng::Color c);
    void ApplyToBubbles(const std::vector<eng::Material>& bubbleMats, const eng::Material* caps,
                        const eng::Material* body);
    eng::GameObject* ListButton(int list, int i) const;
    PopitColorList* settings() const;
    int DrawModel();
    void OnBackKey();
    int escapeId_ = 0;
    std::int64_t colorPanelClosedFrame_ = -1;
    std::set<int> brokenModels_;  // template numbers that failed to load
    int beforeAdvert_ = 0;
    bool multiTouchBefore_ = true;  // the sticker or surface chosen before an unlock advert
    int lastAdThreshold_ = 0;
    int interstitials_ = 0;
    int lastPopClip_ = -1;
    float lastPopVolume_ = 0;
    int pops_ = 0;
};

}  // namespace popit
