// Music loops: the puzzle's normal and hard-level tracks and the shell's background.
#include <vector>

#include "clips/catalogue.hpp"
#include "music/songs.hpp"

namespace sfx {
namespace {

// Supplies the recipes for the music loops: each entry holds a lambda that takes a song, sets its
// sample rate to kMusicRate through this helper and renders it only when the recipe is run. The
// helper takes the song by value, so the change stays in its copy.
Song atMusicRate(Song song) {
    song.sampleRate = kMusicRate;
    return song;
}

}  // namespace

std::vector<ClipRecipe> musicClips() {
    return {
        {"music_game.wav", "`ScrewSoundManager.normal` on `backgroundSource`: the screw puzzle's music",
         ClipKind::Music, [] { return renderSong(atMusicRate(gameSong())); }},
        {"music_hard.wav", "`ScrewSoundManager.hardLevel` on `backgroundSource`: every fifth (hard) level",
         ClipKind::Music, [] { return renderSong(atMusicRate(hardSong())); }},
        {"music_menu.wav",
         "`SoundType.Background` on `backgroundAS`: the shell's music (home, list, colouring, pop-it; also "
         "fits the "
         "nut puzzle)",
         ClipKind::Music, [] { return renderSong(atMusicRate(menuSong())); }},
    };
}

}  // namespace sfx
