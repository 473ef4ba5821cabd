// The picture list's rules: which cells it lays out and how they are tagged, the country
// lookup's decisions, and the preview raster of a picture without a thumbnail.
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "colouring/rules/CountryAnswer.h"
#include "colouring/rules/ListLayout.h"
#include "colouring/rules/PicturePreview.h"

namespace colouring {
namespace {

std::vector<int> Order(int n) {
    std::vector<int> v(n);
    std::iota(v.begin(), v.end(), 1);
    return v;
}

TEST(ListRules, TagsFollowPositionAndUnlocks) {
    struct Row {
        int position;
        bool unlocked;
        const char* tag;
    } rows[] = {{0, false, "Unlock"}, {1, false, "Unlock"}, {2, false, "Like"},  {3, false, "Share"},
                {4, false, "Unlock"}, {6, false, "Lock"},   {7, false, "Lock"},  {10, false, "Lock"},
                {6, true, "Unlock"},  {2, true, "Unlock"},  {-1, false, "Lock"}, {101, false, "Unlock"}};
    for (const Row& r : rows) EXPECT_EQ(PictureTag(r.position, r.unlocked), r.tag) << r.position;
}

TEST(ListRules, LayoutPlacesEveryPictureOnceWithGameAndCrossPromotionCells) {
    // adsCells with the defaults: ((102 + 102 / 8 + 1) / 8) + 1 = 15.
    const ListLayoutOptions o{.gameSlot = 5, .adsOffset = 8, .adsCells = 15};
    const auto cells = LayoutCells(
        Order(102), [](int n) { return n == 7; }, o);
    std::set<int> pictures;
    int ads = 0, games = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        const CellPlan& c = cells[i];
        if (c.kind == CellKind::Picture) {
            EXPECT_TRUE(pictures.insert(c.number).second);
            EXPECT_EQ(c.tag, PictureTag(c.position, c.number == 7));
        } else if (c.kind == CellKind::Ads) {
            EXPECT_EQ((i + 1) % 8, 0u);
            EXPECT_EQ(c.number, ads++);
        } else {
            EXPECT_EQ(i, 5u);
            ++games;
        }
    }
    EXPECT_EQ(pictures.size(), 102u);
    // 102 pictures and the game cell fill 117 slots: the fifteenth advert's slot (120) would
    // follow the last picture, so the list ends with a picture instead.
    EXPECT_EQ(ads, 14);
    EXPECT_EQ(cells.back().kind, CellKind::Picture);
    EXPECT_EQ(games, 1);
    EXPECT_EQ(cells[7].kind, CellKind::Ads);
    EXPECT_EQ(cells[6].number, 6);  // the game cell moved picture 6 one slot on
}

TEST(ListRules, ShortOrderStillGetsItsGameCellAndNoAdsWithoutProvider) {
    const auto cells = LayoutCells(Order(2), nullptr, {.gameSlot = 5, .adsOffset = 8, .adsCells = 0});
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[2].kind, CellKind::Game);
    EXPECT_TRUE(LayoutCells({}, nullptr, {.gameSlot = -1}).empty());
}

TEST(CountryRules, DecisionsByAnswer) {
    const std::vector<std::string> codes = {"US", "GB"};
    struct Row {
        bool failed;
        const char* body;
        CountryStep step;
        const char* country;
    } rows[] = {
        {false, R"({"status":"success","countryCode":"US"})", CountryStep::Store, "US"},
        {false, R"({"status":"success","countryCode":"ZZ"})", CountryStep::Store, "Default"},
        {false, R"({"status":"success"})", CountryStep::Store, "Default"},
        {false, R"({"status":"fail","message":"quota"})", CountryStep::Retry, ""},
        {false, R"({"status":"private range"})", CountryStep::End, ""},
        {false, R"({})", CountryStep::End, ""},
        {false, "not json", CountryStep::Default, "Default"},
        {false, "[1,2]", CountryStep::Default, "Default"},
        {true, R"({"status":"success","countryCode":"US"})", CountryStep::Default, "Default"},
    };
    for (const Row& r : rows) {
        const CountryDecision d = DecideCountry(r.failed, r.body, codes);
        EXPECT_EQ(d.step, r.step) << r.body;
        EXPECT_EQ(d.country, r.country) << r.body;
    }
}

TEST(CountryRules, RootKeepsNumbersAsText) {
    const auto r = ParseRoot(R"({"status":"success","lat":51.5,"lon":-0.12,"city":"London","isp":null})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->lat, "51.5");
    EXPECT_EQ(r->lon, "-0.12");
    EXPECT_EQ(r->city, "London");
    EXPECT_EQ(r->isp, "");
}

TEST(PreviewRules, ColourableRegionsAreWhiteAndOutlinesKeepTheirColour) {
    // Two squares side by side: layer 0 is a region (red in the template), layer 1 a black outline.
    PictureTemplate t;
    auto square = [](float x, Rgba32 c) {
        Shape s;
        s.vertices = {{x, 0}, {x + 1, 0}, {x + 1, 1}, {x, 1}};
        s.indices = {0, 1, 2, 0, 2, 3};
        s.fill.color = c;
        return s;
    };
    t.drawing.layers = {{"region", {square(0, {255, 0, 0, 255})}}, {"outline", {square(1, Rgba32::Black())}}};
    t.drawing.bounds = {0, 0, 2, 1};
    t.groups = {{"0", {{255, 0, 0, 255}, {0}}, {}}};
    const int n = 40;
    const auto px = RasterisePreview(t, n);
    ASSERT_EQ(px.size(), static_cast<size_t>(n * n * 4));
    auto at = [&](int x, int y) { return &px[(static_cast<size_t>(y) * n + x) * 4]; };
    EXPECT_EQ(at(10, 20)[0], 255);  // left square: white, not the template's red
    EXPECT_EQ(at(10, 20)[1], 255);
    EXPECT_EQ(at(30, 20)[0], 0);   // right square: the outline's black
    EXPECT_EQ(at(20, 2)[1], 255);  // margin above the drawing: paper
}

}  // namespace
}  // namespace colouring
