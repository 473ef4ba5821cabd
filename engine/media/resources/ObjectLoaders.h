// Data templates: named loaders that turn a resource path into a scene object.
//
// A mode registers a loader for the paths it owns ("Bubblix Set/Toys/"); LoadObject hands a path
// to the loader with the longest matching prefix, which reads the data (LoadJson, LoadTexture)
// and builds the hierarchy.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace eng {

class Engine;
class GameObject;

namespace Resources {

// Returns the new object, or null after logging why it could not be built.
using ObjectLoader = std::function<GameObject*(Engine& engine, const std::string& path, GameObject* parent)>;

// An empty prefix catches every path no other loader claims.
void RegisterObjectLoader(std::string pathPrefix, ObjectLoader loader);
void UnregisterObjectLoader(const std::string& pathPrefix);
bool HasObjectLoader(std::string_view path);
// Null, with a logged error, when no loader claims the path or the path is unsafe.
GameObject* LoadObject(Engine& engine, std::string_view path, GameObject* parent = nullptr);

}  // namespace Resources
}  // namespace eng
