// The display window tests open on: a private Xvfb where the machine has one (GL through Mesa),
// else the session's display, else SDL's dummy driver. The sanitizer build takes the dummy
// driver: Mesa's GL driver and D-Bus keep allocations past their unloading that the leak checker
// cannot place.
#pragma once
#include <cstdlib>

#include "bench/ProcessRun.h"

namespace testsupport {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// One display for the whole test run.
inline bench::Display& TestDisplay() {
    if (kSanitized) setenv("BENCH_DISPLAY", "dummy", 1);
    static bench::Display d;
    return d;
}

}  // namespace testsupport
