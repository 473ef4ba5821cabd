// The generator: convex splitting, and the committed bundle being exactly its output.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Generator.h"
#include "Shapes.h"
#include "screwsort/rules/LevelValidation.h"

using namespace levelgen;

// Checks the generator in three steps: the convex splitter alone, finished shapes against the
// plate validator, and the full bundle text against the committed file.
TEST(ScrewContent_Generator, ConvexSplitKeepsPiecesWithinEightPoints) {
    // Eight segments already fit the limit, nine is the smallest disc that needs a cut, and the
    // larger ones need several.
    for (int segments : {8, 9, 24, 40}) {
        SCOPED_TRACE(segments);
        const Shape disc = Disc(1.0, segments, {});
        std::vector<Polygon> pieces;
        SplitConvex(disc.outline, 8, pieces);
        double area = 0;
        for (const Polygon& p : pieces) {
            EXPECT_LE(p.size(), 8u);
            EXPECT_TRUE(screwsort::geom::IsConvexCcw(p));
            area += screwsort::geom::SignedArea(p);
        }
        // A lost piece would make the sum too small and overlapping pieces would make it too
        // large.
        EXPECT_NEAR(area, screwsort::geom::SignedArea(disc.outline), 1e-9);
    }
}

TEST(ScrewContent_Generator, ShapesMakeValidPlates) {
    const Shape shapes[] = {Ell(2.2, 2.0, 0.72, 0.3), Plus(1.9, 0.72, 0.3), Hexagon(1.2, 0.2, {}),
                            Triangle(1.5, 0.3, {}), MirroredX(Rotated(Capsule(3.0, 0.72, 2), 30))};
    for (const Shape& s : shapes) {
        const Finished f = Finish(s);
        screwsort::PlateDef plate;
        plate.name = "p";
        plate.outline = f.outline;
        plate.pieces = f.pieces;
        const std::vector<std::string> errors = screwsort::ValidatePlateShape(plate);
        // The streamed message is evaluated only on failure, so front() is not called on an empty
        // list.
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

TEST(ScrewContent_Generator, CommittedBundleIsTheGeneratorsOutput) {
    std::vector<std::string> errors;
    const std::string generated = GenerateBundleText(errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    // Binary mode keeps line endings untranslated, as the comparison is byte for byte.
    std::ifstream in(SCREWSORT_BUNDLE_PATH, std::ios::binary);
    ASSERT_TRUE(in) << SCREWSORT_BUNDLE_PATH;
    std::ostringstream committed;
    committed << in.rdbuf();
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing both whole bundles.
    EXPECT_TRUE(committed.str() == generated)
        << "assets/streaming/torvixlevels is stale: build the levelgen_bundle target and commit the file";
}
