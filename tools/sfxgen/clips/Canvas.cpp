// Canvas composition helpers.
#include "clips/canvas.hpp"

#include "synth/envelope.hpp"
#include "synth/mixer.hpp"
#include "synth/reverb.hpp"

namespace sfx {

Canvas& Canvas::add(const Samples& voice, double atSeconds, double gain) {
    // A voice cut off while still sounding would click; 3 ms of fade is inaudible otherwise.
    Samples tapered = voice;
    taper(tapered, 0.003, sampleRate_);
    mixInto(samples_, tapered, framesFor(atSeconds, sampleRate_), static_cast<float>(gain));
    return *this;
}

Canvas& Canvas::room(double size, double wet, double tailSeconds, double damping) {
    RoomSettings settings;
    settings.size = size;
    settings.damping = damping;
    settings.width = 1.0;
    settings.preDelayMs = 8.0;
    samples_ = withRoom(samples_, settings, wet, tailSeconds, sampleRate_);
    return *this;
}

}  // namespace sfx
