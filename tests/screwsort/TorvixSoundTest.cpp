// The puzzle's sounds as a player hears them: the music and sound switches, the shell's music
// giving way to the puzzle's, taps, the coin-arrival gate and the music track changes.
#include <gtest/gtest.h>

#include <algorithm>

#include "TestLevels.h"
#include "TorvixScene.h"
#include "frame/SoundManager.h"
#include "screwsort/ScrewSoundManager.h"

using namespace torvixtest;
using namespace screwsort;
using namespace screwsort::testing;

namespace {

// Returns a copy of the fields as the dump shows them at this moment, so the tests call it again
// after each step instead of keeping the result.
json Source(GameHarness& g, const std::string& name) {
    return Fields(g, "ScrewSoundManager/" + name, "AudioSource");
}

// The sources that follow the sound switch. The backgroundSource is left out because it follows
// the music switch and is checked apart.
const char* const kEffectSources[] = {"clickSource",     "completionSource",   "failSource",
                                      "wrongScrew",      "screwClick",         "boxComplete",
                                      "levelStartSound", "claimBtnClickSound", "onParticleAttractedSound"};

// The component itself rather than a dump of it, for reading time() directly. Null when the scene
// has no such object. The coin test looks it up anew after each scene load.
eng::AudioSource* LiveSource(GameHarness& g, const std::string& name) {
    eng::GameObject* go = g.engine().Find("ScrewSoundManager/" + name);
    return go ? go->GetComponent<eng::AudioSource>() : nullptr;
}

}  // namespace

TEST(Torvix_Sound, SwitchesMuteEffectsAndMusicIndependently) {
    struct Case {
        bool sound, music;
    };
    // The two mixed cases matter most: with sound off and music on, a switch wired to the wrong
    // sources would mute the music or leave the effects audible.
    for (const Case c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(::testing::Message() << "sound " << c.sound << " music " << c.music);
        GameHarness game("Torvix");
        // Both switches are stored before the scene loads, so the test covers the state a level
        // starts with, not a switch flipped during play.
        game.Ok(std::string("pref set isSoundOn int ") + (c.sound ? "1" : "0"));
        game.Ok(std::string("pref set isMusicOn int ") + (c.music ? "1" : "0"));
        game.Ok("scene Torvix");
        game.Ok("wait 0.2");
        for (const char* name : kEffectSources) {
            const json src = Source(game, name);
            ASSERT_FALSE(src.is_null()) << name;
            EXPECT_EQ(src["mute"], !c.sound) << name;
            // A source without a clip would pass the mute check and still never be heard.
            EXPECT_FALSE(src["clip"].get<std::string>().empty()) << name;
        }
        // The music runs either way; the music switch alone decides whether it is heard.
        const json music = Source(game, "backgroundSource");
        EXPECT_EQ(music["clip"], "music_game");
        EXPECT_EQ(music["isPlaying"], true);
        EXPECT_EQ(music["loop"], true);
        EXPECT_EQ(music["mute"], !c.music);
    }
}

TEST(Torvix_Sound, StartingThePuzzleStopsTheShellMusicEvenWithMusicOn) {
    for (const bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        GameHarness game("Torvix");
        game.Ok(std::string("pref set isMusicOn int ") + (musicOn ? "1" : "0"));
        // The menu music plays, as the home screen leaves it when the player opens the puzzle.
        ASSERT_TRUE(SoundsWrapper::SoundManager::instance);
        SoundsWrapper::SoundManager::instance->PlayBackGroundSound(true);
        // Without this check the false expected below could also mean that the shell's music had
        // never started.
        ASSERT_EQ(Fields(game, "Sound Manager", "SoundManager")["backgroundPlaying"], true);
        game.Ok("scene Torvix");
        game.Ok("wait 0.2");
        EXPECT_EQ(Fields(game, "Sound Manager", "SoundManager")["backgroundPlaying"], false);
        // Holds in the music-off pass too, since that switch mutes the puzzle's music and does not
        // stop it.
        EXPECT_EQ(Source(game, "backgroundSource")["isPlaying"], true);
    }
}

