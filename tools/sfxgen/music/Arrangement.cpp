// Loop rendering: every voice is mixed modulo the loop length, and the reverb runs as a loop,
// so the last bar's ringing is heard under the first bar, as it would be on repeat.
#include "music/arrangement.hpp"

#include <algorithm>
#include <cmath>

#include "synth/loop.hpp"
#include "synth/mixer.hpp"
#include "synth/random.hpp"

namespace sfx {

// Turns a song's tracks into one stereo loop. renderSong sizes its buffers from loopSeconds, has
// each track's instrument render its notes one by one, and mixes every voice into a dry bus and,
// scaled by the track's send level, into a second bus. That second bus is reverberated as a whole
// and added back last. Random draws and voice seeds derive from the song seed and the track and
// note positions, so reordering tracks or notes changes the result.
double loopSeconds(const Song& song) { return song.bars * song.beatsPerBar * 60.0 / song.bpm; }

Sound renderSong(const Song& song) {
    const std::size_t length = framesFor(loopSeconds(song), song.sampleRate);
    const double secondsPerBeat = 60.0 / song.bpm;
    Sound dry = Sound::stereo(song.sampleRate, Samples(length, 0.0f), Samples(length, 0.0f));
    Sound send = dry;

    for (std::size_t t = 0; t < song.tracks.size(); ++t) {
        const Track& track = song.tracks[t];
        // Each note takes two draws, velocity then timing, even when a jitter is 0, so zeroing one
        // jitter leaves the other's draws unchanged.
        Random random(mixSeed(song.seed, t));
        for (std::size_t n = 0; n < track.notes.size(); ++n) {
            NoteEvent note = track.notes[n];
            note.velocity =
                std::clamp(note.velocity + random.uniform(-1.0, 1.0) * track.velocityJitter, 0.05, 1.0);
            double beat = note.beat;
            const double eighth = beat * 2.0;
            // Beat 1.5 is eighth 3, which is odd and so swung: at swing 0.12 it moves to 1.52. The
            // tolerance absorbs rounding in summed beats.
            if (song.swing > 0.0 && std::fabs(eighth - std::round(eighth)) < 1e-6 &&
                (static_cast<long>(std::round(eighth)) % 2) == 1)
                beat += song.swing * 0.5 / 3.0;  // full swing puts the off-beat on the last triplet
            const double seconds =
                beat * secondsPerBeat + random.uniform(-1.0, 1.0) * track.timingJitterMs * 0.001;
            // Signed, since jitter can pull a note on beat 0 before the loop start.
            const auto offset = static_cast<long long>(std::llround(seconds * song.sampleRate));
            const Samples voice =
                track.instrument(note, secondsPerBeat, mixSeed(mixSeed(song.seed, t), n), song.sampleRate);
            // midi % 7 spans 0 to 6, so the fan runs from -1 to 1 times the spread; note 60 gives
            // 4/3 - 1, about 0.33.
            const double fan = track.panSpread * (static_cast<double>(note.midi % 7) / 3.0 - 1.0);
            const auto pan = static_cast<float>(std::clamp(track.pan + fan, -1.0, 1.0));
            mixPanned(dry, voice, offset, static_cast<float>(track.gain), pan, true);
            if (track.reverbSend > 0.0)
                mixPanned(send, voice, offset, static_cast<float>(track.gain * track.reverbSend), pan, true);
        }
    }

    applyAsLoop(send, [&](Sound& bus) {
        Reverb reverb(song.room, bus.sampleRate);
        for (std::size_t i = 0; i < bus.frames(); ++i) {
            float left = 0.0f;
            float right = 0.0f;
            reverb.process(bus.channels[0][i], bus.channels[1][i], left, right);
            bus.channels[0][i] = left;
            bus.channels[1][i] = right;
        }
    });
    for (int c = 0; c < 2; ++c)
        for (std::size_t i = 0; i < length; ++i)
            dry.channels[static_cast<std::size_t>(c)][i] +=
                static_cast<float>(song.reverbReturn) * send.channels[static_cast<std::size_t>(c)][i];
    return dry;
}

}  // namespace sfx
