// The picture order resource: categories of picture numbers; category 0's list gives each picture
// its list position. Positions whose remainder by 4 is 2 or 3 (and -1, not listed) count as locked.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace colouring {

struct BaseImageList {
    std::string categoryName;
    std::vector<int> imagesList;
    std::vector<int> voxelsList;
};

struct ImageLists {
    std::string countryName;
    std::vector<BaseImageList> categories;
};

std::optional<ImageLists> ParseImageLists(const std::string& json, std::string* error = nullptr);
std::string WriteImageLists(const ImageLists& lists);
// The position of `picture` in category 0, or -1.
int ListPosition(const ImageLists& lists, int picture);
bool IsLockedPosition(int position);

}  // namespace colouring
