// Written by hand around nlohmann's number printing, so a template reads as a few screens of
// rows rather than one number a line; read through checked lookups only (no throwing access).
#include "popit/rules/ToyTemplate.h"

#include <cmath>

namespace popit::rules {
namespace {

using json = nlohmann::json;

// Limits far above any shipped toy, so a damaged file cannot ask for huge meshes.
constexpr size_t kMaxCorners = 2048;
// ToyProblem compares bubbles pair by pair, so this also bounds that work: 400 bubbles make 79,800
// pairs.
constexpr size_t kMaxBubbles = 400;

// Rounds in double, so the shortest printed form stays short: 0.62f is about 0.620000005 as a
// double, becomes 6200 after scaling and rounding, and prints as 0.62.
std::string Num(float v, double scale = 1e4) { return json(std::round(double(v) * scale) / scale).dump(); }

// Always returns false, so a caller can set the reason and leave in one statement. A null error
// pointer drops the text.
bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// Accepts null, so the result of Member can be passed straight in and a missing key fails like a
// wrong type. The range, ends included, is tested before narrowing to float, so a huge double is
// refused rather than converted.
std::optional<float> Finite(const json* j, float lo, float hi) {
    if (!j || !j->is_number()) return std::nullopt;
    double v = j->get<double>();
    if (!std::isfinite(v) || v < lo || v > hi) return std::nullopt;
    return float(v);
}

// The pointer refers into j, so it holds only while the document lives unchanged. A key whose
// value is JSON null gives a non-null pointer, which the callers' type checks then turn away.
const json* Member(const json& j, const char* key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

// Reads colours with count 3 and corners with count 2; count must not exceed 3, the size of the
// array. Slots beyond count stay 0.
std::optional<std::array<float, 3>> Triple(const json& j, size_t count, float lo, float hi) {
    if (!j.is_array() || j.size() != count) return std::nullopt;
    std::array<float, 3> out{};
    for (size_t i = 0; i < count; ++i) {
        auto v = Finite(&j[i], lo, hi);
        if (!v) return std::nullopt;
        out[i] = *v;
    }
    return out;
}

// Fills toy as it goes, so after a false return it may be half filled and must be dropped. Number,
// name, isSimpleDimpleSound and PosAngle are optional: when absent or of the wrong type they keep
// the defaults of ToyDesign. Any other fault refuses the template.
bool Read(const json& doc, ToyDesign& toy, std::string* error) {
    if (!doc.is_object()) return Fail(error, "not a JSON object");
    if (const json* n = Member(doc, "number"); n && n->is_number_integer()) toy.number = n->get<int>();
    if (const json* n = Member(doc, "name"); n && n->is_string()) toy.name = n->get<std::string>();
    const json* angle = Member(doc, "angle");
    if (!angle || !angle->is_string()) return Fail(error, "no \"angle\"");
    toy.angle = angle->get<std::string>();
    if (toy.angle != "x" && toy.angle != "y" && toy.angle != "z")
        return Fail(error, "\"angle\" is not x, y or z");
    const json* mode = Member(doc, "gameMode");
    // A missing mode, a non-string and an unknown name all end as nullopt and share one message.
    auto m = mode && mode->is_string() ? GameModeFromName(mode->get<std::string>()) : std::nullopt;
    if (!m) return Fail(error, "no known \"gameMode\"");
    toy.gameMode = *m;
    if (const json* s = Member(doc, "isSimpleDimpleSound"); s && s->is_boolean())
        toy.isSimpleDimpleSound = s->get<bool>();
    if (const json* p = Member(doc, "PosAngle"); p && p->is_string()) toy.PosAngle = p->get<std::string>();
    auto radius = Finite(Member(doc, "bubbleRadius"), 0.01f, 1);
    if (!radius) return Fail(error, "\"bubbleRadius\" missing or outside 0.01..1");
    toy.bubbleRadius = *radius;

    const json* colors = Member(doc, "colors");
    if (!colors || !colors->is_array() || colors->empty() || colors->size() > size_t(kMaxGroups))
        return Fail(error, "\"colors\" is not a list of 1 to 8 colours");
    for (const json& c : *colors) {
        auto rgb = Triple(c, 3, 0, 1);
        if (!rgb) return Fail(error, "a colour is not [r, g, b] in 0..1");
        toy.colors.push_back({(*rgb)[0], (*rgb)[1], (*rgb)[2]});
    }
    const json* outline = Member(doc, "outline");
    if (!outline || !outline->is_array() || outline->size() < 3 || outline->size() > kMaxCorners)
        return Fail(error, "\"outline\" is not a list of 3 to 2048 corners");
    std::vector<Point> corners;
    for (const json& p : *outline) {
        auto xy = Triple(p, 2, -2, 2);
        if (!xy) return Fail(error, "an outline corner is not [x, y] within 2 of the centre");
        corners.push_back({(*xy)[0], (*xy)[1]});
    }
    // Must come before ToyProblem, because this call builds the radius table that its outline
    // check reads.
    toy.SetOutline(std::move(corners));
    const json* bubbles = Member(doc, "bubbles");
    if (!bubbles || !bubbles->is_array() || bubbles->empty() || bubbles->size() > kMaxBubbles)
        return Fail(error, "\"bubbles\" is not a list of 1 to 400 bubbles");
    for (const json& b : *bubbles) {
        auto x = Finite(Member(b, "x"), -2, 2), y = Finite(Member(b, "y"), -2, 2);
        const json* g = Member(b, "group");
        // A bubble that is not an object also lands here, since Member then returns null for each
        // key. A group written as 2.0 is a floating-point number to the parser and is refused.
        if (!x || !y || !g || !g->is_number_integer())
            return Fail(error, "a bubble lacks \"x\", \"y\" or a whole \"group\"");
        toy.bubbles.push_back({*x, *y, g->get<int>()});
    }
    // The rules that span several fields wait until everything is loaded: group numbers against
    // colours, bubbles against the outline and against one another.
    std::string problem = ToyProblem(toy);
    if (!problem.empty()) return Fail(error, problem);
    return true;
}

}  // namespace

// The keys must match those looked up in Read. Strings go through json's dump, which adds the
// quotes and escapes. Coordinates and the radius keep four decimals and colours three, so a toy
// read back can differ slightly from the one written.
std::string WriteToyTemplate(const ToyDesign& toy) {
    std::string s = "{\n";
    s += "  \"number\": " + std::to_string(toy.number) + ",\n";
    s += "  \"name\": " + json(toy.name).dump() + ",\n";
    s += "  \"angle\": " + json(toy.angle).dump() + ",\n";
    s += "  \"gameMode\": " + json(GameModeName(toy.gameMode)).dump() + ",\n";
    s += "  \"isSimpleDimpleSound\": " + std::string(toy.isSimpleDimpleSound ? "true" : "false") + ",\n";
    s += "  \"PosAngle\": " + json(toy.PosAngle).dump() + ",\n";
    s += "  \"bubbleRadius\": " + Num(toy.bubbleRadius) + ",\n";
    s += "  \"colors\": [";
    for (size_t i = 0; i < toy.colors.size(); ++i) {
        const Rgb& c = toy.colors[i];
        s += (i ? ", [" : "[") + Num(c.r, 1e3) + ", " + Num(c.g, 1e3) + ", " + Num(c.b, 1e3) + "]";
    }
    s += "],\n  \"outline\": [";
    const auto& corners = toy.outline();
    for (size_t i = 0; i < corners.size(); ++i) {
        // Puts six corners on a row: corner 0 opens the first row without a comma, corners 6, 12
        // and so on start a new one, and the rest follow after a comma and a space.
        s += i == 0 ? "\n    " : (i % 6 == 0 ? ",\n    " : ", ");
        s += "[" + Num(corners[i][0]) + ", " + Num(corners[i][1]) + "]";
    }
    s += "\n  ],\n  \"bubbles\": [";
    for (size_t i = 0; i < toy.bubbles.size(); ++i) {
        const BubbleSpot& b = toy.bubbles[i];
        s += (i ? ",\n    " : "\n    ");
        s += "{\"x\": " + Num(b.x) + ", \"y\": " + Num(b.y) + ", \"group\": " + std::to_string(b.group) + "}";
    }
    s += "\n  ]\n}\n";
    return s;
}

// Starts from a fresh toy and hands it out only when Read accepts it, so a caller never sees a
// partly filled design. The reason for a refusal is left in error when that is not null.
std::optional<ToyDesign> ReadToyTemplate(const nlohmann::json& doc, std::string* error) {
    ToyDesign toy;
    if (!Read(doc, toy, error)) return std::nullopt;
    return toy;
}

}  // namespace popit::rules
