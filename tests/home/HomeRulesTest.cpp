// The menu's grid, locks and new-game marks, the link choice, and the colour marks' symbols.
#include <gtest/gtest.h>

#include <set>

#include "home/rules/Links.h"
#include "home/rules/MenuRules.h"
#include "screwsort/rules/ColourMarks.h"

namespace {

// Checks the hub's rules as plain function calls, with no game or scene running. The menu tests
// cover how a game count becomes a grid, when a cell is locked and when it carries the new mark.
// The link test walks the choices between web pages and installed apps, and the last test ties the
// colours to their symbols. Stored flags are passed in as plain integers, so a test picks them
// freely.
TEST(HomeRules_Menu, RowsOfTwoWithTheEmptyPlacesHidden) {
    struct Case {
        // The rows follow games / 2 + 1, so an even count gets a further row with both places
        // hidden: 2 games make 2 rows and 4 cells, of which 2 are used.
        int games, rows, used;
    } cases[] = {{0, 1, 0}, {1, 1, 1}, {2, 2, 2}, {3, 2, 3}, {4, 3, 4}, {5, 3, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(home::TotalRows(c.games), c.rows) << c.games;
        const auto cells = home::MenuCells(c.games);
        ASSERT_EQ(static_cast<int>(cells.size()), 2 * c.rows) << c.games;
        int used = 0;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_EQ(cells[i].number, static_cast<int>(i));
            EXPECT_EQ(cells[i].row, static_cast<int>(i) / 2);
            EXPECT_EQ(cells[i].column, static_cast<int>(i) % 2);
            EXPECT_EQ(cells[i].used, static_cast<int>(i) < c.games);
            used += cells[i].used;
        }
        EXPECT_EQ(used, c.used);
    }
}

TEST(HomeRules_Menu, OnlyThePopItCellLocksAndOnlyAStoredOneOpensIt) {
    EXPECT_TRUE(home::CellLocked(1, 0));
    EXPECT_TRUE(home::CellLocked(1, 2));  // stored flags count only when exactly 1
    EXPECT_FALSE(home::CellLocked(1, 1));
    EXPECT_FALSE(home::CellLocked(0, 0));
    EXPECT_FALSE(home::CellLocked(2, 0));
    EXPECT_FALSE(home::UnlocksOnOpen(1));
    // Two completed pictures are the threshold, and larger counts keep satisfying it.
    EXPECT_TRUE(home::UnlocksOnOpen(2));
    EXPECT_TRUE(home::UnlocksOnOpen(7));
    EXPECT_EQ(home::MiniGameKey(1), "MiniGame1");
    EXPECT_EQ(home::IsMiniGameOpenKey(2), "IsMiniGameOpen2");
}

TEST(HomeRules_Menu, NewMarkUntilTheGameWasStartedFromTheMenu) {
    EXPECT_TRUE(home::ShowsNewMark(1, home::kNewMiniGames, 0));
    EXPECT_FALSE(home::ShowsNewMark(1, home::kNewMiniGames, 1));
    // Cells 0 and 2 show no mark even with a stored 0, so the flag matters only for a cell listed
    // as new.
    EXPECT_FALSE(home::ShowsNewMark(0, home::kNewMiniGames, 0));
    EXPECT_FALSE(home::ShowsNewMark(2, home::kNewMiniGames, 0));
}

TEST(HomeRules_Links, RateByStoreAndInstalledStoreAppLikeByInstalledSocialApp) {
    const home::LinkTemplates t;
    struct Case {
        bool amazon, storeApp;
        std::string expect;
    } cases[] = {{false, false, t.playRateUsLinkHttp + t.packageId},
                 {false, true, t.playRateUsLinkHttp + t.packageId},
                 {true, false, t.amazonRateUsLinkHttp + t.packageId},
                 {true, true, t.amazonRateUsLink + t.packageId}};
    // An installed store app changes the link only in the Amazon build; the other build gives the
    // same web page either way.
    for (const Case& c : cases) EXPECT_EQ(home::RateUsLink(t, c.amazon, c.storeApp), c.expect);
    EXPECT_EQ(home::LikeUsLink(t, true), t.fb);
    EXPECT_EQ(home::LikeUsLink(t, false), t.facebook);
    EXPECT_TRUE(home::HasPackage({"org.x", "com.facebook.katana"}, "com.facebook.katana"));
    // One name here extends the wanted package and the other is a prefix of it, so a match must
    // cover the whole name.
    EXPECT_FALSE(home::HasPackage({"com.facebook.katana.lite", "com.facebook"}, "com.facebook.katana"));
    EXPECT_FALSE(home::HasPackage({}, "com.amazon.venezia"));
}

TEST(HomeRules_ColourMarks, NoTwoColoursShareASymbol) {
    std::set<screwsort::MarkSymbol> seen;
    std::set<std::string_view> names;
    for (int c = 0; c < screwsort::kColorNameCount; ++c) {
        const auto symbol = screwsort::ColourMark(static_cast<screwsort::ColorName>(c));
        EXPECT_TRUE(seen.insert(symbol).second)
            << "colour " << c << " repeats " << screwsort::ToString(symbol);
        // The printed names are collected apart from the symbols, because two different symbols
        // could still print the same text.
        names.insert(screwsort::ToString(symbol));
    }
    EXPECT_EQ(static_cast<int>(names.size()), screwsort::kColorNameCount);
    EXPECT_LE(screwsort::kColorNameCount, screwsort::kMarkSymbolCount);
}

}  // namespace
