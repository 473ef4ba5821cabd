// A toy's menu picture ("Bubblix Set/Images/" + n): the toy's own meshes (body, bubbles at rest,
// front rims) drawn as the player sees it, lit silicone with a soft highlight, slightly turned so
// its rim shows, with its shadow under it, on a transparent ground.
#pragma once
#include "Picture.h"
#include "popit/rules/ToyDesign.h"

namespace popitgen {

inline constexpr int kToyPictureSize = 192;

Picture ToyPicture(const popit::rules::ToyDesign& toy);

}  // namespace popitgen
