// The picture book: about a hundred colouring pictures drawn as SVG by motif functions (flowers,
// mandalas, animals, houses, vehicles, food, sea life, seasonal scenes), each from a fixed seed.
#pragma once
#include <string>
#include <vector>

namespace picturegen {

struct PictureInfo {
    int number = 0;        // the picture number ("Prefabs/" + number)
    std::string category;  // for the order's category and the file's title
    std::string title;
    std::string svg;
};

std::vector<PictureInfo> AllPictures();

}  // namespace picturegen
