// Safe reading of level templates from JSON: contains/at/value only, ranges checked.
#include "screwsort/rules/LevelBundle.h"

#include "screwsort/rules/JsonText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "screwsort/rules/LevelValidation.h"

namespace screwsort {

using nlohmann::json;

namespace {

// Upper bounds on list sizes: far above any real level, low enough to bound the work.
constexpr std::size_t kMaxLayers = 32;
constexpr std::size_t kMaxPlatesPerLayer = 64;
constexpr std::size_t kMaxPolygonPoints = 256;
constexpr std::size_t kMaxPieces = 128;
constexpr std::size_t kMaxHoles = 64;
constexpr std::size_t kMaxScrewsPerPlate = 64;
constexpr std::size_t kMaxBoxes = 256;
constexpr std::size_t kMaxSlotsPerBox = 16;

// Copies JSON values into the level structs, checking each on the way. A reading method returns
// false at the first bad value, after Fail has noted where it stands, and its callers hand that
// false straight up. Output arguments may be partly filled by then, so a result counts only when
// the outermost call returns true.
struct Reader {
    std::string error;

    // Returns false so a check can record its message and leave in one statement. The first
    // message wins.
    bool Fail(const std::string& where, const std::string& what) {
        if (error.empty()) error = where + ": " + what;
        return false;
    }

    // The returned pointer leads into obj and lasts only as long as that document. A field whose
    // value is null still counts as present; the caller's type check then refuses it.
    const json* Field(const json& obj, const char* key, const std::string& where) {
        if (!obj.is_object()) {
            Fail(where, "must be an object");
            return nullptr;
        }
        const auto it = obj.find(key);
        if (it == obj.end()) {
            Fail(where, std::string("missing field \"") + key + "\"");
            return nullptr;
        }
        return &*it;
    }

    bool Int(const json& v, const std::string& where, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
        // A number written as 3.0 is stored as floating point and is refused here, even though its
        // value is whole.
        if (!v.is_number_integer()) return Fail(where, "must be an integer");
        if (v.is_number_unsigned()) {
            const auto u = v.get<std::uint64_t>();
            // Compared while still unsigned: 18446744073709551615 would turn into -1 if cast
            // first. This needs hi to be non-negative, as it is in the calls from this struct.
            if (u > static_cast<std::uint64_t>(hi)) return Fail(where, "out of range");
            out = static_cast<std::int64_t>(u);
        } else {
            out = v.get<std::int64_t>();
        }
        if (out < lo || out > hi)
            return Fail(where, "out of range " + std::to_string(lo) + ".." + std::to_string(hi));
        return true;
    }

    bool Number(const json& v, const std::string& where, double& out) {
        if (!v.is_number()) return Fail(where, "must be a number");
        out = v.get<double>();
        // NaN makes ordered comparisons false, so a later check of the form x < limit would let it
        // through.
        if (!std::isfinite(out)) return Fail(where, "must be finite");
        return true;
    }

    // The size is checked before the caller reads an entry, so an oversized list costs no work per
    // entry.
    bool Array(const json& v, const std::string& where, std::size_t maxSize) {
        if (!v.is_array()) return Fail(where, "must be an array");
        if (v.size() > maxSize) return Fail(where, "has more than " + std::to_string(maxSize) + " entries");
        return true;
    }

    bool Point(const json& v, const std::string& where, geom::Vec2& out) {
        if (!v.is_array() || v.size() != 2) return Fail(where, "a point must be [x, y]");
        return Number(v.at(0), where + "[0]", out.x) && Number(v.at(1), where + "[1]", out.y);
    }

    // Checks form only: an empty array passes and leaves an empty polygon.
    bool Points(const json& v, const std::string& where, geom::Polygon& out) {
        if (!Array(v, where, kMaxPolygonPoints)) return false;
        out.clear();
        for (std::size_t i = 0; i < v.size(); ++i) {
            geom::Vec2 p;
            if (!Point(v.at(i), where + "[" + std::to_string(i) + "]", p)) return false;
            out.push_back(p);
        }
        return true;
    }

