// Limiter: the required gain per frame is min-filtered over +-lookahead and box-smoothed over
// half that, so the smoothed gain is below the required gain at every peak; recovery is a
// one-pole release. Working on the whole buffer (not causally) keeps it simple and exact.
#include "synth/dynamics.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "synth/envelope.hpp"
#include "synth/filter.hpp"
#include "synth/levels.hpp"
#include "synth/pitch.hpp"

namespace sfx {
namespace {

// Controls the level of a Sound and tidies its ends, working in place on the whole buffer. For
// limiting, requiredGain() takes the loudest channel of each frame (a 1.6 peak under a 0.8 ceiling
// needs 0.5, quieter frames 1.0), then slidingMinimum() and boxSmooth() turn that into a curve
// limit() can follow. One gain serves all channels, so the stereo balance does not shift. The
// trims set their threshold relative to the sound's own peak, so they behave the same at any
// overall level.
std::vector<double> requiredGain(const Sound& sound, float ceiling) {
    std::vector<double> gain(sound.frames(), 1.0);
    for (std::size_t i = 0; i < gain.size(); ++i) {
        float highest = 0.0f;
        for (const auto& channel : sound.channels) highest = std::max(highest, std::fabs(channel[i]));
        if (highest > ceiling) gain[i] = ceiling / highest;
    }
    return gain;
}

// Sliding minimum over [i - radius, i + radius] with a monotonic queue, O(n).
std::vector<double> slidingMinimum(const std::vector<double>& values, std::size_t radius) {
    std::vector<double> out(values.size());
    // Holds indices whose values increase from front to back, so the front is the window's
    // minimum.
    std::deque<std::size_t> window;
    std::size_t next = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::size_t last = std::min(values.size() - 1, i + radius);
        // `next` never moves back, so each index is pushed once and popped at most once. An older
        // value that is not smaller than the new one can no longer be a minimum, since it also
        // leaves the window sooner.
        for (; next <= last; ++next) {
            while (!window.empty() && values[window.back()] >= values[next]) window.pop_back();
            window.push_back(next);
        }
        while (window.front() + radius < i) window.pop_front();
        out[i] = values[window.front()];
    }
    return out;
}

// Centred moving average over [i - radius, i + radius], edges averaged over what exists.
std::vector<double> boxSmooth(const std::vector<double>& values, std::size_t radius) {
    // prefix[k] is the sum of the first k values, so any window's sum is one subtraction.
    std::vector<double> prefix(values.size() + 1, 0.0);
    for (std::size_t i = 0; i < values.size(); ++i) prefix[i + 1] = prefix[i] + values[i];
    std::vector<double> out(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // With radius 2, i = 0 covers indices 0 to 2 and divides by 3, so a constant curve stays
        // constant up to the edges.
        const std::size_t from = i >= radius ? i - radius : 0;
        const std::size_t to = std::min(values.size(), i + radius + 1);
        out[i] = (prefix[to] - prefix[from]) / static_cast<double>(to - from);
    }
    return out;
}

}  // namespace

void limit(Sound& sound, const LimiterSettings& settings) {
    if (sound.frames() == 0) return;
    // At least one frame, even when the setting rounds to zero.
    const auto lookahead =
        std::max<std::size_t>(1, framesFor(settings.lookaheadMs * 0.001, sound.sampleRate));
    const auto required = requiredGain(sound, settings.ceiling);
    // The minimum must come first: it spreads each dip over the full lookahead, so every value
    // averaged at a peak is already at or below what that peak needs. Smoothing first would lift
    // the dip.
    const auto smoothed = boxSmooth(slidingMinimum(required, lookahead), lookahead / 2);
    // Fraction of the remaining gap to unity closed per frame; after releaseMs about 63% is
    // recovered.
    const double release = 1.0 - std::exp(-1.0 / (settings.releaseMs * 0.001 * sound.sampleRate));
    double gain = 1.0;
    for (std::size_t i = 0; i < smoothed.size(); ++i) {
        // Reductions follow the smoothed curve at once, while recovery can go no faster than the
        // release allows.
        gain = std::min(smoothed[i], gain + (1.0 - gain) * release);
        for (auto& channel : sound.channels) {
            // The clamp only catches rounding at the very ceiling.
            const double limited = channel[i] * gain;
            channel[i] = static_cast<float>(std::clamp(limited, -static_cast<double>(settings.ceiling),
                                                       static_cast<double>(settings.ceiling)));
        }
    }
}

