// Collects a component's inspectable fields as JSON for the driver's scene dump.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

// Writes the fields a component reports into a JSON value, each under its name. Field picks the
// conversion from the static type at compile time, recurses into containers and hands math types
// and objects to the free functions declared here. An Inspector keeps only a reference to its
// output, so that JSON must outlive it.
class GameObject;
class Component;

nlohmann::json ToJson(Vec2 v);
nlohmann::json ToJson(Vec3 v);
nlohmann::json ToJson(const Color& c);
nlohmann::json ToJson(const Quat& q);
// An object is dumped as its path, or null when it is gone.
nlohmann::json PathJson(const GameObject* go);
nlohmann::json PathJson(const Component* c);

class Inspector {
public:
    explicit Inspector(nlohmann::json& out) : out_(out) {}

    template <class T>
    void Field(const char* name, const T& value) {
        out_[name] = Convert(value);
    }
    // Enumerations are dumped by name.
    void Enum(const char* name, const char* valueName) { out_[name] = valueName; }
    nlohmann::json& Raw() { return out_; }

private:
    template <class T>
    static nlohmann::json Convert(const T& v) {
        if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Color> ||
                      std::is_same_v<T, Quat>) {
            return ToJson(v);
        } else if constexpr (std::is_pointer_v<T>) {
            return PathJson(v);
        } else if constexpr (requires { v.Get(); }) {
            // A handle whose target is gone gives a null pointer here, which is dumped as null.
            return PathJson(v.Get());
        } else if constexpr (requires {
                                 v.begin();
                                 v.end();
                             } &&
                             !std::is_convertible_v<T, std::string>) {
            // Starting from an explicit array makes an empty container [] instead of null. Strings
            // also have begin and end, hence their exclusion above.
            nlohmann::json a = nlohmann::json::array();
            for (const auto& e : v) a.push_back(Convert(e));
            return a;
        } else if constexpr (std::is_enum_v<T>) {
            // An enumeration passed to Field comes out as its number; only Enum writes a name.
            return static_cast<std::underlying_type_t<T>>(v);
        } else {
            return nlohmann::json(v);
        }
    }
    nlohmann::json& out_;
};

}  // namespace eng
