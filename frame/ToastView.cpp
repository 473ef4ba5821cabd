// Toast layout: box first (it pops), the label inside it; the group on the toast's own object.
#include "frame/ToastView.h"

#include "frame/ui/Kit.h"

namespace frame {

using namespace eng;

namespace {
constexpr int kToastCanvasOrder = 900;  // above screens and their dialogs, below the loading overlay

GameObject* BuildToast(Engine& e, const char* name, GameObject* canvas) {
    return ui::MakeToastPanel(e, canvas, name);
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
