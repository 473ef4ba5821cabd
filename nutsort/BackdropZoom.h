// Keeps the camera's backdrop the size of the screen while the camera zooms: the backdrop is baked
// for the view it was framed with and scaled by how far the view has grown since, so it always
// covers the screen and is always copied texel for texel (no picture larger than the screen kept).
// A view of another shape asks for a new backdrop through `viewChanged`.
#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/render/Camera.h"

namespace nutsort {

class BackdropZoom : public eng::Component {
public:
    eng::Ref<eng::Camera> cam;
    float bakedOrthographicSize = 1;  // the camera's half height when the backdrop was baked
    float bakedAspect = 1;            // the view's width over height then
    std::function<void()> viewChanged;

    void LateUpdate() override;
};

}  // namespace nutsort
