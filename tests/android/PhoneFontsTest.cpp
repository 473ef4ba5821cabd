// The default font comes from the folder the app ships its fonts in when it has one (a phone
// has no system fonts), and from the system otherwise.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/media/ui/TextRaster.h"

namespace fs = std::filesystem;

TEST(PhoneFonts, ShippedFolderFirstThenTheSystem) {
    const fs::path dir = fs::path(testing::TempDir()) / "phone-fonts";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string system = eng::DefaultFontPath();
    ASSERT_FALSE(system.empty()) << "the desktop has Comfortaa or DejaVu installed (scripts/setup.sh)";

    eng::SetDefaultFontFolder(dir.string());  // empty: falls back
    EXPECT_EQ(eng::DefaultFontPath(), system);
    fs::copy_file(system, dir / "DejaVuSans-Bold.ttf");
    eng::SetDefaultFontFolder(dir.string());  // set again once the fonts are there (after unpacking)
    EXPECT_EQ(eng::DefaultFontPath(), (dir / "DejaVuSans-Bold.ttf").string());
    eng::TextRasterDef def;
    def.pixelSize = 40;
    float w = 0, h = 0;
    EXPECT_TRUE(eng::MeasureText("Torvix", def, w, h));  // the shipped copy draws
    EXPECT_GT(w, 0);

    eng::SetDefaultFontFolder("");
    EXPECT_EQ(eng::DefaultFontPath(), system);
}
