// Process-wide access to the services the app built.
#include "platform/Current.h"

namespace platform {
namespace {
Services* g_services = nullptr;
}

void SetCurrentServices(Services* services) { g_services = services; }
Services* CurrentServices() { return g_services; }

PreferenceStore& Prefs() {
    if (g_services && g_services->prefs) return *g_services->prefs;
    // Nothing set (a unit test of a component): values live for the process only.
    static MemoryPreferenceStore fallback;
    return fallback;
}

}  // namespace platform