TEST(Torvix_Sound, FreeAndCoveredScrewTapsSoundDifferently) {
    // Declared before the game so that the bundle is in place when the game starts, and is removed
    // only after the game is destroyed.
    StreamingFolder folder({CoveredLevel()});
    GameHarness game("Torvix");
    game.Ok("wait 1.5");
    ASSERT_EQ(Source(game, "screwClick")["isPlaying"], false);
    // Plate A's left screw lies under plate B; its right one is free.
    std::vector<ScrewView> red = OnBoard(game, "Red");
    ASSERT_EQ(red.size(), 4u);
    // OnBoard lists screws by id. Ordered by screen x, the front is the covered screw and the back
    // the free one.
    std::sort(red.begin(), red.end(), [](const ScrewView& a, const ScrewView& b) { return a.x < b.x; });
    Tap(game, red.front());
    game.Ok("frames 2");
    EXPECT_TRUE(Screws(game).at(red.front().id).onBoard);
    EXPECT_EQ(Source(game, "wrongScrew")["isPlaying"], true);
    EXPECT_EQ(Source(game, "screwClick")["isPlaying"], false);
    game.Ok("wait 0.5");  // the refusal's clip ends
    Tap(game, red.back());
    game.Ok("frames 2");
    // A taken screw counts as off the board once its picking collider is off, so two frames are
    // enough and its flight need not end.
    EXPECT_FALSE(Screws(game).at(red.back().id).onBoard);
    EXPECT_EQ(Source(game, "screwClick")["isPlaying"], true);
    EXPECT_EQ(Source(game, "wrongScrew")["isPlaying"], false);
}

TEST(Torvix_Sound, CoinArrivalSoundsOncePerLevel) {
    GameHarness game("Torvix");
    game.Ok("wait 0.2");
    // The second pass shows that loading the scene again lets the sound play once more.
    for (int level = 0; level < 2; ++level) {
        SCOPED_TRACE(level == 0 ? "first level" : "next level");
        scene::ScrewSoundManager* sounds = scene::ScrewSoundManager::instance();
        ASSERT_NE(sounds, nullptr);
        EXPECT_EQ(Source(game, "onParticleAttractedSound")["clip"], "coins_10");
        // Ten coins land a tenth of a second apart: the clip starts with the first and runs on.
        sounds->OnparticleAttractedSound();
        ASSERT_EQ(Source(game, "onParticleAttractedSound")["isPlaying"], true);
        for (int coin = 1; coin < 10; ++coin) {
            game.Ok("wait 0.1");
            sounds->OnparticleAttractedSound();
        }
        const eng::AudioSource* src = LiveSource(game, "onParticleAttractedSound");
        ASSERT_NE(src, nullptr);
        // Nine waits of 0.1 s put the clip at about 0.9 s. Had the second coin restarted it, it
        // would stand at 0.8 s, and lower still for a later coin, so 0.85 tells the cases apart.
        EXPECT_GT(src->time(), 0.85f);  // never restarted
        // Long enough for the clip to end. The next call must still stay silent, which a check for
        // "already playing" alone would not ensure.
        game.Ok("wait 1");
        sounds->OnparticleAttractedSound();
        EXPECT_EQ(Source(game, "onParticleAttractedSound")["isPlaying"], false);
        game.Ok("scene Torvix");  // the next level
        game.Ok("wait 0.2");
    }
}

TEST(Torvix_Sound, NormalMusicKeepsPlayingAndReturnsAfterTheHardTrack) {
    GameHarness game("Torvix");
    // Lets the track run well past its start, so that going on (above 1.9 s) and starting over
    // (below 0.05 s) cannot be confused.
    game.Ok("wait 2");
    scene::ScrewSoundManager* sounds = scene::ScrewSoundManager::instance();
    ASSERT_NE(sounds, nullptr);
    // The same source carries both tracks, so this pointer stays good across the changes and
    // time() tells the position in the current clip.
    const eng::AudioSource* music = LiveSource(game, "backgroundSource");
    ASSERT_NE(music, nullptr);
    ASSERT_GT(music->time(), 1.9f);
    sounds->ChangeBGMusicToNormal();
    EXPECT_GT(music->time(), 1.9f);  // the same pass goes on
    EXPECT_EQ(Source(game, "backgroundSource")["clip"], "music_game");
    sounds->ChangeBGMusic();
    EXPECT_EQ(Source(game, "backgroundSource")["clip"], "music_hard");
    EXPECT_LT(music->time(), 0.05f);
    // Moves the hard track to about 1 s. The last check then proves that the normal track begins
    // anew, neither taking over that position nor resuming near the 2 s where it was left.
    game.Ok("wait 1");
    sounds->ChangeBGMusicToNormal();
    EXPECT_EQ(Source(game, "backgroundSource")["clip"], "music_game");
    EXPECT_EQ(Source(game, "backgroundSource")["isPlaying"], true);
    EXPECT_LT(music->time(), 0.05f);
}
