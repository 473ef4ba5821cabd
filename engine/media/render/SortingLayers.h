// Named sorting layers in draw order; the game's layers come first and more can be added.
#pragma once
#include <string>
#include <vector>

namespace eng {

class SortingLayers {
public:
    // Draw order position of a layer; unknown names log a warning once and sort as "Default".
    static int IndexOf(const std::string& name);
    static bool Exists(const std::string& name);
    // Adds a layer drawn after all others (or right after `after`); existing names are left in place.
    static void Add(const std::string& name, const std::string& after = "");
    static std::vector<std::string> Names();
    // Bumped on every change so cached indices can be refreshed.
    static int version();
};

}  // namespace eng
