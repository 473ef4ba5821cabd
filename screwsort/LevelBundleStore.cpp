// Bundle path resolution and the list of loaded bundles.
#include "screwsort/LevelBundleStore.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/media/resources/Resources.h"

#ifndef SCREWSORT_DEFAULT_STREAMING
// Keeps the opened level bundle in a process-wide list and finds the file it comes from.
// ReleaseAllAndOpen empties the list, resolves the path and stores the new bundle only on success,
// so afterwards the list holds one bundle or none.
#define SCREWSORT_DEFAULT_STREAMING "assets/streaming"
#endif

namespace screwsort {

namespace {
std::vector<std::shared_ptr<const LevelBundle>>& Loaded() {
    static std::vector<std::shared_ptr<const LevelBundle>> bundles;
    return bundles;
}
}  // namespace

std::string LevelBundleStore::BundlePath() {
    namespace fs = std::filesystem;
    const std::string file(kLevelBundleFileName);
    std::error_code ec;
    const std::string streaming = eng::Resources::streamingAssetsPath();
    // The error_code overload reports a failed check as false instead of throwing, so the fallback
    // path is taken.
    if (!streaming.empty() && fs::is_directory(streaming, ec)) return (fs::path(streaming) / file).string();
    return (fs::path(SCREWSORT_DEFAULT_STREAMING) / file).string();
}

BundleOpen LevelBundleStore::ReleaseAllAndOpen() {
    // Clearing drops only the list's share; a bundle also held elsewhere lives on.
    Loaded().clear();
    const std::string path = BundlePath();
    BundleOpen open = LevelBundle::OpenFile(path);
    if (open.ok()) Loaded().push_back(open.bundle);
    return open;
}

int LevelBundleStore::loadedCount() { return static_cast<int>(Loaded().size()); }

}  // namespace screwsort
