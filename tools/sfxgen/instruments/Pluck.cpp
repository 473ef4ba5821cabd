// The onset is rounded over 2 ms so the noise burst does not click; a low-pass tames the pick.
#include "instruments/pluck.hpp"

#include <algorithm>

#include "synth/envelope.hpp"
#include "synth/filter.hpp"
#include "synth/karplus_strong.hpp"

namespace sfx {

// Renders a Karplus-Strong string, then runs it through a low-pass and a 40 Hz high-pass that
// removes any offset, and shapes both ends.
Samples pluckedString(const StringNote& note, int sampleRate) {
    Pluck pluck;
    pluck.hz = note.hz;
    pluck.seconds = note.seconds;
    pluck.decaySeconds = note.ring;
    // Softer plucks are duller: velocity 0 keeps 70 % of the brightness, velocity 1 all of it.
    pluck.brightness = std::clamp(note.brightness * (0.7 + 0.3 * note.velocity), 0.0, 1.0);
    pluck.pickPosition = 0.18;
    pluck.seed = note.seed;
    Samples out = renderPluck(pluck, sampleRate);
    Biquad body;
    body.setLowpass(std::min(2500.0 + 6000.0 * note.brightness, 0.45 * sampleRate), 0.6, sampleRate);
    Biquad dcBlock;
    dcBlock.setHighpass(40.0, 0.7, sampleRate);
    // The fade-out takes 50 ms, or a fifth of the note when that is shorter, so brief notes keep
    // their body.
    const double release = std::min(0.05, note.seconds * 0.2);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double edge = smoothRamp(t, 0.002) * (1.0 - smoothRamp(t - (note.seconds - release), release));
        out[i] =
            static_cast<float>(dcBlock.process(body.process(out[i])) * edge * (0.35 + 0.5 * note.velocity));
    }
    return out;
}

}  // namespace sfx
