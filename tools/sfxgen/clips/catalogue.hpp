// The catalogue: every clip the app loads, in manifest order.
#pragma once

#include <string_view>
#include <vector>

#include "clips/clip.hpp"

namespace sfx {

[[nodiscard]] const std::vector<ClipRecipe>& catalogue();
[[nodiscard]] const ClipRecipe* findClip(std::string_view file);

// Renders and masters one clip.
[[nodiscard]] Sound renderClip(const ClipRecipe& recipe);

// The groups, each defined in its own recipe file.
std::vector<ClipRecipe> shellClips();
std::vector<ClipRecipe> screwClips();
std::vector<ClipRecipe> resultClips();
std::vector<ClipRecipe> nutClips();
std::vector<ClipRecipe> popClips();
std::vector<ClipRecipe> praiseClips();
std::vector<ClipRecipe> musicClips();

}  // namespace sfx
