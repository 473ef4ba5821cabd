// Freeverb's tuning (delay lengths in samples at 44.1 kHz), scaled to the actual sample rate.
#include "synth/reverb.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace sfx {
namespace {

// Each input frame is summed to mono and passed through a pre-delay ring, then each side adds up
// its parallel damped combs and runs that sum through its allpasses in series. The two sides are
// finally cross-mixed to set the width. The rings and filter stores carry over between calls, so
// frames must arrive in order and separate signals need separate instances.
constexpr std::array<int, 8> kCombLengths = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllpassLengths = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
constexpr float kInputGain = 0.015f;  // the eight combs sum up loudly

std::size_t scaled(int length, int sampleRate) {
    return static_cast<std::size_t>(std::lround(length * (sampleRate / 44100.0)));
}

}  // namespace

// The slot is read before it is overwritten, so the delay equals the buffer length. What
// circulates is a low-passed copy, which makes highs fade faster on each lap; damp 0 leaves it
// unfiltered.
float Reverb::Comb::process(float x, float feedback, float damp) {
    const float output = buffer[cursor];
    store = output * (1.0f - damp) + store * damp;
    buffer[cursor] = x + store * feedback;
    cursor = (cursor + 1) % buffer.size();
    return output;
}

float Reverb::Allpass::process(float x) {
    const float delayed = buffer[cursor];
    const float output = delayed - x;
    buffer[cursor] = x + delayed * 0.5f;
    cursor = (cursor + 1) % buffer.size();
    return output;
}

// Width 1 gives wet gains 1 and 0, keeping the sides apart; width 0 gives 0.5 and 0.5, making both
// outputs equal.
Reverb::Reverb(const RoomSettings& settings, int sampleRate)
    : feedback_(static_cast<float>(0.7 + 0.28 * settings.size)),
      damp_(static_cast<float>(0.4 * settings.damping)),
      wet1_(static_cast<float>(0.5 * (1.0 + settings.width))),
      wet2_(static_cast<float>(0.5 * (1.0 - settings.width))) {
    for (int side = 0; side < 2; ++side) {
        const int spread = side == 0 ? 0 : kStereoSpread;
        for (int length : kCombLengths) {
            Comb comb;
            comb.buffer.assign(scaled(length + spread, sampleRate), 0.0f);
            combs_[side].push_back(std::move(comb));
        }
        for (int length : kAllpassLengths) {
            Allpass allpass;
            allpass.buffer.assign(scaled(length + spread, sampleRate), 0.0f);
            allpasses_[side].push_back(std::move(allpass));
        }
    }
    // At least one slot must exist, because process() indexes the ring and takes the cursor modulo
    // its size. 12 ms at 44100 Hz truncates to 529 slots.
    preDelay_.assign(
        std::max<std::size_t>(1, static_cast<std::size_t>(settings.preDelayMs * 0.001 * sampleRate)), 0.0f);
}

void Reverb::process(float inLeft, float inRight, float& outLeft, float& outRight) {
    const float delayed = preDelay_[preDelayCursor_];
    preDelay_[preDelayCursor_] = (inLeft + inRight) * kInputGain;
    preDelayCursor_ = (preDelayCursor_ + 1) % preDelay_.size();

    float sums[2] = {0.0f, 0.0f};
    for (int side = 0; side < 2; ++side) {
        for (auto& comb : combs_[side]) sums[side] += comb.process(delayed, feedback_, damp_);
        for (auto& allpass : allpasses_[side]) sums[side] = allpass.process(sums[side]);
    }
    outLeft = sums[0] * wet1_ + sums[1] * wet2_;
    outRight = sums[1] * wet1_ + sums[0] * wet2_;
}

Samples withRoom(const Samples& dry, const RoomSettings& settings, double wet, double tailSeconds,
                 int sampleRate) {
    Samples out = dry;
    out.resize(dry.size() + framesFor(tailSeconds, sampleRate), 0.0f);
    Reverb room(settings, sampleRate);
    // Past the dry signal, silence is fed in so the tail can ring out. The two wet gains sum to 1,
    // so averaging the sides cancels the width setting.
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float in = i < dry.size() ? dry[i] : 0.0f;
        float left = 0.0f;
        float right = 0.0f;
        room.process(in, in, left, right);
        out[i] += static_cast<float>(wet * 0.5 * (left + right));
    }
    return out;
}

}  // namespace sfx
