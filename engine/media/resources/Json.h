// JSON from outside data, read safely: parse errors and deep nesting are refused with a reason,
// and lookups never throw or insert (no operator[] on a missing key).
#pragma once
#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Deeper than this, a document is refused (our files nest a handful of levels).
inline constexpr int kMaxJsonDepth = 64;

struct JsonParseResult {
    std::optional<nlohmann::json> value;
    std::string error;  // set when value is empty
};

// `source` names the data in the error ("levels/order.json").
JsonParseResult ParseJson(std::string_view text, std::string_view source, int maxDepth = kMaxJsonDepth);

// The member `key` of an object, or null when j is not an object or has no such key.
const nlohmann::json* JsonFind(const nlohmann::json& j, std::string_view key);
// Element `index` of an array, or null.
const nlohmann::json* JsonAt(const nlohmann::json& j, size_t index);

// The member converted to T, or nullopt when it is missing or of another type.
template <class T>
std::optional<T> JsonGet(const nlohmann::json& j, std::string_view key) {
    const nlohmann::json* v = JsonFind(j, key);
    if (!v) return std::nullopt;
    if constexpr (std::is_same_v<T, bool>) {
        if (!v->is_boolean()) return std::nullopt;
    } else if constexpr (std::is_integral_v<T>) {
        // Out-of-range numbers are refused rather than wrapped; 3.0 is not an integer.
        if (v->is_number_unsigned()) {
            auto u = v->get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<T>::max())) return std::nullopt;
            return static_cast<T>(u);
        }
        if (!v->is_number_integer()) return std::nullopt;
        auto i = v->get<int64_t>();
        if (i < static_cast<int64_t>(std::numeric_limits<T>::min())) return std::nullopt;
        if (i > 0 && static_cast<uint64_t>(i) > static_cast<uint64_t>(std::numeric_limits<T>::max()))
            return std::nullopt;
        return static_cast<T>(i);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!v->is_number()) return std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!v->is_string()) return std::nullopt;
    }
    try {
        return v->get<T>();
    } catch (const nlohmann::json::exception&) { return std::nullopt; }
}

// The member converted to T, or `fallback`.
template <class T>
T JsonValue(const nlohmann::json& j, std::string_view key, T fallback) {
    auto v = JsonGet<T>(j, key);
    return v ? *v : fallback;
}
inline std::string JsonValue(const nlohmann::json& j, std::string_view key, const char* fallback) {
    return JsonValue<std::string>(j, key, fallback);
}

}  // namespace eng