    // The list in field `key` of `obj`: at most `maxSize` entries, each read by `readOne(value,
    // where, entry)` and appended to `out`.
    template <class T, class ReadOne>
    bool List(const json& obj, const char* key, const std::string& where, std::size_t maxSize,
              std::vector<T>& out, ReadOne readOne) {
        const json* f = Field(obj, key, where);
        const std::string at = where + "." + key;
        // When the field is absent f is null, and the short circuit keeps it from being
        // dereferenced; Field has already recorded the error.
        if (!f || !Array(*f, at, maxSize)) return false;
        for (std::size_t i = 0; i < f->size(); ++i) {
            T entry{};
            if (!readOne(f->at(i), at + "[" + std::to_string(i) + "]", entry)) return false;
            // Entries are appended to whatever out holds, and those read before a bad one stay
            // there.
            out.push_back(std::move(entry));
        }
        return true;
    }

    static int HexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    bool Tint(const json& v, const std::string& where, Rgba& out) {
        if (!v.is_string()) return Fail(where, "must be a colour string \"#RRGGBB\" or \"#RRGGBBAA\"");
        const std::string& s = v.get_ref<const std::string&>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            return Fail(where, "must be \"#RRGGBB\" or \"#RRGGBBAA\"");
        // Alpha starts at 255, so the six-digit form gives an opaque colour.
        std::uint8_t channels[4] = {0, 0, 0, 255};
        // Seven characters run c = 0..2 and nine run c = 0..3. "#FF8000" gives 255, 128 (8 * 16 +
        // 0), 0 and keeps alpha 255.
        for (std::size_t c = 0; c * 2 + 1 < s.size(); ++c) {
            const int hi = HexDigit(s[1 + c * 2]), lo = HexDigit(s[2 + c * 2]);
            if (hi < 0 || lo < 0) return Fail(where, "has a character that is not hexadecimal");
            channels[c] = static_cast<std::uint8_t>(hi * 16 + lo);
        }
        out = {channels[0], channels[1], channels[2], channels[3]};
        return true;
    }

    bool Screw(const json& v, const std::string& where, ScrewDef& out) {
        std::int64_t hole = 0, color = 0, type = 0;
        const json* f;
        // The upper bound only keeps the index within int; it is not compared with the plate's
        // number of holes here.
        if (!(f = Field(v, "hole", where)) || !Int(*f, where + ".hole", 0, 1 << 20, hole)) return false;
        if (!(f = Field(v, "binderColor", where)) ||
            !Int(*f, where + ".binderColor", 0, kColorNameCount - 1, color))
            return false;
        if (!(f = Field(v, "binderType", where)) ||
            !Int(*f, where + ".binderType", 0, kBinderTypeCount - 1, type))
            return false;
        out.hole = static_cast<int>(hole);
        // Both conversions are dereferenced without a test, so the ranges checked above must stay
        // in step with the values they accept.
        out.binderColor = *ColorNameFromInt(color);
        out.binderType = *BinderTypeFromInt(type);
        return true;
    }

    bool Plate(const json& v, const std::string& where, PlateDef& out) {
        const json* f;
        if (!(f = Field(v, "name", where))) return false;
        if (!f->is_string()) return Fail(where + ".name", "must be a string");
        out.name = f->get<std::string>();
        if (!(f = Field(v, "tint", where)) || !Tint(*f, where + ".tint", out.tint)) return false;
        if (!(f = Field(v, "outline", where)) || !Points(*f, where + ".outline", out.outline)) return false;
        // The lists are read in the order pieces, holes, screws, and && stops at the first that
        // fails.
        return List(v, "pieces", where, kMaxPieces, out.pieces,
                    [this](const json& e, const std::string& at, geom::Polygon& piece) {
                        return Points(e, at, piece);
                    }) &&
               List(
                   v, "holes", where, kMaxHoles, out.holes,
                   [this](const json& e, const std::string& at, geom::Vec2& p) { return Point(e, at, p); }) &&
               List(v, "screws", where, kMaxScrewsPerPlate, out.screws,
                    [this](const json& e, const std::string& at, ScrewDef& screw) {
                        return Screw(e, at, screw);
                    });
    }

