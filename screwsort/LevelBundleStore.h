// Opening the level bundle "torvixlevels" from the streaming-assets folder, and releasing the
// bundles opened before (levels already created from them stay).
#pragma once

#include <string>

#include "screwsort/rules/LevelBundle.h"

namespace screwsort {

class LevelBundleStore {
public:
    // The bundle's path: in the engine's streaming-assets folder when that folder exists, else
    // in the build's copy of the shipped assets.
    static std::string BundlePath();
    // Releases every bundle still loaded, then opens the file anew; `error` says why it failed.
    static BundleOpen ReleaseAllAndOpen();
    static int loadedCount();
};

}  // namespace screwsort
