// Preference store: 32-bit ints, floats and strings under string keys.
//
// The game reads a value with a default and writes it at once, never caching;
// so every Set is durable on its own (one transaction, on disk when it
// returns) and Save() has nothing left to do. A key holds one type: reading it
// as another type answers the caller's default (and logs once per key).
//
// Two implementations: SqlitePreferenceStore (the desktop one, a SQLite file in
// the data folder) and MemoryPreferenceStore (the test double, also the
// fallback when the data folder cannot be used). Use from one thread.
#pragma once

#include <cstdint>
#include <memory>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

using PrefValue = std::variant<std::int32_t, float, std::string>;

// What the UI may show about the store: whether values survive this run and,
// when something went wrong, a sentence for the player.
struct PreferenceStatus {
    bool persistent = true;      // false: values live in memory for this run only
    std::string warning;         // empty when all is well
    std::string movedAsidePath;  // a damaged file that was renamed at open, if any
    bool readOnly = false;       // the saved file was read but cannot be written
    bool unsaved = false;        // values changed since the disk last took a write
};

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
    // The stored value whatever its type (for the driver's dumps).
    virtual std::optional<PrefValue> GetValue(std::string_view key) = 0;

    // Each returns true only when the value will still be there after a
    // restart. On false the value is kept for this run (reads answer it) and
    // the failure was logged; a store that fell back to memory keeps trying
    // the disk on later writes and writes every kept value back once it can.
    virtual bool SetInt(std::string_view key, std::int32_t value) = 0;
    virtual bool SetFloat(std::string_view key, float value) = 0;
    virtual bool SetString(std::string_view key, std::string_view value) = 0;

    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Every Set is already durable, so there is nothing to flush; kept for
    // callers written against stores that batch. Returns Status().persistent:
    // false when values live in memory only.
    virtual bool Save() = 0;

    virtual std::vector<std::string> Keys() = 0;
    virtual PreferenceStatus Status() const = 0;
};

// The test double, and the fallback of the SQLite store: a map in memory.
class MemoryPreferenceStore final : public PreferenceStore {
public:
    MemoryPreferenceStore() = default;
    // A fallback store carries the reason it is not persistent.
    explicit MemoryPreferenceStore(PreferenceStatus status) : status_(std::move(status)) {}

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) override;
    float GetFloat(std::string_view key, float defaultValue) override;
    std::string GetString(std::string_view key, std::string_view defaultValue) override;
    std::optional<PrefValue> GetValue(std::string_view key) override;
    // Sets answer Status().persistent: true for the test double, false for a fallback.
    bool SetInt(std::string_view key, std::int32_t value) override;
    bool SetFloat(std::string_view key, float value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override { return status_.persistent; }
    std::vector<std::string> Keys() override;
    PreferenceStatus Status() const override { return status_; }

    void SetStatus(PreferenceStatus status) { status_ = std::move(status); }

private:
    std::optional<PrefValue> Find(std::string_view key) const;
    PreferenceStatus status_{true, "", ""};
    std::map<std::string, PrefValue, std::less<>> values_;
    std::set<std::string, std::less<>> wrongTypeLogged_;
};

struct SqliteStoreOptions {
    // File name inside the data folder.
    std::string fileName = "preferences.sqlite3";
    // true: fsync the WAL on every commit (survives power loss, a few ms per set);
    // false: the commit reaches the OS before Set returns (survives the process
    // being killed, not a power cut). The desktop app keeps true.
    bool syncEveryWrite = true;
    // The file may not grow past this (a runaway loop of new keys cannot fill
    // the disk); a set beyond it fails and the store goes on in memory.
    std::int64_t maxBytes = 64ll * 1024 * 1024;
    // While the disk refuses writes, later writes try it again at most this
    // often (seconds); the writes between fail at once. Each try writes every
    // kept value, so a store grown to maxBytes must not retry on every set.
    double retrySeconds = 2.0;
    // SQLite VFS to open the file with; empty for the default (tests pass a
    // shim that fails writes as a full disk would).
    std::string vfs;
};

// Opens (or creates) the store in dataDir. Never fails: a damaged, empty or
// foreign file is moved aside untouched (renamed with a time stamp) and a fresh
// store starts; a file that can be read but not written is read into memory
// (saved progress still shows); a folder that cannot be used gives a store in
// memory. Status() carries the warning for the player in each case.
std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::string& dataDir,
                                                     const SqliteStoreOptions& options = {});

}  // namespace platform
