// Frame time as the game reads it; values come from the running Engine.
#pragma once
#include <cstdint>

namespace eng {

struct TimeState {
    float deltaTime = 0;          // scaled, seconds
    float unscaledDeltaTime = 0;  // seconds
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;      // seconds since start
    float timeScale = 1;
    float fixedDeltaTime = 1.0f / 60.0f;
    float maximumDeltaTime = 1.0f / 10.0f;  // real frame times are clamped to this
    int64_t frameCount = 0;
    int targetFrameRate = 60;  // -1: as fast as possible
    int vSyncCount = 1;        // 0 off, 1 every blank
};

namespace Time {
float deltaTime();
float unscaledDeltaTime();
float time();
float unscaledTime();
double timeAsDouble();
double unscaledTimeAsDouble();
float timeScale();
void SetTimeScale(float s);
float fixedDeltaTime();
int64_t frameCount();
int targetFrameRate();
void SetTargetFrameRate(int fps);
int vSyncCount();
void SetVSyncCount(int n);
}  // namespace Time

}  // namespace eng
