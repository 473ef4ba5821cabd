// clock [set DATE-TIME | real]: the local wall clock the daily reward reads, set for scripts and
// tests (nothing else sets it).
#pragma once
#include "app/driver/Driver.h"

namespace app {
// Also puts the clock back on the system's time, so every run starts on the real clock.
void AddClockCommands(Driver& driver);
}  // namespace app
