// The shipped picture book: every drawing prepares into exactly the committed template, every
// template reads back, holds 20 to 600 regions, and every colouring region has a label in some
// group (so every picture can be finished); the "Default" order lists every picture once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "Preparation.h"
#include "colouring/rules/ColorComparison.h"
#include "colouring/rules/PictureOrder.h"
#include "colouring/rules/TemplateFormat.h"

namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

const fs::path kAssets = COLOURING_ASSETS_DIR;
constexpr int kTotalImages = 102;  // the picture list's totalImages

}  // namespace

TEST(ColouringContent, EveryPicturePreparesToItsTemplateAndCanBeFinished) {
    colouring::ColorComparison cc;
    int pictures = 0;
    for (int n = 1; n <= kTotalImages; ++n) {
        SCOPED_TRACE("picture " + std::to_string(n));
        const fs::path svg = kAssets / "Pictures" / (std::to_string(n) + ".svg");
        const fs::path json = kAssets / "Prefabs" / (std::to_string(n) + ".json");
        ASSERT_TRUE(fs::exists(svg));
        ASSERT_TRUE(fs::exists(json));
        std::string error;
        auto prepared = colourprep::PrepareSvg(Slurp(svg), {}, &error);
        ASSERT_TRUE(prepared) << error;
        const std::string committed = Slurp(json);
        EXPECT_EQ(colouring::WriteTemplate(*prepared), committed)
            << "run picturegen to refresh the templates";
        auto t = colouring::ReadTemplate(committed, &error);
        ASSERT_TRUE(t) << error;
        size_t labels = 0;
        std::set<int> labelled;
        for (const auto& g : t->groups) {
            EXPECT_EQ(g.labels.size(), g.info.layerIndexs.size());
            labels += g.labels.size();
            labelled.insert(g.info.layerIndexs.begin(), g.info.layerIndexs.end());
        }
        EXPECT_EQ(t->textParentName, std::to_string(labels));
        // Big enough to tap at the starting zoom (80 px per unit): with the 0.2-unit tap tolerance
        // around it, even the thinnest region offers a band of about 45 px.
        for (int r : labelled) {
            const auto& b = t->drawing.layers[size_t(r)].shapes[0].bounds;
            EXPECT_GE(std::min(b.width, b.height), 0.15f) << "layer " << r;
        }
        EXPECT_GE(labels, 20u);
        EXPECT_LE(labels, 600u);
        for (size_t i = 0; i < t->drawing.layers.size(); ++i) {
            const auto c = t->drawing.layers[i].shapes[0].fill.color;
            const bool outlineOrPaper = cc.CompareTo(c, colouring::Rgba32::Black()) < 2 ||
                                        cc.CompareTo(c, colouring::Rgba32::White()) < 2;
            EXPECT_EQ(labelled.count(int(i)) == 1, !outlineOrPaper) << "layer " << i;
        }
        ++pictures;
    }
    EXPECT_EQ(pictures, kTotalImages);
    EXPECT_FALSE(fs::exists(kAssets / "Prefabs" / (std::to_string(kTotalImages + 1) + ".json")));
}

TEST(ColouringContent, DefaultOrderListsEveryPictureOnce) {
    auto order =
        colouring::ParseImageLists(Slurp(kAssets / "LocalizationData" / "TorvixPuzzlesDefault.json"));
    ASSERT_TRUE(order);
    EXPECT_EQ(order->countryName, "Default");
    ASSERT_FALSE(order->categories.empty());
    const auto& all = order->categories[0].imagesList;
    EXPECT_EQ(all.size(), size_t(kTotalImages));
    EXPECT_EQ(std::set<int>(all.begin(), all.end()).size(), all.size());
    for (int n : all) EXPECT_TRUE(fs::exists(kAssets / "Prefabs" / (std::to_string(n) + ".json"))) << n;
}
