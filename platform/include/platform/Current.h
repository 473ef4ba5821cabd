// The services of this run, for game code that has no other way to reach them.
//
// The app sets them once at start-up (tests set their doubles); game code asks for the part it
// needs and skips the step when a service is missing.
#pragma once
#include "platform/Services.h"

namespace platform {

void SetCurrentServices(Services* services);
Services* CurrentServices();
// The preference store of this run; a process-wide memory store when none was set.
PreferenceStore& Prefs();

}  // namespace platform
