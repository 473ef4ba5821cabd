// The backdrop covers the whole game area whatever its shape: the camera keeps the height, so
// the area above an advert banner (or a tablet's) is wider than a phone's 7.5 units, and a
// backdrop cut at that width would leave a strip of the clear colour down each side.
#include <gtest/gtest.h>

#include <cstdlib>

#include "TorvixScene.h"
#include "tests/support/ScreenshotReading.h"

using namespace torvixtest;

TEST(Torvix_Backdrop, ReachesBothSidesOfTheGameAreaAboveTheBanner) {
    platform::Services s = platform::MakeTestServices();
    s.prefs->SetInt("AgeConsent", 1);  // the banner shows at once
    GameHarness game("Torvix", 1, std::move(s));
    game.Ok("pref set currLevel int 20");
    game.Ok("scene Torvix");
    game.Ok("wait 3");
    const testsupport::Picture shot = testsupport::Screenshot(game, "backdrop");
    ASSERT_GT(shot.w, 100);
    // Rows beside the board's tray, where only the backdrop reaches the screen's sides: the
    // outermost column shows the same gradient as one a little further in, short of the tray.
    const int in = shot.w / 25;
    int rows = 0;
    for (int y = shot.h * 45 / 100; y < shot.h * 70 / 100; y += 7) {
        for (int x : {1, shot.w - 2}) {
            const int inner = x < shot.w / 2 ? in : shot.w - 1 - in;
            for (int c = 0; c < 3; ++c)
                EXPECT_LE(std::abs(int(shot.at(x, y)[c]) - int(shot.at(inner, y)[c])), 3)
                    << "column " << x << " against " << inner << " row " << y << " channel " << c;
        }
        ++rows;
    }
    EXPECT_GT(rows, 10);
}
