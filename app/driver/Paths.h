// Paths that name exactly one object: "Canvas/Holder/Red[1]" is the second child named "Red" of
// Holder (the first keeps its plain name, so a path without indexes means what it always did).
#pragma once
#include <string>
#include <string_view>

#include "engine/core/Engine.h"

namespace app {

// The object's path from its root, with an index on every name that an earlier sibling shares.
std::string IndexedPath(const eng::GameObject& go);
// The object a path names, or null. Roots are the scene's, then the persistent ones. A path
// without indexes that names nothing this way is looked up as the engine always did.
eng::GameObject* FindByPath(const eng::Engine& engine, std::string_view path);

}  // namespace app
