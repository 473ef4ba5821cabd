// The sorting layer registry.
#include "engine/media/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

namespace eng {
namespace {
// Keeps the layer names in one process-wide list whose order is the draw order, so a layer's index
// is its sort position. An insertion shifts the layers behind it and bumps the version, which
// tells holders of cached indices to look them up again.
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers{"Background", "Default", "Plates",     "Screws",
                                           "Boxes",      "UIWorld", "Foreground", "Effects"};
    return layers;
}
int g_version = 0;
}  // namespace

int SortingLayers::IndexOf(const std::string& name) {
    auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it != l.end()) return int(it - l.begin());
    static std::set<std::string> warned;
    if (warned.insert(name).second)
        Log::Warning(Str("unknown sorting layer \"", name, "\"; drawing it as \"Default\""));
    return int(std::find(l.begin(), l.end(), "Default") - l.begin());
}

bool SortingLayers::Exists(const std::string& name) {
    auto& l = Layers();
    return std::find(l.begin(), l.end(), name) != l.end();
}

void SortingLayers::Add(const std::string& name, const std::string& after) {
    if (name.empty() || Exists(name)) return;
    auto& l = Layers();
    // An unknown `after` also yields end(), so the layer goes last. A found one is stepped past
    // because insert places before the iterator: after "Default" at 1, the new layer gets 2.
    auto it = after.empty() ? l.end() : std::find(l.begin(), l.end(), after);
    if (it != l.end()) ++it;
    l.insert(it, name);
    ++g_version;
}

std::vector<std::string> SortingLayers::Names() { return Layers(); }
int SortingLayers::version() { return g_version; }

}  // namespace eng
