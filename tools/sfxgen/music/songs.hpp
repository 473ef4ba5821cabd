// The three music loops: the screw puzzle's normal and hard-level tracks and the shell's.
#pragma once

#include "music/arrangement.hpp"

namespace sfx {

[[nodiscard]] Song gameSong();
[[nodiscard]] Song hardSong();
[[nodiscard]] Song menuSong();

}  // namespace sfx
