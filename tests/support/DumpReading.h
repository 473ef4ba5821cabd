// Reading the scene as the driver dumps it: the first object at a path and its components' fields.
// Every scene test harness reads the game this way.
#pragma once
#include <string>

#include "tests/support/GameHarness.h"

namespace testsupport {

using nlohmann::json;

// The first dumped object at `path` (or null).
inline json Node(GameHarness& g, const std::string& path) {
    json a = g.Run("dump \"" + path + "\"");
    if (!a.value("ok", false) || a["roots"].empty()) return nullptr;
    return std::move(a["roots"][0]);
}

// The fields of the first component of `type` on a dumped node, without copying them.
inline const json* FieldsAt(const json& node, const std::string& type) {
    if (!node.is_object()) return nullptr;
    for (const json& c : node["components"])
        if (c["type"] == type) return &c["fields"];
    return nullptr;
}

inline json FieldsOf(const json& node, const std::string& type) {
    const json* f = FieldsAt(node, type);
    return f ? *f : json(nullptr);
}

}  // namespace testsupport
