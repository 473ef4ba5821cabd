// The in-memory preference store: the test double and the SQLite store's fallback.
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace platform {

namespace {

// Keeps typed preferences in a map in memory and answers reads with the caller's default when a
// key is absent or holds another type. The typed getters go through Find and ReadAs, which logs a
// type mismatch once per key; a setter replaces the value and lets that key be logged again. The
// methods take no lock of their own; the SQLite store's getters and setters hold its mutex around
// them.
const char* TypeName(const PrefValue& v) {
    // The cases follow the order of PrefValue's alternatives. The SQLite store writes the same
    // index to its type column, so a new order would also misread saved files.
    switch (v.index()) {
        case 0:
            return "an int";
        case 1:
            return "a float";
        default:
            return "a string";
    }
}

}  // namespace

std::optional<PrefValue> MemoryPreferenceStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

template <typename T>
static T ReadAs(const std::optional<PrefValue>& v, std::string_view key, T defaultValue, const char* wanted,
                std::set<std::string, std::less<>>& logged) {
    if (!v) return defaultValue;
    // The type must match exactly: an int 3 read as a float gives the default, not 3.0.
    if (const T* p = std::get_if<T>(&*v)) return *p;
    if (logged.find(key) == logged.end()) {
        logged.emplace(key);
        LogWarning("preference \"" + std::string(key) + "\" holds " + TypeName(*v) + ", read as " + wanted +
                   ": answering the default");
    }
    return defaultValue;
}

std::int32_t MemoryPreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) {
    return ReadAs<std::int32_t>(Find(key), key, defaultValue, "int", wrongTypeLogged_);
}

float MemoryPreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    return ReadAs<float>(Find(key), key, defaultValue, "float", wrongTypeLogged_);
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    return ReadAs<std::string>(Find(key), key, std::string(defaultValue), "string", wrongTypeLogged_);
}

std::optional<PrefValue> MemoryPreferenceStore::GetValue(std::string_view key) { return Find(key); }

bool MemoryPreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    values_.insert_or_assign(std::string(key), PrefValue(value));
    wrongTypeLogged_.erase(std::string(key));
    // The value is stored in either case; false only says that it will not outlast the process.
    return status_.persistent;
}

bool MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), PrefValue(value));
    wrongTypeLogged_.erase(std::string(key));
    return status_.persistent;
}

bool MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), PrefValue(std::string(value)));
    wrongTypeLogged_.erase(std::string(key));
    return status_.persistent;
}

bool MemoryPreferenceStore::HasKey(std::string_view key) { return values_.find(key) != values_.end(); }

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryPreferenceStore::DeleteAll() { values_.clear(); }

std::vector<std::string> MemoryPreferenceStore::Keys() {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [k, v] : values_) keys.push_back(k);
    return keys;
}

}  // namespace platform