    bool Box(const json& v, const std::string& where, BoxData& out) {
        const json* f;
        std::int64_t color = 0;
        if (!(f = Field(v, "busColor", where)) ||
            !Int(*f, where + ".busColor", 0, kColorNameCount - 1, color))
            return false;
        out.busColor = *ColorNameFromInt(color);
        return List(v, "busSlots", where, kMaxSlotsPerBox, out.busSlots,
                    [this](const json& e, const std::string& at, BinderType& type) {
                        std::int64_t t = 0;
                        // The range check must come before the conversion, whose result is
                        // dereferenced untested.
                        if (!Int(e, at, 0, kBinderTypeCount - 1, t)) return false;
                        type = *BinderTypeFromInt(t);
                        return true;
                    });
    }

    bool Template(const json& v, std::string_view key, LevelTemplate& out) {
        const std::string where = "template \"" + std::string(key) + "\"";
        if (!v.is_object()) return Fail(where, "must be an object");
        const json* f;
        if (!(f = Field(v, "name", where))) return false;
        // The name is stored twice in the bundle, as key and as field. Requiring them to match
        // catches a template that was copied or renamed in only one place.
        if (!f->is_string() || f->get_ref<const std::string&>() != key)
            return Fail(where + ".name", "must equal the template's key");
        out.name = std::string(key);
        if (!(f = Field(v, "screwRadius", where)) || !Number(*f, where + ".screwRadius", out.screwRadius))
            return false;
        // One variable serves both integer fields below, so each value has to be copied out before
        // the next read.
        std::int64_t n = 0;
        if (!(f = Field(v, "slotsCountOfWaitingBar", where)) ||
            !Int(*f, where + ".slotsCountOfWaitingBar", 0, 1000, n))
            return false;
        out.levelData.slotsCountOfWaitingBar = static_cast<int>(n);
        if (!(f = Field(v, "isLayerAnim", where))) return false;
        if (!f->is_boolean()) return Fail(where + ".isLayerAnim", "must be true or false");
        out.levelData.isLayerAnim = f->get<bool>();
        if (!(f = Field(v, "totalSlots", where)) || !Int(*f, where + ".totalSlots", 0, 100000, n))
            return false;
        out.levelData.totalSlots = static_cast<int>(n);
        // Boxes come before layers, so when both are bad the error names the box.
        return List(v, "boxData", where, kMaxBoxes, out.levelData.boxData,
                    [this](const json& e, const std::string& at, BoxData& box) { return Box(e, at, box); }) &&
               List(v, "layers", where, kMaxLayers, out.layers,
                    [this](const json& e, const std::string& at, LayerDef& layer) {
                        return Layer(e, at, layer);
                    });
    }

    bool Layer(const json& v, const std::string& where, LayerDef& out) {
        std::int64_t n = 0;
        const json* f;
        // Layer numbers run from 0 to 31, which matches the limit of 32 layers in the list. Two
        // entries with the same number are not refused at this step.
        if (!(f = Field(v, "layer", where)) || !Int(*f, where + ".layer", 0, 31, n)) return false;
        out.layer = static_cast<int>(n);
        return List(
            v, "plates", where, kMaxPlatesPerLayer, out.plates,
            [this](const json& e, const std::string& at, PlateDef& plate) { return Plate(e, at, plate); });
    }
};

}  // namespace

// Counts brackets without building a document, so FromText can refuse deep nesting before the
// parser runs. Brackets inside strings are skipped: {"a":[1,"]"]} gives 2.
int JsonNestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    rules::JsonTextScan scan;
    for (const char c : text) {
        if (!scan.Structural(c)) continue;
        if (c == '[' || c == '{')
            deepest = std::max(deepest, ++depth);
        else if (c == ']' || c == '}')
            --depth;
    }
    return deepest;
}

// Fills only the level and leaves the error untouched; Failed does the reverse.
TemplateLoad TemplateLoad::Loaded(LevelTemplate level) {
    TemplateLoad t;
    t.level = std::move(level);
    return t;
}

TemplateLoad TemplateLoad::Failed(std::string why) {
    TemplateLoad t;
    t.error = std::move(why);
    return t;
}

BundleOpen BundleOpen::Failed(std::string why) {
    BundleOpen b;
    b.error = std::move(why);
    return b;
}

// Takes a share in the parsed document, which stays const from here on. Templates remain JSON
// until Load asks for one.
LevelBundle::LevelBundle(std::shared_ptr<const json> root) : root_(std::move(root)) {}

