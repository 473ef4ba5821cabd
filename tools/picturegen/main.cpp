// picturegen: draws the picture book and prepares it. Run by hand to refresh the committed files:
//   picturegen <repo>/assets
// writes Pictures/N.svg (the drawings), Prefabs/N.json (their templates) and the "Default"
// picture order LocalizationData/TorvixPuzzlesDefault.json (categories interleaved).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>

#include "Pictures.h"
#include "Preparation.h"
#include "colouring/rules/PictureOrder.h"
#include "colouring/rules/TemplateFormat.h"

namespace fs = std::filesystem;

// Draws the pictures, writes each one as SVG, prepares its template and then builds the order file
// from the numbers collected per category. A picture whose preparation fails keeps its SVG but
// gets no template and enters no list, while the loop goes on to the next. The order file is still
// written after such failures, and the exit code is then 1; a wrong argument count gives 2 before
// anything is created.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: picturegen ASSETS_DIR\n";
        return 2;
    }
    const fs::path root = argv[1];
    fs::create_directories(root / "Pictures");
    fs::create_directories(root / "Prefabs");
    fs::create_directories(root / "LocalizationData");
    const auto pictures = picturegen::AllPictures();
    std::map<std::string, std::vector<int>> byCategory;
    std::vector<std::string> categoryOrder;
    int failed = 0;
    for (const auto& p : pictures) {
        std::ofstream(root / "Pictures" / (std::to_string(p.number) + ".svg"), std::ios::binary) << p.svg;
        std::string error;
        colourprep::PrepareOptions o;
        auto t = colourprep::PrepareSvg(p.svg, o, &error);
        if (!t) {
            std::cerr << p.number << " (" << p.title << "): " << error << "\n";
            ++failed;
            continue;
        }
        std::ofstream(root / "Prefabs" / (std::to_string(p.number) + ".json"), std::ios::binary)
            << colouring::WriteTemplate(*t);
        std::cout << p.number << "\t" << p.category << "\t" << p.title << "\t" << t->textParentName
                  << " regions\t" << t->colors.size() << " colours\n";
        // The test must come before the next line, whose operator[] creates the key. The separate
        // vector keeps categories in first-seen order, where the map would sort them by name.
        if (!byCategory.count(p.category)) categoryOrder.push_back(p.category);
        byCategory[p.category].push_back(p.number);
    }
    colouring::ImageLists order;
    order.countryName = "Default";
    colouring::BaseImageList all;
    all.categoryName = "All";
    // Round i takes the i-th picture of each category that still has one, so lists {1, 2, 3} and
    // {7} give 1, 7, 2, 3. The first round that adds nothing ends the loop.
    for (size_t i = 0;; ++i) {
        bool any = false;
        for (const auto& c : categoryOrder)
            if (i < byCategory[c].size()) {
                all.imagesList.push_back(byCategory[c][i]);
                any = true;
            }
        if (!any) break;
    }
    order.categories.push_back(all);
    for (const auto& c : categoryOrder) order.categories.push_back({c, byCategory[c], {}});
    std::ofstream(root / "LocalizationData" / "TorvixPuzzlesDefault.json", std::ios::binary)
        << colouring::WriteImageLists(order) << "\n";
    return failed ? 1 : 0;
}
