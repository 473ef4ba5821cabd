// The first level's cheers, heard and seen as a player taps: praise on the first and third
// taps only, nothing on other levels, silence with the sound switch off.
#include <gtest/gtest.h>

#include <algorithm>

#include "TestLevels.h"
#include "TorvixScene.h"

using namespace torvixtest;
using namespace screwsort;
using namespace screwsort::testing;

namespace {

// Four taps of these six screws leave two on the board, so the level cannot be completed while the
// cheers are being checked.
LevelTemplate SixLooseScrews() {
    return LooseLevel({S(0, ColorName::Red), S(0, ColorName::Red), S(0, ColorName::Red), S(0, ColorName::Red),
                       S(0, ColorName::Red), S(0, ColorName::Red)},
                      {Box(ColorName::Red, Plain(3)), Box(ColorName::Red, Plain(3))}, 5);
}

// The praise at one moment: amazing and wow are the voices, the two Word fields the texts on
// screen. They are kept apart because the sound switch silences the voices but not the words.
struct Heard {
    bool amazing, wow, amazingWord, wowWord;
};

// The values are returned in the order of Heard's fields, so the two must change together. It
// reads below Level1Screw and is therefore of use on the first level only.
Heard Listen(GameHarness& g) {
    const json a = Fields(g, "Level1Screw/amazing", "AudioSource");
    const json w = Fields(g, "Level1Screw/wow", "AudioSource");
    return {a["isPlaying"].get<bool>(), w["isPlaying"].get<bool>(),
            Fields(g, "Level1Screw/amazingParticle", "ParticleText")["showing"].get<bool>(),
            Fields(g, "Level1Screw/wowParticle", "ParticleText")["showing"].get<bool>()};
}

}  // namespace

TEST(Torvix_Cheers, FirstAndThirdTapsOfTheFirstLevelArePraised) {
    StreamingFolder folder({SixLooseScrews()});
    GameHarness game("Torvix");
    game.Ok("wait 1");
    ASSERT_FALSE(Node(game, "Level1Screw").is_null());
    EXPECT_EQ(Fields(game, "Level1Screw/amazing", "AudioSource")["clip"], "praise_amazing");
    EXPECT_EQ(Fields(game, "Level1Screw/wow", "AudioSource")["clip"], "praise_wow");
    // Tap n expects: amazing, wow.
    const bool expectAmazing[] = {true, false, false, false};
    // Indexed from 0: entry 2 is the third tap.
    const bool expectWow[] = {false, false, true, false};
    for (int tap = 0; tap < 4; ++tap) {
        SCOPED_TRACE(::testing::Message() << "tap " << tap + 1);
        const Heard before = Listen(game);
        // A voice or word left over from the previous tap would otherwise be taken for this tap's
        // praise.
        ASSERT_FALSE(before.amazing || before.wow || before.amazingWord || before.wowWord);
        // Looked up again for each tap, because the screw taken last is no longer on the board.
        std::vector<ScrewView> free = OnBoard(game, "Red");
        ASSERT_FALSE(free.empty());
        Tap(game, free.front());
        game.Ok("frames 3");
        const Heard now = Listen(game);
        EXPECT_EQ(now.amazing, expectAmazing[tap]);
        EXPECT_EQ(now.amazingWord, expectAmazing[tap]);
        EXPECT_EQ(now.wow, expectWow[tap]);
        EXPECT_EQ(now.wowWord, expectWow[tap]);
        game.Ok("wait 1.5");  // word and voice end before the next tap
    }
    // Taps without praise are counted as well: four taps, two cheers.
    EXPECT_EQ(Fields(game, "Level1Screw", "Level1Screw")["screwTapCount"], 4);
}

TEST(Torvix_Cheers, CoveredTapsAreNotCountedAndSoundOffKeepsTheWordsOnly) {
    StreamingFolder folder({CoveredLevel()});
    GameHarness game("Torvix");
    game.Ok("pref set isSoundOn int 0");
    // The game already started in this scene, so it is loaded again to come up with the sound off.
    game.Ok("scene Torvix");
    game.Ok("wait 1");
    std::vector<ScrewView> red = OnBoard(game, "Red");
    ASSERT_EQ(red.size(), 4u);
    std::sort(red.begin(), red.end(), [](const ScrewView& a, const ScrewView& b) { return a.x < b.x; });
    Tap(game, red.front());  // under plate B: refused, not a tap on a free screw
    game.Ok("frames 3");
    EXPECT_EQ(Fields(game, "Level1Screw", "Level1Screw")["screwTapCount"], 0);
    EXPECT_FALSE(Listen(game).amazingWord);
    Tap(game, red.back());
    game.Ok("frames 3");
    const Heard h = Listen(game);
    // The refused tap did not use up the first praise: this is the first tap counted, and it
    // brings the word.
    EXPECT_TRUE(h.amazingWord);
    // The voice is not playing at all, unlike the background music, which runs on muted when its
    // switch is off.
    EXPECT_FALSE(h.amazing);
}

TEST(Torvix_Cheers, LaterLevelsHaveNoCheers) {
    // currLevel counts from 0, so this is the level shown as 2.
    auto game = StartAt(1);
    game->Ok("wait 0.2");
    EXPECT_TRUE(Node(*game, "Level1Screw").is_null());
}
