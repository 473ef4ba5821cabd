// Loads the setting file through the engine's resources; icons from the kit's shape kinds.
#include "frame/AdvertisedAppsStore.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/media/resources/Resources.h"
#include "frame/GlobalValues.h"
#include "frame/ui/Palette.h"
#include "platform/Current.h"

namespace frame {

using namespace eng;

namespace {
// Reads the advertised apps from one JSON resource and turns an entry into a store link or into
// icon shapes. Advertised() loads the list on its first call and hands out the same object
// afterwards, also copying the package names into GlobalValues::appUrls. OpenStorePage looks its
// app up in that list, while the two shape functions work only on the entry they are given.
constexpr const char* kFile = "ads/advertised_apps.json";
}

// The static's initialiser runs on the first call only, so a failed read is not retried: the empty
// list stays until the process ends.
const AdvertisedApps& Advertised() {
    static const AdvertisedApps apps = [] {
        std::optional<std::string> text = Resources::LoadText(kFile);
        if (!text) {
            Log::Error(std::string("cross-promotion: cannot read ") + kFile + "; no apps to advertise");
            return AdvertisedApps{};
        }
        std::vector<std::string> errors;
        AdvertisedApps a = ParseAdvertisedApps(*text, &errors);
        for (const std::string& e : errors) Log::Warning(std::string("cross-promotion: ") + kFile + ": " + e);
        return a;
    }();
    // Checked on every call, but by length alone: a list of equal length counts as already filled.
    // The copy keeps the file's order, so one index serves both lists.
    if (GlobalValues::appUrls.size() != apps.apps.size()) {
        GlobalValues::appUrls.clear();
        for (const AdvertisedApp& a : apps.apps) GlobalValues::appUrls.push_back(a.package);
    }
    return apps;
}

bool OpenStorePage(int appIndex) {
    const AdvertisedApps& a = Advertised();
    // Tested before the subscript below, which does no range check of its own. The result is also
    // false while there are no platform services or no device.
    if (appIndex < 0 || appIndex >= static_cast<int>(a.apps.size())) return false;
    platform::Services* s = platform::CurrentServices();
    if (!s || !s->device) return false;
    return s->device->OpenLink(StoreLink(a, a.apps[static_cast<std::size_t>(appIndex)].package));
}

// Lengths are fractions of `size`, so the look holds at any scale, except that the outline never
// drops below 2: at 64 texels 0.025 gives 1.6, raised to 2, while at 200 it gives 5.
ShapeDef AppIconShape(const AdvertisedApp& app, float size) {
    const Color c = Color::Hex(app.color);
    ShapeDef d = ShapeDef::RoundedRect(size, size, size * 0.24f, palette::Lighten(c, 0.12f));
    d.fill = ShapeFill::VerticalGradient;
    d.color2 = palette::Darken(c, 0.25f);
    d.bevelWidth = size * 0.05f;
    d.gloss = 0.25f;
    d.outlineWidth = std::max(2.0f, size * 0.025f);
    d.outlineColor = palette::Darken(c, 0.5f);
    d.shadowBlur = size * 0.06f;
    d.shadowOffset = {0, -size * 0.04f};
    d.name = "app icon " + app.name;
    return d;
}

ShapeDef AppGlyphShape(const AdvertisedApp& app, float size) {
    ShapeDef d;
    d.width = d.height = size;
    d.color = Color::White();
    d.bevelWidth = size * 0.05f;
    d.bevelShade = 0.18f;
    d.shadowBlur = size * 0.05f;
    d.shadowOffset = {0, -size * 0.04f};
    const std::string& g = app.glyph;
    if (g == "circle") {
        d.kind = ShapeKind::Circle;
    } else if (g == "ring") {
        d.kind = ShapeKind::Ring;
        d.ringWidth = size * 0.22f;
    } else if (g == "hexagon") {
        d.kind = ShapeKind::RegularPolygon;
        d.sides = 6;
        d.cornerRadius = size * 0.08f;
    } else if (g == "diamond") {
        d.kind = ShapeKind::RegularPolygon;
        d.sides = 4;
        d.cornerRadius = size * 0.06f;
    } else if (g == "triangle") {
        d.kind = ShapeKind::RegularPolygon;
        d.sides = 3;
        d.cornerRadius = size * 0.08f;
    } else if (g == "square") {
        d.kind = ShapeKind::RoundedRect;
        d.cornerRadius = size * 0.18f;
        d.width = d.height = size * 0.8f;
    } else if (g == "heart") {
        d.kind = ShapeKind::Polygon;
        // Samples a closed heart curve at 48 points; dividing by 48 rather than 47 keeps the last
        // point from repeating the first. The curve's x runs from -16 to 16 and its tip is at y =
        // -17, so dividing by 36 fits it inside `size`. At size 90 the tip lands at -42.5 + 3.6 =
        // -38.9.
        for (int i = 0; i < 48; ++i) {
            const float t = static_cast<float>(i) / 48 * 2 * 3.14159265f;
            // The odd whole exponent keeps the sine's sign, which makes the left half mirror the
            // right.
            const float x = 16 * std::pow(std::sin(t), 3.0f);
            const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
            d.points.push_back({x * size / 36, y * size / 36 + size * 0.04f});
        }
    } else {
        // Any glyph name not matched above, an empty one included, becomes a five-pointed star, so
        // an unknown value still draws a mark.
        d.kind = ShapeKind::Star;
        d.sides = 5;
        d.cornerRadius = size * 0.05f;
    }
    d.name = "app mark " + g;
    return d;
}

}  // namespace frame
