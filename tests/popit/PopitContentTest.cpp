// The shipped pop-it content: the committed files under "assets/Bubblix Set" are exactly what
// tools/popitgen makes, and every toy template is sound (bubbles inside the outline, no overlaps,
// every group with bubbles and a colour), readable, and of its own shape.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "PngRgba.h"
#include "PopitContent.h"
#include "popit/rules/ToyTemplate.h"

namespace {

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::filesystem::path kFolder = POPIT_CONTENT_DIR;

}  // namespace

TEST(PopitContent, CommittedFilesMatchTheGenerator) {
    std::set<std::string> made;
    for (const popitgen::ContentFile& f : popitgen::AllContent()) {
        made.insert(f.path);
        const auto file = ReadFile(kFolder / f.path);
        ASSERT_FALSE(file.empty()) << "missing " << f.path << ": run popitgen on the folder";
        EXPECT_TRUE(file == f.bytes) << f.path << " differs from the generator: run popitgen on the folder";
    }
    EXPECT_EQ(made.size(), 36u * 2 + 20 + 20 * 2);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kFolder)) {
        if (!entry.is_regular_file()) continue;
        EXPECT_TRUE(made.count(std::filesystem::relative(entry.path(), kFolder).generic_string()))
            << entry.path() << " is not made by the generator";
    }
}

TEST(PopitContent, EveryTemplateIsASoundToyOfItsOwnShape) {
    std::set<std::string> names;
    std::set<std::vector<std::uint8_t>> outlines;
    for (int n = 0; n < popit::rules::kTotalToys; ++n) {
        const auto text = ReadFile(kFolder / ("Prefabs/" + std::to_string(n) + ".json"));
        std::string error;
        auto toy = popit::rules::ReadToyTemplate(
            nlohmann::json::parse(text.begin(), text.end(), nullptr, false), &error);
        ASSERT_TRUE(toy) << n << ": " << error;
        EXPECT_EQ(popit::rules::ToyProblem(*toy), "") << n;
        EXPECT_EQ(toy->number, n);
        EXPECT_GE(toy->bubbles.size(), 12u) << toy->name << ": enough to press";
        EXPECT_LE(toy->groups(), 6) << toy->name;
        EXPECT_TRUE(toy->angle == "x" || toy->angle == "z") << toy->name;
        names.insert(toy->name);
        std::vector<std::uint8_t> outline;
        for (const auto& p : toy->outline()) outline.push_back(std::uint8_t(std::lround(p[0] * 50 + 100)));
        outlines.insert(outline);
        // The menu picture is a toy on a clear ground: opaque in the middle, clear in a corner.
        const auto png = pinpics::DecodePng(ReadFile(kFolder / ("Images/" + std::to_string(n) + ".png")));
        ASSERT_GT(png.width, 0) << n;
        EXPECT_EQ(png.rgba[3], 0) << n;
        EXPECT_EQ(png.rgba[size_t(((png.height / 2) * png.width + png.width / 2) * 4 + 3)], 255) << n;
    }
    EXPECT_EQ(names.size(), 36u) << "36 different toys";
    EXPECT_EQ(outlines.size(), 36u) << "36 different outlines";
}
