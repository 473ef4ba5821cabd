// Static time accessors over the current engine.
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace eng::Time {
namespace {
// Forwards each time call to the TimeState of the current Engine; the pointer is used unchecked,
// so an engine must be current before a call.
TimeState& T() { return Engine::Current()->time(); }
}  // namespace
float deltaTime() { return T().deltaTime; }
float unscaledDeltaTime() { return T().unscaledDeltaTime; }
// Narrowing to float loses resolution as the clock grows; timeAsDouble keeps it.
float time() { return static_cast<float>(T().time); }
float unscaledTime() { return static_cast<float>(T().unscaledTime); }
double timeAsDouble() { return T().time; }
double unscaledTimeAsDouble() { return T().unscaledTime; }
float timeScale() { return T().timeScale; }
// A negative scale is stored as 0, so -0.5 freezes game time.
void SetTimeScale(float s) { T().timeScale = s < 0 ? 0 : s; }
float fixedDeltaTime() { return T().fixedDeltaTime; }
int64_t frameCount() { return T().frameCount; }
int targetFrameRate() { return T().targetFrameRate; }
void SetTargetFrameRate(int fps) { T().targetFrameRate = fps; }
int vSyncCount() { return T().vSyncCount; }
void SetVSyncCount(int n) { T().vSyncCount = n; }
}  // namespace eng::Time
