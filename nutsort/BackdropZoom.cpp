#include "nutsort/BackdropZoom.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace nutsort {

void BackdropZoom::LateUpdate() {
    const eng::Camera* c = cam.Get();
    if (!c || bakedOrthographicSize <= 0) return;
    if (std::fabs(c->aspect() - bakedAspect) > 1e-4f && viewChanged) {
        const std::function<void()> relay = viewChanged;
        viewChanged = nullptr;  // once: the new backdrop replaces this one
        relay();
        return;
    }
    const float s = c->orthographicSize / bakedOrthographicSize;
    // Only a real change is written, so a still screen stays unchanged and is not redrawn.
    if (transform().localScale().x != s) transform().SetLocalScale(s);
}

}  // namespace nutsort
