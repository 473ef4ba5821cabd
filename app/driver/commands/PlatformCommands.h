// Driver commands over the platform services: pref, ads, analytics, links.
#pragma once
#include "app/driver/Driver.h"
#include "platform/Services.h"

namespace app {
void AddPlatformCommands(Driver& driver, platform::Services& services);
}
