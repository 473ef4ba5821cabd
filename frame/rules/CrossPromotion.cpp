// The setting file is ours but read defensively: a bad entry is skipped, never trusted.
#include "frame/rules/CrossPromotion.h"

#include <nlohmann/json.hpp>

namespace frame {

// Turns the advertised apps' JSON into a list, builds store links from it and does the index
// arithmetic for advertising cells. ParseAdvertisedApps admits an entry only if its package passes
// IsPackageIdentifier. StoreLink joins the strings without checking them again, so a package from
// elsewhere needs that check first. The cell functions keep no state and work on their arguments
// alone.
bool IsPackageIdentifier(std::string_view p) {
    if (p.empty() || p.size() > 200 || p.front() == '.' || p.back() == '.') return false;
    for (char c : p) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '_' || c == '.';
        if (!ok) return false;
    }
    return true;
}

namespace {
// Accepts exactly '#' and six hex digits in either case; "#fff" or a bad digit gives the fallback.
unsigned ParseColour(const std::string& s, unsigned fallback) {
    if (s.size() != 7 || s[0] != '#') return fallback;
    unsigned v = 0;
    for (std::size_t i = 1; i < 7; ++i) {
        const char c = s[i];
        int d = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
        if (d < 0) return fallback;
        // Each digit shifts the earlier ones up by four bits: "#0000ff" ends as 15 * 16 + 15 =
        // 255.
        v = v * 16 + static_cast<unsigned>(d);
    }
    return v;
}
}  // namespace

AdvertisedApps ParseAdvertisedApps(std::string_view text, std::vector<std::string>* errors) {
    AdvertisedApps out;
    auto note = [errors](std::string e) {
        if (errors) errors->push_back(std::move(e));
    };
    // With exceptions turned off, malformed text gives a discarded value, which fails the
    // is_object test below.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        note("not a JSON object");
        return out;
    }
    out.storeLink = doc.value("storeLink", std::string());
    // A missing list becomes a null value, which fails is_array. The conditional yields a
    // temporary copy that the reference keeps alive for the loop.
    const nlohmann::json& apps = doc.contains("apps") ? doc["apps"] : nlohmann::json();
    if (!apps.is_array()) {
        note("no \"apps\" list");
        return out;
    }
    for (std::size_t i = 0; i < apps.size(); ++i) {
        const nlohmann::json& a = apps[i];
        if (!a.is_object() || !a.contains("package") || !a["package"].is_string()) {
            note("entry " + std::to_string(i) + " has no package");
            // Only this entry is dropped; the notes give its zero-based position in the file.
            continue;
        }
        AdvertisedApp app;
        app.package = a["package"].get<std::string>();
        if (!IsPackageIdentifier(app.package)) {
            note("entry " + std::to_string(i) + ": \"" + app.package + "\" is not a package identifier");
            continue;
        }
        // An app without a name shows its package instead.
        app.name = a.value("name", app.package);
        if (a.contains("color") && a["color"].is_string()) app.color = ParseColour(a["color"], app.color);
        app.glyph = a.value("glyph", std::string("star"));
        out.apps.push_back(std::move(app));
    }
    return out;
}

std::string StoreLink(const AdvertisedApps& apps, std::string_view package) {
    return apps.storeLink + std::string(package);
}

int AdsCellCount(int totalImages, int adsOffset) {
    // Also guards the divisions below against zero. For 102 and 8: 102 / 8 = 12, 102 + 12 + 1 =
    // 115, 115 / 8 = 14, plus 1 gives 15.
    if (adsOffset <= 0) return 0;
    return (totalImages + totalImages / adsOffset + 1) / adsOffset + 1;
}

int NextFreeApp(const std::vector<bool>& linkTrack, int current) {
    const int n = static_cast<int>(linkTrack.size());
    if (n == 0) return current;
    for (int step = 1; step < n; ++step) {
        // The second modulo keeps the index in range for a negative `current`. With flags {1, 0,
        // 1, 1} and current 2, the steps try 3, then 0, then return 1.
        const int i = ((current + step) % n + n) % n;
        if (!linkTrack[static_cast<std::size_t>(i)]) return i;
    }
    return current;
}

}  // namespace frame
