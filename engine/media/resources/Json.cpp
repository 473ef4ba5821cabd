// Guarded JSON parsing and lookups.
#include "engine/media/resources/Json.h"

#include "engine/core/Log.h"

namespace eng {

// Parses text into a JSON tree under a nesting limit, and looks up members and elements in such
// trees. A parse ends with either a value or a logged error, as the JSON library's exceptions are
// caught here. The lookups check the container's kind first; their pointers refer into the tree
// and last only as long as it does.
JsonParseResult ParseJson(std::string_view text, std::string_view source, int maxDepth) {
    JsonParseResult r;
    bool tooDeep = false;
    // The parser reports each container's depth as it opens; past the cap, drop it and refuse.
    auto guard = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        // The outermost container opens at depth 0: with maxDepth 2, [[1]] passes, while the third
        // bracket of [[[1]]] arrives at depth 2 and is refused.
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            depth >= maxDepth) {
            tooDeep = true;
            return false;
        }
        return !tooDeep;
    };
    try {
        nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), guard);
        // Returning false from the callback discards values without ending the parse, so the flag
        // is what tells a refused document from a finished one.
        if (tooDeep) {
            r.error = Str("JSON \"", source, "\": nested deeper than ", maxDepth, " levels");
        } else {
            r.value = std::move(j);
        }
    } catch (const nlohmann::json::exception& e) { r.error = Str("JSON \"", source, "\": ", e.what()); }
    if (!r.error.empty()) Log::Error(r.error);
    return r;
}

const nlohmann::json* JsonFind(const nlohmann::json& j, std::string_view key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

const nlohmann::json* JsonAt(const nlohmann::json& j, size_t index) {
    if (!j.is_array() || index >= j.size()) return nullptr;
    return &j[index];
}

}  // namespace eng
