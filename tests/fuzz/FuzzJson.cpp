// Fuzz target: the engine's JSON loader for outside data, and its lookups that must never throw.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/media/resources/Json.h"

// Feeds arbitrary bytes to the JSON loader and, when a value comes back, runs typed lookups, an
// index lookup and a dump over it, so that an escaping exception ends the run as a failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        eng::Log::SetEcho(false);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const eng::JsonParseResult parsed = eng::ParseJson(text, "fuzz input");
    // The two sides are equal when a value comes with an error text or when both are missing, so
    // exactly one must be present.
    if (parsed.value.has_value() == !parsed.error.empty()) __builtin_trap();
    if (!parsed.value) return 0;
    const nlohmann::json& j = *parsed.value;
    for (const char* key : {"name", "1", "layers", ""}) {
        (void)eng::JsonGet<int>(j, key);
        (void)eng::JsonGet<float>(j, key);
        (void)eng::JsonGet<std::string>(j, key);
        (void)eng::JsonGet<bool>(j, key);
    }
    (void)eng::JsonAt(j, 0);
    (void)j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return 0;
}
