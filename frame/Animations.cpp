// Panel tweens replace the panel's running ones, so a close during an open always ends hidden
// and an open during a close always ends shown.
#include "frame/Animations.h"

#include "engine/core/GameObject.h"
#include "engine/core/Tweens.h"

namespace frame {

using namespace eng;

namespace {
// A box opens from this scale and closes to it, so the two movements mirror each other.
constexpr float kHalfScale = 0.5f;
constexpr float kColorPickerScale = 0.85f;
constexpr float kIconStagger = 0.3f;  // seconds between icons

// Answers null for a null panel and for one without children, so callers can pass their argument
// unchecked and test only the result.
GameObject* BoxOf(GameObject* panel) {
    return panel && panel->childCount() > 0 ? panel->GetChild(0) : nullptr;
}
}  // namespace

void Animations::Awake() { instance = this; }

// Clears the shared reference only while it still points here; an instance that woke later keeps
// its place.
void Animations::OnDestroy() {
    if (instance.Get() == this) instance.Reset();
}

void Animations::OpenPanel(GameObject* panel, bool isColorPicker) {
    if (!panel) return;
    // The fade is bound to the panel's object and the pop to its box, so both must be killed. A
    // leftover close tween on the box would otherwise hide the panel just opened.
    Tweens::Kill(panel);
    panel->SetActive(true);
    if (GameObject* box = BoxOf(panel)) {
        Tweens::Kill(box);
        box->transform().SetLocalScale(kHalfScale);
        Tweens::Scale(box, isColorPicker ? kColorPickerScale : 1.0f, time).SetEase(easeType);
    }
    canvasGroup = panel->GetComponent<CanvasGroup>();
    AlphaAnimation(0, 1);
}

void Animations::ClosePanel(GameObject* panel) {
    if (!panel) return;
    Tweens::Kill(panel);
    // The panel may be destroyed before the tween ends, so the callback holds a Ref and tests it.
    Ref<GameObject> p(panel);
    if (GameObject* box = BoxOf(panel)) {
        Tweens::Kill(box);
        Tweens::Scale(box, kHalfScale, time).SetEase(easeType).OnComplete([p] {
            if (p) p->SetActive(false);
        });
    } else {
        // Without a box there is no scale tween whose end could hide the panel, so it is hidden at
        // once.
        DeactiveObject(panel);
    }
    canvasGroup = panel->GetComponent<CanvasGroup>();
    AlphaAnimation(1, 0);
}

// Shrinks the box without a fade and leaves `canvasGroup` as it was. A null panel ends in
// DeactiveObject, which ignores it.
void Animations::CloseColorPallete(GameObject* panel) {
    GameObject* box = BoxOf(panel);
    if (!box) {
        DeactiveObject(panel);
        return;
    }
    Tweens::Kill(box);
    Ref<GameObject> p(panel);
    Tweens::Scale(box, kHalfScale, time).SetEase(Ease::Linear).OnComplete([p] {
        if (p) p->SetActive(false);
    });
}

void Animations::DeactiveObject(GameObject* panel) {
    if (panel) panel->SetActive(false);
}

void Animations::ShowIcons(GameObject* Container) {
    if (!Container) return;
    // Every icon is shrunk to nothing before the container is shown, so none flashes at full size
    // while it waits for its turn.
    for (auto& child : Container->children()) {
        Tweens::Kill(child.get());
        child->transform().SetLocalScale(0.0f);
    }
    Container->SetActive(true);
    int i = 0;
    // With the default `time` of 0.3, the third icon (i = 2) starts after 0.6 s and is full size
    // at 0.9 s.
    for (auto& child : Container->children())
        Tweens::Scale(child.get(), 1.0f, time)
            .SetEase(easeType)
            .SetDelay(kIconStagger * static_cast<float>(i++));
}

void Animations::AlphaAnimation(float from, float to) {
    if (!canvasGroup) return;
    // Applied now rather than on the tween's first step, so the panel is not drawn with its old
    // alpha.
    ChangeAlpha(from);
    // Bound to this group: a later panel taking `canvasGroup` must not receive this fade.
    Ref<CanvasGroup> group = canvasGroup;
    Tweens::Value(from, to, time,
                  [group](float a) {
                      // An ease that overshoots leaves the range from 0 to 1, so each step is
                      // clamped.
                      if (group) group->alpha = Clamp01(a);
                  })
        .SetEase(easeType)
        .SetTarget(&group->gameObject());
}

void Animations::ChangeAlpha(float alpha) {
    if (canvasGroup) canvasGroup->alpha = Clamp01(alpha);
}

// Grows for 0.5 s, waits 0.1 s and shrinks for 0.5 s, about 1.1 s in all.
void Animations::BtnScaleAnim(GameObject* obj) {
    if (!obj) return;
    Ref<GameObject> o(obj);
    Tweens::Scale(obj, 1.1f, 0.5f).SetEase(Ease::Spring).OnComplete([o] {
        if (o) Tweens::Scale(o.Get(), 1.0f, 0.5f).SetEase(Ease::Spring).SetDelay(0.1f);
    });
}

void Animations::ScaleDown(GameObject* obj) {
    if (obj) Tweens::Scale(obj, 1.0f, 0.5f).SetEase(Ease::Spring).SetDelay(0.1f);
}

void Animations::Inspect(Inspector& in) const {
    in.Field("time", time);
    in.Field("easeType", std::string(EaseName(easeType)));
    in.Field("canvasGroup", canvasGroup);
}

}  // namespace frame
