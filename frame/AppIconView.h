// An advertised app's icon as a UI object ("Icon" with its white "Mark"), the sprite the
// cross-promotion shows as "ads/" + index.
#pragma once
#include "engine/core/Engine.h"
#include "frame/ui/Layout.h"

namespace frame {

// A decorative icon (taps pass to what carries it); `place.size.x` is its side.
eng::GameObject* MakeAppIcon(eng::Engine& e, eng::GameObject* parent, const ui::Place& place, int appIndex,
                             const std::string& name = "Icon");
// Redraws an icon made by MakeAppIcon for another app.
void SetAppIcon(eng::GameObject* icon, int appIndex);

}  // namespace frame
