// JSON layout of the level bundle.
#include "screwsort/rules/LevelBundleWriter.h"

#include "screwsort/rules/JsonText.h"

#include <cstdio>

namespace screwsort {

using nlohmann::ordered_json;

namespace {

// Gives uppercase hex and drops the alpha pair when alpha is 255: 255, 0, 0, 255 becomes
// "#FF0000", and with alpha 128 it becomes "#FF000080".
std::string TintText(const Rgba& c) {
    // The longer form needs '#', eight digits and the terminating zero, which is exactly 10 bytes.
    char buf[10];
    if (c.a == 255)
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.r, c.g, c.b);
    else
        std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return buf;
}

// A JSON array of `items`, each written by `one`.
template <class Items, class One>
ordered_json ArrayOf(const Items& items, One one) {
    // Starting from an explicit array makes empty `items` come out as [] rather than null, which
    // is what a default-constructed JSON value would print.
    ordered_json a = ordered_json::array();
    for (const auto& item : items) a.push_back(one(item));
    return a;
}

ordered_json PointJson(const geom::Vec2& p) { return ordered_json::array({p.x, p.y}); }

ordered_json PointsJson(const geom::Polygon& poly) { return ArrayOf(poly, PointJson); }

ordered_json ScrewJson(const ScrewDef& s) {
    ordered_json screw = ordered_json::object();
    screw["hole"] = s.hole;
    screw["binderColor"] = ToInt(s.binderColor);
    screw["binderType"] = ToInt(s.binderType);
    return screw;
}

ordered_json PlateJson(const PlateDef& p) {
    ordered_json plate = ordered_json::object();
    plate["name"] = p.name;
    plate["tint"] = TintText(p.tint);
    plate["outline"] = PointsJson(p.outline);
    plate["pieces"] = ArrayOf(p.pieces, PointsJson);
    plate["holes"] = ArrayOf(p.holes, PointJson);
    plate["screws"] = ArrayOf(p.screws, ScrewJson);
    return plate;
}

ordered_json BoxJson(const BoxData& b) {
    ordered_json box = ordered_json::object();
    box["busColor"] = ToInt(b.busColor);
    box["busSlots"] = ArrayOf(b.busSlots, [](BinderType t) { return ordered_json(ToInt(t)); });
    return box;
}

ordered_json LayerJson(const LayerDef& layer) {
    ordered_json l = ordered_json::object();
    l["layer"] = layer.layer;
    l["plates"] = ArrayOf(layer.plates, PlateJson);
    return l;
}

bool IsScalar(const ordered_json& v) { return !v.is_array() && !v.is_object(); }

// Iterating an object visits its values, so this works for arrays and objects alike; an empty one
// counts as all scalar.
bool AllScalar(const ordered_json& v) {
    for (const auto& e : v)
        if (!IsScalar(e)) return false;
    return true;
}

// True for a non-empty array whose elements are all flat arrays; the length of each element is not
// checked. An outline passes, while a plate's non-empty "pieces" fails because it nests one level
// deeper, so each piece gets its own line.
bool IsPointList(const ordered_json& v) {
    if (!v.is_array() || v.empty()) return false;
    for (const auto& e : v)
        if (!e.is_array() || !AllScalar(e)) return false;
    return true;
}

// Inline arrays: dump compactly, then add a space after separators outside strings.
std::string SpaceOut(const std::string& compact) {
    std::string out;
    rules::JsonTextScan scan;
    for (const char c : compact) {
        out += c;
        // Structural runs before the comma test so that the scanner sees every character and can
        // follow where strings begin and end. [1.5,2] becomes [1.5, 2], and a comma inside a
        // string stays as it is.
        if (scan.Structural(c) && c == ',') out += ' ';
    }
    return out;
}

// Appends `v` at the current end of `out` without leading spaces: the caller has already written
// the padding or the key. `indent` is the column of the line the value starts on, so the closing
// bracket returns there and children sit two further in.
void PrintSpaced(const ordered_json& v, int indent, std::string& out) {
    const std::string pad(static_cast<std::size_t>(indent + 2), ' ');
    const std::string closePad(static_cast<std::size_t>(indent), ' ');
    if (v.is_array() && (v.empty() || AllScalar(v) || IsPointList(v))) {
        out += SpaceOut(v.dump());
        return;
    }
    if (v.is_array()) {
        out += "[\n";
        for (std::size_t i = 0; i < v.size(); ++i) {
            out += pad;
            PrintSpaced(v.at(i), indent + 2, out);
            out += (i + 1 < v.size()) ? ",\n" : "\n";
        }
        out += closePad + "]";
        return;
    }
    // An object goes over several lines if it has more than four members or holds an array or
    // object. A screw, with three scalars, stays on one line; a box does not, because busSlots is
    // an array.
    if (v.is_object() && !v.empty() && !(AllScalar(v) && v.size() <= 4)) {
        out += "{\n";
        std::size_t i = 0;
        for (auto it = v.begin(); it != v.end(); ++it, ++i) {
            // Dumping the key as a JSON string adds the quotes and escapes special characters in
            // it.
            out += pad + ordered_json(it.key()).dump() + ": ";
            PrintSpaced(it.value(), indent + 2, out);
            out += (i + 1 < v.size()) ? ",\n" : "\n";
        }
        out += closePad + "}";
        return;
    }
    if (v.is_object() && !v.empty()) {
        out += "{";
        bool first = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (!first) out += ", ";
            first = false;
            out += ordered_json(it.key()).dump() + ": " + it.value().dump();
        }
        out += "}";
        return;
    }
    // Scalars and empty objects end up here.
    out += v.dump();
}

}  // namespace

std::string PrettyPrintCompact(const ordered_json& value) {
    std::string out;
    PrintSpaced(value, 0, out);
    return out;
}

// ordered_json keeps insertion order, so the order of these assignments is the key order in the
// text. totalSlots is written as stored, not recomputed from the boxes, and Print's scratch fields
// are left out.
ordered_json TemplateToJson(const LevelTemplate& level) {
    ordered_json t = ordered_json::object();
    t["name"] = level.name;
    t["screwRadius"] = level.screwRadius;
    t["slotsCountOfWaitingBar"] = level.levelData.slotsCountOfWaitingBar;
    t["isLayerAnim"] = level.levelData.isLayerAnim;
    t["totalSlots"] = level.levelData.totalSlots;
    t["boxData"] = ArrayOf(level.levelData.boxData, BoxJson);
    t["layers"] = ArrayOf(level.layers, LayerJson);
    return t;
}

std::string WriteBundleText(const std::vector<LevelTemplate>& levels) {
    ordered_json root = ordered_json::object();
    // Two levels with the same name share one entry: the later one replaces the value but keeps
    // the earlier one's position.
    for (const LevelTemplate& level : levels) root[level.name] = TemplateToJson(level);
    return PrettyPrintCompact(root) + "\n";
}

}  // namespace screwsort
