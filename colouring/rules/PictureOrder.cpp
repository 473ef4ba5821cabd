/*
 * Converts picture lists to and from JSON and looks up a picture's place. ParseImageLists and
 * WriteImageLists use the same keys, so written text can be read back. ListPosition searches the
 * first category only, and its result, -1 included, can go straight into IsLockedPosition.
 */
#include "colouring/rules/PictureOrder.h"

#include <nlohmann/json.hpp>

namespace colouring {

std::optional<ImageLists> ParseImageLists(const std::string& text, std::string* error) {
    try {
        const auto j = nlohmann::json::parse(text);
        ImageLists out;
        out.countryName = j.value("countryName", "");
        // `at` throws when "categories" is absent, which the catch turns into nullopt. The keys
        // read with `value` fall back to empty when absent, but a wrong type still throws.
        for (const auto& c : j.at("categories")) {
            BaseImageList b;
            b.categoryName = c.value("categoryName", "");
            b.imagesList = c.value("imagesList", std::vector<int>{});
            b.voxelsList = c.value("voxelsList", std::vector<int>{});
            out.categories.push_back(std::move(b));
        }
        return out;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::string WriteImageLists(const ImageLists& lists) {
    nlohmann::json j;
    j["countryName"] = lists.countryName;
    // Set even when there are no categories; otherwise the key would be left out and
    // ParseImageLists would refuse the text.
    j["categories"] = nlohmann::json::array();
    for (const auto& c : lists.categories)
        j["categories"].push_back(
            {{"categoryName", c.categoryName}, {"imagesList", c.imagesList}, {"voxelsList", c.voxelsList}});
    return j.dump(1);
}

int ListPosition(const ImageLists& lists, int picture) {
    if (lists.categories.empty()) return -1;
    const auto& l = lists.categories[0].imagesList;
    // The first match wins if a picture is listed twice.
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i] == picture) return static_cast<int>(i);
    return -1;
}

bool IsLockedPosition(int position) {
    const int m = position % 4;  // -1 % 4 is -1 in C++; a missing picture counts as locked
    return m == 2 || m == 3 || position == -1;
}

}  // namespace colouring
