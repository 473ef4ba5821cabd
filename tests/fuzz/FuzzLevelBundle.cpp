// Fuzz target: the screw puzzle's level bundle, as read from the streaming assets.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "screwsort/rules/LevelBundle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const screwsort::BundleOpen open = screwsort::LevelBundle::FromText(text);
    if (!open.ok()) return 0;
    for (const std::string& name : open.bundle->Names()) {
        const screwsort::TemplateLoad load = open.bundle->Load(name);
        // A template either loads or says why; never both, never neither.
        if (load.ok() == !load.error.empty()) __builtin_trap();
    }
    return 0;
}
