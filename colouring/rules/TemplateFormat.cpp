/*
 * Converts a template to JSON text and back. Writing rounds coordinates to thousandths and stores
 * vertices as whole numbers, which reading divides by 1000 again. Reading fills a local template
 * from the top down, since later checks rely on parts read earlier. Any failed check or JSON error
 * leaves through an exception that ReadTemplate catches and turns into an empty result and a
 * message.
 */
#include "colouring/rules/TemplateFormat.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace colouring {

using nlohmann::json;

namespace {
json ColourJson(Rgba32 c) { return json::array({c.r, c.g, c.b, c.a}); }
json BoundsJson(const Bounds& b) {
    auto r = [](float v) { return std::round(double(v) * 1000.0) / 1000.0; };
    return json::array({r(b.x), r(b.y), r(b.width), r(b.height)});
}
// Rounds in double, because a float widened directly would print its binary tail: 0.1f would
// appear as 0.10000000149011612 instead of 0.1.
double R3(float v) { return std::round(double(v) * 1000.0) / 1000.0; }

// Thrown for failed format checks. It is not a std::exception, so ReadTemplate catches it
// separately and passes its text on without the "malformed template" prefix.
struct Fail {
    std::string what;
};

Rgba32 ReadColour(const json& j) {
    if (!j.is_array() || j.size() != 4) throw Fail{"a colour needs four channels"};
    auto ch = [&](size_t i) {
        const int v = j.at(i).get<int>();
        // Must come before the cast, which would wrap silently: 300 would turn into 44.
        if (v < 0 || v > 255) throw Fail{"a colour channel is outside 0..255"};
        return static_cast<uint8_t>(v);
    };
    return {ch(0), ch(1), ch(2), ch(3)};
}

Bounds ReadBounds(const json& j) {
    if (!j.is_array() || j.size() != 4) throw Fail{"bounds need four numbers"};
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
}
}  // namespace

std::string WriteTemplate(const PictureTemplate& tpl) {
    json out;
    out["format"] = kTemplateFormatVersion;
    out["bounds"] = BoundsJson(tpl.drawing.bounds);
    out["colors"] = json::array();
    for (Rgba32 c : tpl.colors) out["colors"].push_back(ColourJson(c));
    out["textParent"] = tpl.textParentName;
    json layers = json::array();
    for (const Layer& l : tpl.drawing.layers) {
        json shapes = json::array();
        for (const Shape& s : l.shapes) {
            json v = json::array();
            for (Point2 p : s.vertices) {
                // Vertices are flat x, y pairs of integers: 12.25 is written as 12250 and read
                // back as 12.25. Detail finer than a thousandth of a unit is lost.
                v.push_back(std::lround(double(p.x) * 1000.0));
                v.push_back(std::lround(double(p.y) * 1000.0));
            }
            shapes.push_back({{"v", v},
                              {"t", s.indices},
                              {"bounds", BoundsJson(s.bounds)},
                              {"fill", ColourJson(s.fill.color)}});
        }
        layers.push_back({{"name", l.name}, {"shapes", shapes}});
    }
    out["layers"] = std::move(layers);
    json groups = json::array();
    for (const ColorGroup& g : tpl.groups) {
        json labels = json::array();
        // Scales keep four decimals, one more than positions.
        for (const LabelInfo& l : g.labels)
            labels.push_back({{"name", l.name},
                              {"text", l.text},
                              {"pos", json::array({R3(l.x), R3(l.y), R3(l.z)})},
                              {"scale", std::round(double(l.scale) * 10000.0) / 10000.0}});
        groups.push_back({{"name", g.name},
                          {"color", ColourJson(g.info.color)},
                          {"layerIndexs", g.info.layerIndexs},
                          {"labels", labels}});
    }
    out["groups"] = std::move(groups);
    // Keys come out in alphabetical order whatever the order of assignment above. dump throws when
    // a string is not valid UTF-8, and nothing here catches that, so names must be UTF-8.
    return out.dump();
}

std::optional<PictureTemplate> ReadTemplate(const std::string& text, std::string* error) {
    try {
        const json in = json::parse(text);
        // A missing format field reads as 0 and is refused like a wrong version.
        if (in.value("format", 0) != kTemplateFormatVersion) throw Fail{"unknown template format"};
        PictureTemplate t;
        t.drawing.bounds = ReadBounds(in.at("bounds"));
        for (const json& c : in.at("colors")) t.colors.push_back(ReadColour(c));
        t.textParentName = in.at("textParent").get<std::string>();
        for (const json& lj : in.at("layers")) {
            Layer l;
            // A layer may lack a name. Fields read through at() are required, and their absence
            // throws.
            l.name = lj.value("name", "");
            for (const json& sj : lj.at("shapes")) {
                Shape s;
                const json& v = sj.at("v");
                // The loop below reads two entries per step, so an odd list would be read past its
                // end.
                if (v.size() % 2) throw Fail{"a vertex list has an odd length"};
                for (size_t i = 0; i < v.size(); i += 2)
                    s.vertices.push_back({v[i].get<float>() / 1000.0f, v[i + 1].get<float>() / 1000.0f});
                s.indices = sj.at("t").get<std::vector<int>>();
                if (s.indices.size() % 3) throw Fail{"a triangle list is not a multiple of three"};
                // Needs the vertices already loaded. After this check the indices can be used on
                // the vertex list directly.
                for (int i : s.indices)
                    if (i < 0 || size_t(i) >= s.vertices.size())
                        throw Fail{"a triangle index is out of range"};
                s.bounds = ReadBounds(sj.at("bounds"));
                s.fill.color = ReadColour(sj.at("fill"));
                l.shapes.push_back(std::move(s));
            }
            t.drawing.layers.push_back(std::move(l));
        }
        for (const json& gj : in.at("groups")) {
            ColorGroup g;
            g.name = gj.at("name").get<std::string>();
            g.info.color = ReadColour(gj.at("color"));
            g.info.layerIndexs = gj.at("layerIndexs").get<std::vector<int>>();
            // Layers must be read before groups for this test. Empty layers are refused as well,
            // since a label belongs to a layer with a shape, as in TextGenerator.
            for (int r : g.info.layerIndexs)
                if (r < 0 || size_t(r) >= t.drawing.layers.size() ||
                    t.drawing.layers[size_t(r)].shapes.empty())
                    throw Fail{"a group names a layer that does not exist"};
            for (const json& lj : gj.at("labels")) {
                LabelInfo l;
                l.name = lj.at("name").get<std::string>();
                l.text = lj.at("text").get<std::string>();
                const json& p = lj.at("pos");
                if (!p.is_array() || p.size() != 3) throw Fail{"a label position needs three numbers"};
                l.x = p[0].get<float>(), l.y = p[1].get<float>(), l.z = p[2].get<float>();
                l.scale = lj.at("scale").get<float>();
                g.labels.push_back(std::move(l));
            }
            // Label k belongs to layerIndexs[k], so the two lists must have equal length.
            if (g.labels.size() != g.info.layerIndexs.size())
                throw Fail{"a group's labels and layers differ"};
            t.groups.push_back(std::move(g));
        }
        // Group j is the group of palette colour j, so the counts must match.
        if (t.groups.size() != t.colors.size()) throw Fail{"groups and palette differ in length"};
        return t;
    } catch (const Fail& f) {
        if (error) *error = f.what;
    } catch (const std::exception& e) {
        if (error) *error = std::string("malformed template: ") + e.what();
    }
    // The partly filled template was local to the try block and is gone by now; error is written
    // on failure and left alone on success.
    return std::nullopt;
}

}  // namespace colouring
