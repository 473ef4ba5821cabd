// Object templates of the Torvix scene: slots, the boxes per capacity, the waiting bar and the
// locked extra slot. A slot template styles itself for the container it is created in.
#pragma once

#include <string>

#include "engine/core/Engine.h"

namespace screwsort::scene::templates {

inline const std::string kSlot = "Torvix/Slot";            // ordinary slot (boxes and the bar)
inline const std::string kStarSlot = "Torvix/StarSlot";    // StartHead box slot
inline const std::string kAddedSlot = "Torvix/AddedSlot";  // a waiting slot added during play
inline const std::string kBox2 = "Torvix/Box2";
inline const std::string kBox3 = "Torvix/Box3";
inline const std::string kBox4 = "Torvix/Box4";
inline const std::string kWaitingBar = "Torvix/WaitingBar";
inline const std::string kExtraSlot = "Torvix/ExtraSlot";

void Register(eng::Engine& e);

}  // namespace screwsort::scene::templates