void normalisePeak(Sound& sound, double peakDb) {
    const float highest = peak(sound);
    // Silence has no peak to scale from and would divide by zero.
    if (highest <= 0.0f) return;
    const auto gain = static_cast<float>(dbToGain(peakDb) / highest);
    for (auto& channel : sound.channels)
        for (auto& sample : channel) sample *= gain;
}

void fadeIn(Sound& sound, double ms) {
    // A fade longer than the sound is shortened to fit it.
    const std::size_t length = std::min(sound.frames(), framesFor(ms * 0.001, sound.sampleRate));
    for (auto& channel : sound.channels)
        for (std::size_t i = 0; i < length; ++i)
            channel[i] *= static_cast<float>(smoothRamp(static_cast<double>(i), static_cast<double>(length)));
}

void fadeOut(Sound& sound, double ms) {
    // The ramp is counted backwards from the end, so the very last frame is multiplied by 0.
    const std::size_t frames = sound.frames();
    const std::size_t length = std::min(frames, framesFor(ms * 0.001, sound.sampleRate));
    for (auto& channel : sound.channels)
        for (std::size_t i = 0; i < length; ++i)
            channel[frames - 1 - i] *=
                static_cast<float>(smoothRamp(static_cast<double>(i), static_cast<double>(length)));
}

void trimTail(Sound& sound, double thresholdDb, double keepMs, double minimumSeconds) {
    // With a peak of 0.5 and -60 dB the threshold is 0.0005.
    const float threshold = peak(sound) * static_cast<float>(dbToGain(thresholdDb));
    std::size_t last = 0;
    // Each channel is scanned from its end only down to the latest loud frame found so far, so
    // `last` can only grow and the longest channel tail wins.
    for (const auto& channel : sound.channels)
        for (std::size_t i = channel.size(); i-- > last;)
            if (std::fabs(channel[i]) > threshold) {
                last = i;
                break;
            }
    // In a silent sound `last` stays 0, leaving just the larger of keepMs and minimumSeconds.
    std::size_t keep = last + framesFor(keepMs * 0.001, sound.sampleRate);
    keep = std::max(keep, framesFor(minimumSeconds, sound.sampleRate));
    // Only shortens; a sound already below that length is not padded.
    if (keep < sound.frames())
        for (auto& channel : sound.channels) channel.resize(keep);
}

void trimHead(Sound& sound, double thresholdDb, double keepMs) {
    const float threshold = peak(sound) * static_cast<float>(dbToGain(thresholdDb));
    // Starts past the end, then each channel can only move it earlier, so no channel loses its
    // onset.
    std::size_t first = sound.frames();
    for (const auto& channel : sound.channels)
        for (std::size_t i = 0; i < std::min(first, channel.size()); ++i)
            if (std::fabs(channel[i]) > threshold) {
                first = i;
                break;
            }
    const std::size_t keep = framesFor(keepMs * 0.001, sound.sampleRate);
    // The comparison avoids unsigned wrap-around. If the first loud frame is 1000 and 200 are
    // kept, 800 are cut.
    const std::size_t cut = first > keep ? first - keep : 0;
    if (cut == 0 || cut >= sound.frames()) return;
    for (auto& channel : sound.channels)
        channel.erase(channel.begin(), channel.begin() + static_cast<long>(cut));
}

void removeDc(Sound& sound, double hz) {
    for (auto& channel : sound.channels) {
        // A fresh filter per channel keeps one channel's history out of the next.
        Biquad highpass;
        highpass.setHighpass(hz, 0.707, sound.sampleRate);
        for (auto& sample : channel) sample = highpass.process(sample);
    }
}

}  // namespace sfx
