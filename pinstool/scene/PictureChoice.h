// The picture the next load of the "JSONCreator" scene opens: a reset or a change of picture
// reloads the scene, and the new scene should stay on (or move to) the author's picture.
#pragma once
#include "engine/core/Engine.h"

namespace pinstool {

inline constexpr const char* kCreatorSceneName = "JSONCreator";
inline constexpr int kFirstPicture = 1;

// Reloads the creator scene on `imageNumber`.
void ReloadCreatorOn(eng::Engine& engine, int imageNumber);
// The picture asked for by the last reload of this engine, else kFirstPicture; asking clears it.
int TakeCreatorPicture(const eng::Engine& engine);

}  // namespace pinstool