// The checks run from cheap to costly: byte count, then nesting, then the parse itself, so text
// over either limit never reaches the parser. Failures come back as an error text instead of an
// exception.
BundleOpen LevelBundle::FromText(std::string_view text) {
    BundleOpen result;
    try {
        if (text.size() > kMaxBundleBytes) {
            result.error = "level bundle is larger than " + std::to_string(kMaxBundleBytes) + " bytes";
            return result;
        }
        if (JsonNestingDepth(text) > kMaxBundleNesting) {
            result.error = "level bundle nests deeper than " + std::to_string(kMaxBundleNesting) + " levels";
            return result;
        }
        // With exceptions off, malformed text yields a discarded value, tested next. The
        // surrounding catch still matters for other failures, such as running out of memory.
        auto root = std::make_shared<json>(json::parse(text, nullptr, /*allow_exceptions=*/false));
        if (root->is_discarded()) {
            result.error = "level bundle is not valid JSON";
            return result;
        }
        // Names, Contains and Load look templates up by key, so an array or a bare value at the
        // top is refused here.
        if (!root->is_object()) {
            result.error = "level bundle must be a JSON object keyed by template name";
            return result;
        }
        result.bundle = std::make_shared<LevelBundle>(std::move(root));
    } catch (const std::exception& e) {
        // Keeps the result to one outcome: a failure carries an error and no bundle.
        result.bundle.reset();
        result.error = std::string("level bundle could not be read: ") + e.what();
    }
    return result;
}

BundleOpen LevelBundle::OpenFile(const std::string& path) {
    try {
        // Binary mode stops newline translation, so the size limit is applied to the file's own
        // bytes.
        std::ifstream in(path, std::ios::binary);
        if (!in) return BundleOpen::Failed("cannot open level bundle \"" + path + "\"");
        std::ostringstream buffer;
        buffer << in.rdbuf();
        if (in.bad()) return BundleOpen::Failed("cannot read level bundle \"" + path + "\"");
        // The temporary string lives until FromText returns, and the parsed document holds its own
        // copies, so no view into it is left behind. An empty file ends up here as empty text and
        // is refused as invalid JSON.
        return FromText(buffer.str());
    } catch (const std::exception& e) {
        return BundleOpen::Failed(std::string("cannot read level bundle: ") + e.what());
    }
}

// The library's default object type is an ordered map, so names come out sorted by key, not in
// file order.
std::vector<std::string> LevelBundle::Names() const {
    std::vector<std::string> names;
    for (auto it = root_->begin(); it != root_->end(); ++it) names.push_back(it.key());
    return names;
}

bool LevelBundle::Contains(std::string_view name) const {
    return root_->find(std::string(name)) != root_->end();
}

// Reads the template afresh on each call, and only the one asked for, so a broken template does
// not stop the others from loading.
TemplateLoad LevelBundle::Load(std::string_view name) const {
    try {
        const auto it = root_->find(std::string(name));
        if (it == root_->end())
            return TemplateLoad::Failed("level bundle has no template \"" + std::string(name) + "\"");
        return ParseTemplate(*it, name);
    } catch (const std::exception& e) {
        return TemplateLoad::Failed(std::string("template could not be read: ") + e.what());
    }
}

// Works in two stages: Reader checks the form of each value, then ValidateTemplate looks at the
// finished level as a whole. The second stage needs the first to succeed, since a failed read
// leaves the level half filled.
TemplateLoad ParseTemplate(const json& value, std::string_view name) {
    try {
        Reader reader;
        LevelTemplate level;
        if (!reader.Template(value, name, level)) return TemplateLoad::Failed(reader.error);
        const std::vector<std::string> problems = ValidateTemplate(level);
        // Several problems may be found, but only the first goes into the message, so fixing it
        // can bring up another on the next load.
        if (!problems.empty())
            return TemplateLoad::Failed("template \"" + std::string(name) + "\": " + problems.front());
        return TemplateLoad::Loaded(std::move(level));
    } catch (const std::exception& e) {
        return TemplateLoad::Failed(std::string("template could not be read: ") + e.what());
    }
}

}  // namespace screwsort
