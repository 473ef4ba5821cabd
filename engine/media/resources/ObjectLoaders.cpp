// Registry of data-template loaders, matched by path prefix.
#include "engine/media/resources/ObjectLoaders.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/media/resources/Resources.h"

namespace eng::Resources {
namespace {
// Keeps one process-wide map from path prefix to loader and builds scene objects through it. A
// load first checks the path, then scans the whole map for the longest prefix that fits, and hands
// path and parent to that loader. Loaders must be registered before a path of theirs is loaded.
std::map<std::string, ObjectLoader>& Loaders() {
    static std::map<std::string, ObjectLoader> loaders;
    return loaders;
}

const ObjectLoader* Match(std::string_view path) {
    const ObjectLoader* best = nullptr;
    size_t bestLength = 0;
    for (auto& [prefix, loader] : Loaders()) {
        if (path.substr(0, prefix.size()) != prefix) continue;
        // The test on best lets an empty prefix win when nothing else has matched, since its
        // length 0 is not above the starting 0.
        if (!best || prefix.size() > bestLength) {
            best = &loader;
            bestLength = prefix.size();
        }
    }
    return best;
}
}  // namespace

void RegisterObjectLoader(std::string pathPrefix, ObjectLoader loader) {
    // Registering a prefix a second time replaces its earlier loader.
    Loaders()[std::move(pathPrefix)] = std::move(loader);
}
void UnregisterObjectLoader(const std::string& pathPrefix) { Loaders().erase(pathPrefix); }
bool HasObjectLoader(std::string_view path) { return Match(path) != nullptr; }

GameObject* LoadObject(Engine& engine, std::string_view path, GameObject* parent) {
    std::string why;
    // The check comes before the match, so a loader is not called with a path that climbs out of
    // its folder.
    if (!IsSafeRelativePath(path, &why)) {
        Log::Error(Str("object \"", path, "\": ", why));
        return nullptr;
    }
    const ObjectLoader* loader = Match(path);
    if (!loader) {
        Log::Error(Str("object \"", path, "\": no loader is registered for this path"));
        return nullptr;
    }
    return (*loader)(engine, std::string(path), parent);
}

}  // namespace eng::Resources
