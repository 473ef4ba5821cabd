// Shared pieces of the audio tests: in-memory WAV files and an engine stepped in real-time frames.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/media/audio/AudioClip.h"
#include "engine/media/audio/AudioSource.h"
#include "engine/media/audio/AudioSystem.h"

namespace audio_test {

// A PCM WAV of `seconds` of a quiet square wave.
inline std::vector<uint8_t> MakeWav(int rate, int channels, int bits, float seconds) {
    // Rounds to the nearest frame: 22050 Hz for 0.25 s is 5512.5, which becomes 5513.
    const int frames = static_cast<int>(rate * seconds + 0.5f);
    const int bytesPerSample = bits / 8;
    const uint32_t dataBytes = static_cast<uint32_t>(frames * channels * bytesPerSample);
    std::vector<uint8_t> w;
    // Appends raw memory, so u32 and u16 write in the host's byte order; a RIFF file needs
    // little-endian.
    auto put = [&](const void* p, size_t n) {
        for (size_t i = 0; i < n; ++i) w.push_back(static_cast<const uint8_t*>(p)[i]);
    };
    auto u32 = [&](uint32_t v) { put(&v, 4); };
    auto u16 = [&](uint16_t v) { put(&v, 2); };
    put("RIFF", 4);
    // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header,
    // then the samples.
    u32(36 + dataBytes);
    put("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    // Bytes per second, then bytes per frame: 88200 and 4 for 22050 Hz, stereo, 16 bit.
    u32(static_cast<uint32_t>(rate * channels * bytesPerSample));
    u16(static_cast<uint16_t>(channels * bytesPerSample));
    u16(static_cast<uint16_t>(bits));
    put("data", 4);
    u32(dataBytes);
    for (int f = 0; f < frames; ++f) {
        // Switches level every 20 frames, starting low; at 8000 Hz that is a 200 Hz tone.
        bool high = (f / 20) % 2;
        for (int c = 0; c < channels; ++c) {
            if (bits == 8) {
                // 8-bit PCM is unsigned around 128, so these are 12 above and below silence;
                // 16-bit samples are signed around 0.
                w.push_back(high ? 140 : 116);
            } else {
                int16_t s = high ? 2000 : -2000;
                put(&s, 2);
            }
        }
    }
    return w;
}

inline eng::AudioClipPtr Clip(float seconds, const std::string& name = "tone") {
    return eng::AudioClip::FromMemory(MakeWav(8000, 1, 16, seconds), name);
}

struct AudioFixture : ::testing::Test {
    eng::Engine engine;
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        eng::Log::SetEcho(false);
        eng::Log::Clear();
    }
    void TearDown() override { eng::Log::SetEcho(true); }
    // Real seconds of frames: whatever the time scale, unscaled time advances by this much.
    void Run(float seconds) {
        // Rounds the frame count, since truncating a quotient just under 6 would run 5 frames for
        // 0.1 s.
        for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5f); i < n; ++i) engine.Step(kFrame);
    }
    eng::AudioSource* Source(eng::AudioClipPtr clip, bool playOnAwake = false) {
        // The fields are set after the component is attached, so playOnAwake must not be acted on
        // before the next frame.
        auto* s = engine.CreateObject("sound")->AddComponent<eng::AudioSource>();
        s->clip = std::move(clip);
        s->playOnAwake = playOnAwake;
        return s;
    }
    static bool Logged(const std::string& part) {
        // Looks at the latest 200 lines only, so a test that logs more has to check earlier.
        for (auto& line : eng::Log::Last(200))
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
};

}  // namespace audio_test
