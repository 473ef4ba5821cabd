// pref get/set/delete/status, ads (the scripted double), analytics and links, answered as JSON.
#include "app/driver/commands/PlatformCommands.h"

#include <cmath>

#include "app/driver/commands/PrefDefaults.h"

namespace app {

using nlohmann::json;

namespace {
// Turns the held alternative into the matching JSON type, so an integer stays an integer and text
// stays text. An unset key becomes null.
json PrefValueJson(const std::optional<platform::PrefValue>& v) {
    if (!v) return nullptr;
    return std::visit([](const auto& x) { return json(x); }, *v);
}

// Where values go now: "disk", "read-only" (saved values shown, nothing kept) or "memory".
json PrefStatus(const platform::PreferenceStore& prefs) {
    const platform::PreferenceStatus st = prefs.Status();
    // The persistent flag is tested first, so a store that reports both flags is shown as "disk";
    // "memory" means neither is set.
    return json{{"ok", true},
                {"storage", st.persistent ? "disk"
                            : st.readOnly ? "read-only"
                                          : "memory"},
                {"persistent", st.persistent},
                {"readOnly", st.readOnly},
                {"unsaved", st.unsaved},
                {"warning", st.warning},
                {"movedAside", st.movedAsidePath}};
}

json Pref(platform::PreferenceStore& prefs, const Args& a) {
    if (a.size() == 1 && a[0] == "status") return PrefStatus(prefs);
    if (a.size() == 2 && a[0] == "get") {
        // GetValue passes through the recorder without noting a default, so asking from a script
        // does not change what PrefDefault later reports.
        std::optional<platform::PrefValue> v = prefs.GetValue(a[1]);
        json r{{"ok", true}, {"value", PrefValueJson(v)}, {"set", v.has_value()}};
        // Added only for an unset key, and null when no default is known. With Coins unset and not
        // yet read by the game, the answer has value null, set false and default 10.
        if (!v) r["default"] = PrefValueJson(PrefDefault(prefs, a[1]));  // what the game reads instead
        return r;
    }
    if (a.size() == 2 && a[0] == "delete") {
        prefs.DeleteKey(a[1]);
        return Ok();
    }
    if (a.size() == 4 && a[0] == "set") {
        const std::string &key = a[1], &type = a[2], &value = a[3];
        bool stored = false;
        if (type == "int") {
            long v = 0;
            // The range is checked before the cast because long can be wider than 32 bits:
            // 2147483648 may parse, but would not fit int32_t.
            if (!ParseInt(value, v) || v < INT32_MIN || v > INT32_MAX)
                return Fail("not a 32-bit integer: " + value);
            stored = prefs.SetInt(key, static_cast<int32_t>(v));
        } else if (type == "float") {
            float v = 0;
            if (!ParseFloat(value, v)) return Fail("not a number: " + value);
            stored = prefs.SetFloat(key, v);
        } else if (type == "string") {
            stored = prefs.SetString(key, value);
        } else {
            return Fail("type must be int, float or string");
        }
        // A false return means the value did not reach the disk, so the script gets a failure
        // although the value holds for this run. The store's warning is appended when there is
        // one.
        if (!stored) {
            const std::string why = prefs.Status().warning;
            return Fail(key + " was not saved to the disk (kept for this run)" +
                        (why.empty() ? "" : ": " + why));
        }
        return Ok();
    }
    return Fail("usage: pref get KEY | pref set KEY int|float|string VALUE | pref delete KEY | pref status");
}
}  // namespace

// The handlers keep a reference to services, so it must outlive the driver's use of them. Each one
// looks up its service when the command runs, so a store wrapped by WatchPrefDefaults after
// registration is still the one used.
void AddPlatformCommands(Driver& driver, platform::Services& services) {
    driver.AddCommand("pref", [&services](const Args& a) {
        if (!services.prefs) return Fail("no preference store");
        return Pref(*services.prefs, a);
    });
    driver.AddCommand("ads", [&services](const Args& a) {
        if (!services.scriptedAds)
            return Fail("adverts are not the scripted double in this run (use --headless)");
        return services.scriptedAds->Command(a);
    });
    driver.AddCommand("analytics", [&services](const Args&) {
        if (!services.analytics) return Fail("no analytics service");
        return json{{"ok", true}, {"events", services.analytics->Events()}};
    });
    driver.AddCommand("links", [&services](const Args&) {
        if (!services.device) return Fail("no device service");
        return json{{"ok", true}, {"links", services.device->Recorded()}};
    });
}

}  // namespace app
