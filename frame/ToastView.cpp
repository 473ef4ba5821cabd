// Toast layout: box first (it pops), the label inside it; the group on the toast's own object.
#include "frame/ToastView.h"

#include "engine/media/ui/CanvasGroup.h"
#include "frame/FrameUi.h"

namespace frame {

using namespace eng;

namespace {
constexpr int kToastCanvasOrder = 900;  // above screens and their dialogs, below the loading overlay

GameObject* BuildToast(Engine& e, const char* name, GameObject* canvas) {
    RectTransform* root = ui::Stretched(e, name, canvas);
    GameObject* go = &root->gameObject();
    auto* group = go->AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;  // a message never swallows a tap
    auto* box = ui::Rect(e, "Box", go, {0.5f, 0}, {0, 420}, {880, 150});
    ShapeDef pill = ShapeDef::Pill(880, 150, Color::Hex(0x1e1838, 0.9f));
    pill.outlineWidth = 5;
    pill.outlineColor = Color::Hex(0xffffff, 0.25f);
    pill.shadowBlur = 14;
    pill.shadowOffset = {0, -8};
    ui::AddShape(&box->gameObject(), pill)->raycastTarget = false;
    auto* label = ui::Rect(e, "Label", &box->gameObject(), {0.5f, 0.5f}, {0, 2}, {820, 130});
    Text* t = ui::AddLabel(&label->gameObject(), "", 46);
    t->bestFit = true;
    t->minFontSize = 28;
    return go;
}
}  // namespace

Toast* CreateSceneToast(Engine& e, GameObject* canvas) {
    if (!canvas) canvas = ui::ScreenCanvas(e, "Toast Canvas", kToastCanvasOrder);
    return BuildToast(e, "Toast", canvas)->AddComponent<Toast>();
}

ToastWrapper::Toast* CreatePersistentToast(Engine& e, GameObject* canvas) {
    return BuildToast(e, "PersistentToast", canvas)->AddComponent<ToastWrapper::Toast>();
}

}  // namespace frame
