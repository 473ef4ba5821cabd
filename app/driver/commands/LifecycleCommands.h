// lifecycle background|foreground: the app leaving for and returning from the background, as the
// window's events report it. clock [set DATE-TIME|real]: the local wall clock the daily reward
// reads, set for scripts and tests.
#pragma once
#include "app/driver/Driver.h"

namespace app {
// Also puts the clock back on the system's time, so every run starts on the real clock.
void AddLifecycleCommands(Driver& driver, eng::Engine& engine);
}  // namespace app
