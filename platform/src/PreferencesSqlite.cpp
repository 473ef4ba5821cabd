// The desktop preference store: one SQLite file (WAL journal) in the data folder.
//
// Every Set is one auto-committed statement, so one transaction; with
// synchronous=FULL the WAL is fsynced before the call returns. The file is
// checked (integrity_check, then its table layout) when it is opened, before
// anything is written to it. A damaged, empty or foreign file is closed first
// and only then renamed aside together with its -wal and -shm files: the live
// database is never copied, deleted or renamed while a connection has it open.
//
// When the disk stops taking writes (full, read-only, file removed) the store
// answers from memory with every value it knew, reports each write as failed,
// and on every later write tries to reopen the file and write all values back
// in one transaction; once that works it is on disk again.
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <limits>
#include <mutex>
#include <set>
#include <system_error>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

enum ValueType : int { kTypeInt = 0, kTypeFloat = 1, kTypeString = 2 };

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type INTEGER NOT NULL CHECK (type IN (0, 1, 2)),"
    " value"  // no declared type: values keep the storage class they were bound with
    ") WITHOUT ROWID";

// NaN cannot be stored as REAL (SQLite turns it into NULL), so it is kept as text.
constexpr const char* kNanText = "NaN";

bool IsCorruption(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// One owned prepared statement.
class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { Reset(); }
    void Reset() {
        if (stmt_) sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
    int Prepare(sqlite3* db, const char* sql) {
        Reset();
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
    }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Resets and clears a statement when a call leaves, whatever path it takes.
struct StatementUse {
    explicit StatementUse(sqlite3_stmt* s) : stmt(s) {}
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    ~StatementUse() { Done(); }
    // Early, before the connection may be closed.
    void Done() {
        if (!stmt) return;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
        stmt = nullptr;
    }
    sqlite3_stmt* stmt;
};

int BindText(sqlite3_stmt* s, int index, std::string_view text) {
    return sqlite3_bind_text64(s, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

enum class OpenOutcome { kOk, kCorrupt, kReadOnly, kUnusable };

// What the player is told (the log carries the technical reason).
constexpr const char* kDamagedWarning = "Saved progress was damaged and has been reset.";
constexpr const char* kReadOnlyWarning =
    "Saved progress is shown, but progress cannot be saved on this device (its storage is read-only).";
constexpr const char* kUnusableWarning =
    "Progress cannot be saved on this device. It lasts until the game closes.";
constexpr const char* kLostDiskWarning =
    "Progress can no longer be saved on this device (its storage is full or unavailable). "
    "It will be saved again as soon as there is room.";

// A "file:" URI for path: everything but unreserved characters and '/' percent-encoded.
std::string FileUri(const std::string& path) {
    static const char* kHex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri;
}

// Whether this process may write the file (or create it) in its folder.
bool MayWrite(const std::string& path) {
    const std::string dir = fs::path(path).parent_path().string();
    if (::access(dir.empty() ? "." : dir.c_str(), W_OK | X_OK) != 0) return false;
    return ::access(path.c_str(), F_OK) != 0 || ::access(path.c_str(), W_OK) == 0;
}

class SqlitePreferenceStore final : public PreferenceStore {
public:
    SqlitePreferenceStore(std::string path, SqliteStoreOptions options)
        : path_(std::move(path)), options_(std::move(options)) {}
    ~SqlitePreferenceStore() override {
        // Values the disk refused get one last try when the game closes.
        if (memory_ && memory_->Status().unsaved) WriteBackLocked(/*now=*/true);
        CloseDb();
    }

    // Opens path_, moving a damaged file aside once, or reads a file that
    // cannot be written into memory. False: use an empty memory store instead.
    bool Open();

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue) override {
        std::lock_guard<std::mutex> lock(mu_);
        if (memory_) return memory_->GetInt(key, defaultValue);
        auto v = Read(key);
        if (!v) return defaultValue;
        if (auto* p = std::get_if<std::int32_t>(&*v)) return *p;
        WrongType(key, *v, "int");
        return defaultValue;
    }

    float GetFloat(std::string_view key, float defaultValue) override {
        std::lock_guard<std::mutex> lock(mu_);
        if (memory_) return memory_->GetFloat(key, defaultValue);
        auto v = Read(key);
        if (!v) return defaultValue;
        if (auto* p = std::get_if<float>(&*v)) return *p;
        WrongType(key, *v, "float");
        return defaultValue;
    }

    std::string GetString(std::string_view key, std::string_view defaultValue) override {
        std::lock_guard<std::mutex> lock(mu_);
        if (memory_) return memory_->GetString(key, defaultValue);
        auto v = Read(key);
        if (!v) return std::string(defaultValue);
        if (auto* p = std::get_if<std::string>(&*v)) return *p;
        WrongType(key, *v, "string");
        return std::string(defaultValue);
    }

    std::optional<PrefValue> GetValue(std::string_view key) override {
        std::lock_guard<std::mutex> lock(mu_);
        if (memory_) return memory_->GetValue(key);
        return Read(key);
    }

    bool SetInt(std::string_view key, std::int32_t value) override { return Write(key, PrefValue(value)); }
    bool SetFloat(std::string_view key, float value) override { return Write(key, PrefValue(value)); }
    bool SetString(std::string_view key, std::string_view value) override {
        return Write(key, PrefValue(std::string(value)));
    }

    bool HasKey(std::string_view key) override {
        std::lock_guard<std::mutex> lock(mu_);
        if (memory_) return memory_->HasKey(key);
        return Read(key).has_value();
    }

    void DeleteKey(std::string_view key) override {
        std::lock_guard<std::mutex> lock(mu_);
        if (memory_) {
            memory_->DeleteKey(key);
            MarkUnsaved();
            WriteBackLocked();
            return;
        }
        StatementUse use(delete_.get());
        int rc = BindText(use.stmt, 1, key);
        if (rc == SQLITE_OK) rc = sqlite3_step(use.stmt);
        if (rc != SQLITE_DONE) Failed("delete \"" + std::string(key) + "\"", rc);
        wrongTypeLogged_.erase(std::string(key));
    }

    void DeleteAll() override {
        std::lock_guard<std::mutex> lock(mu_);
        if (memory_) {
            memory_->DeleteAll();
            MarkUnsaved();
            WriteBackLocked();
            return;
        }
        StatementUse use(deleteAll_.get());
        const int rc = sqlite3_step(use.stmt);
        if (rc != SQLITE_DONE) Failed("delete all", rc);
        wrongTypeLogged_.clear();
    }

    bool Save() override {
        std::lock_guard<std::mutex> lock(mu_);
        return memory_ == nullptr || WriteBackLocked(/*now=*/true);
    }

    std::vector<std::string> Keys() override {
        std::lock_guard<std::mutex> lock(mu_);
        if (memory_) return memory_->Keys();
        std::vector<std::string> keys;
        StatementUse use(keys_.get());
        int rc;
        while ((rc = sqlite3_step(use.stmt)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(use.stmt, 0));
            keys.emplace_back(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(use.stmt, 0)));
        }
        if (rc != SQLITE_DONE) Failed("list keys", rc);
        return keys;
    }

    PreferenceStatus Status() const override {
        std::lock_guard<std::mutex> lock(mu_);
        return memory_ ? memory_->Status() : status_;
    }

    // Used by OpenPreferenceStore when Open() gave up: the store answers from memory.
    void UseMemory(std::string warning) {
        std::lock_guard<std::mutex> lock(mu_);
        DegradeLocked(std::move(warning), /*copyRows=*/false);
    }

private:
    // readOnly: open without writing anything (no journal change, no table);
    // immutable: also without locks or a write-ahead log beside it, for a
    // folder where SQLite cannot make the log it wants to read through.
    OpenOutcome TryOpen(std::string* why, bool readOnly = false, bool check = true, bool immutable = false);
    // Nullopt: the layout is ours (or the file is empty); else what is foreign.
    std::optional<std::string> ForeignLayout();
    bool HasTable();
    void RememberFile() {
        struct stat st {};
        if (::stat(path_.c_str(), &st) == 0) {
            fileDev_ = st.st_dev;
            fileIno_ = st.st_ino;
        }
    }
    void MarkUnsaved() {
        if (!memory_) return;
        PreferenceStatus st = memory_->Status();
        st.unsaved = true;
        memory_->SetStatus(std::move(st));
    }
    // now: try even within the retry interval (an explicit Save).
    bool WriteBackLocked(bool now = false);
    bool MoveAside();
    void CloseDb() {
        get_.Reset();
        set_.Reset();
        delete_.Reset();
        deleteAll_.Reset();
        keys_.Reset();
        if (db_) {
            const int rc = sqlite3_close(db_);
            if (rc != SQLITE_OK) LogError("preferences: close failed: " + std::string(sqlite3_errstr(rc)));
            db_ = nullptr;
        }
    }

    std::optional<PrefValue> Read(std::string_view key) {
        StatementUse use(get_.get());
        int rc = BindText(use.stmt, 1, key);
        if (rc == SQLITE_OK) rc = sqlite3_step(use.stmt);
        if (rc == SQLITE_DONE) return std::nullopt;
        if (rc != SQLITE_ROW) {
            LogError("preferences: cannot read \"" + std::string(key) + "\": " + sqlite3_errmsg(db_));
            return std::nullopt;
        }
        return RowValue(use.stmt, key);
    }

    // Decodes (type, value) at columns 0 and 1; nullopt for a row that does not decode.
    std::optional<PrefValue> RowValue(sqlite3_stmt* s, std::string_view key) {
        const int type = sqlite3_column_int(s, 0);
        const int storage = sqlite3_column_type(s, 1);
        switch (type) {
            case kTypeInt:
                if (storage == SQLITE_INTEGER) {
                    const sqlite3_int64 v = sqlite3_column_int64(s, 1);
                    if (v >= std::numeric_limits<std::int32_t>::min() &&
                        v <= std::numeric_limits<std::int32_t>::max()) {
                        return PrefValue(static_cast<std::int32_t>(v));
                    }
                }
                break;
            case kTypeFloat:
                if (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER) {
                    return PrefValue(static_cast<float>(sqlite3_column_double(s, 1)));
                }
                if (storage == SQLITE_TEXT) return PrefValue(std::numeric_limits<float>::quiet_NaN());
                break;
            case kTypeString:
                if (storage == SQLITE_TEXT) {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
                    return PrefValue(
                        std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 1))));
                }
                break;
            default:
                break;
        }
        LogWarning("preferences: the stored row of \"" + std::string(key) +
                   "\" does not decode; answering the default");
        return std::nullopt;
    }

    bool Write(std::string_view key, const PrefValue& value) {
        std::lock_guard<std::mutex> lock(mu_);
        if (memory_) {
            std::visit([&](const auto& v) { SetInMemory(key, v); }, value);
            MarkUnsaved();
            return WriteBackLocked();
        }
        if (!StillOurFile()) {
            // SQLite would go on writing into the deleted file, and every later
            // value would be lost at exit: say so now and keep values in memory.
            LogError("preferences: " + path_ + " was removed or replaced while the game runs");
            DegradeLocked(kLostDiskWarning, /*copyRows=*/true);
            std::visit([&](const auto& v) { SetInMemory(key, v); }, value);
            MarkUnsaved();
            return false;
        }
        StatementUse use(set_.get());
        int rc = BindText(use.stmt, 1, key);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(use.stmt, 2, static_cast<int>(value.index()));
        if (rc == SQLITE_OK) rc = BindValue(use.stmt, 3, value);
        if (rc == SQLITE_OK) rc = sqlite3_step(use.stmt);
        if (rc == SQLITE_DONE) {
            wrongTypeLogged_.erase(std::string(key));
            return true;
        }
        const std::string why = sqlite3_errmsg(db_);
        use.Done();
        const int primary = rc & 0xff;
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
            // Another process holds the file; the next write may succeed.
            LogError("preferences: \"" + std::string(key) + "\" not saved, the file is busy: " + why);
            return false;
        }
        LogError("preferences: cannot save \"" + std::string(key) + "\": " + why +
                 "; keeping values in memory and trying the disk again on later writes");
        DegradeLocked(kLostDiskWarning, /*copyRows=*/true);
        std::visit([&](const auto& v) { SetInMemory(key, v); }, value);
        MarkUnsaved();
        return false;
    }

    static int BindValue(sqlite3_stmt* s, int index, const PrefValue& value) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) return sqlite3_bind_int(s, index, *i);
        if (const auto* f = std::get_if<float>(&value)) {
            if (std::isnan(*f)) return BindText(s, index, kNanText);
            return sqlite3_bind_double(s, index, static_cast<double>(*f));
        }
        return BindText(s, index, std::get<std::string>(value));
    }

    // The file at path_ is still the one this connection writes (one stat, far
    // cheaper than the commit's fsync).
    bool StillOurFile() const {
        struct stat st {};
        return ::stat(path_.c_str(), &st) == 0 && st.st_dev == fileDev_ && st.st_ino == fileIno_;
    }

    template <typename T>
    bool SetInMemory(std::string_view key, const T& v) {
        if constexpr (std::is_same_v<T, std::int32_t>)
            return memory_->SetInt(key, v);
        else if constexpr (std::is_same_v<T, float>)
            return memory_->SetFloat(key, v);
        else
            return memory_->SetString(key, v);
    }

    // From here on the store answers from memory (with what could still be read).
    // Only a full copy of the file may later be written back over it.
    void DegradeLocked(std::string warning, bool copyRows, bool readOnly = false) {
        bool complete = copyRows;
        PreferenceStatus st;
        st.persistent = false;
        st.warning = warning;
        st.movedAsidePath = status_.movedAsidePath;
        st.readOnly = readOnly;
        auto memory = std::make_unique<MemoryPreferenceStore>(std::move(st));
        if (copyRows && db_) {
            sqlite3_stmt* all = nullptr;
            if (sqlite3_prepare_v2(db_, "SELECT type, value, key FROM prefs", -1, &all, nullptr) !=
                SQLITE_OK) {
                complete = !HasTable();
            } else {
                int rc;
                while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
                    const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(all, 2));
                    const std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(all, 2)));
                    if (auto v = RowValue(all, key)) {
                        std::visit(
                            [&](const auto& x) {
                                if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::int32_t>)
                                    memory->SetInt(key, x);
                                else if constexpr (std::is_same_v<std::decay_t<decltype(x)>, float>)
                                    memory->SetFloat(key, x);
                                else
                                    memory->SetString(key, x);
                            },
                            *v);
                    }
                }
                complete = rc == SQLITE_DONE;
            }
            sqlite3_finalize(all);
        }
        CloseDb();
        memory_ = std::move(memory);
        canWriteBack_ = complete;
        nextRetry_ = std::chrono::steady_clock::now() +
                     std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                         std::chrono::duration<double>(options_.retrySeconds));
        LogWarning("preferences: " + warning);
    }

    void WrongType(std::string_view key, const PrefValue& v, const char* wanted) {
        if (wrongTypeLogged_.count(key)) return;
        wrongTypeLogged_.emplace(key);
        static const char* kNames[] = {"an int", "a float", "a string"};
        LogWarning("preference \"" + std::string(key) + "\" holds " + kNames[v.index()] + ", read as " +
                   wanted + ": answering the default");
    }

    void Failed(const std::string& what, int rc) {
        LogError("preferences: cannot " + what + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc)));
    }

    const std::string path_;
    const SqliteStoreOptions options_;
    mutable std::mutex mu_;
    sqlite3* db_ = nullptr;
    Statement get_, set_, delete_, deleteAll_, keys_;
    std::unique_ptr<MemoryPreferenceStore> memory_;
    bool canWriteBack_ = false;  // memory_ holds everything the file held
    std::chrono::steady_clock::time_point nextRetry_{};
    PreferenceStatus status_;
    std::set<std::string, std::less<>> wrongTypeLogged_;
    dev_t fileDev_ = 0;
    ino_t fileIno_ = 0;
};

// Runs one statement that returns no rows of interest.
int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

OpenOutcome SqlitePreferenceStore::TryOpen(std::string* why, bool readOnly, bool check, bool immutable) {
    int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) |
                SQLITE_OPEN_FULLMUTEX;
    std::string name = path_;
    if (immutable) {
        flags |= SQLITE_OPEN_URI;
        name = FileUri(path_) + "?immutable=1";
    }
    int rc =
        sqlite3_open_v2(name.c_str(), &db_, flags, options_.vfs.empty() ? nullptr : options_.vfs.c_str());
    auto fail = [&](OpenOutcome outcome, const std::string& step) {
        *why = step + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
        CloseDb();
        return outcome;
    };
    auto failed = [&](const std::string& step) {
        return fail(IsCorruption(rc) ? OpenOutcome::kCorrupt : OpenOutcome::kUnusable, step);
    };
    if (rc != SQLITE_OK) return failed("open");
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
    // A read-only mount or file opens "read-write" and fails at the first write.
    if (!readOnly && sqlite3_db_readonly(db_, "main") == 1) {
        *why = "the file opened read-only";
        CloseDb();
        return OpenOutcome::kReadOnly;
    }

    // Exclusive locking before WAL: the wal-index lives in this process's memory
    // (no -shm file, no lock calls per read), and a second copy of the game
    // cannot write the same file behind this one's back (it gets a store in
    // memory with a warning instead).
    rc = Exec(db_, "PRAGMA locking_mode=EXCLUSIVE");
    if (rc != SQLITE_OK) return failed("locking mode");
    // The integrity check reads every page (the database is small), and also
    // replays a WAL left by a process that was killed.
    if (check) {
        sqlite3_stmt* probe = nullptr;
        rc = sqlite3_prepare_v2(db_, "PRAGMA integrity_check", -1, &probe, nullptr);
        if (rc != SQLITE_OK) return failed("integrity check");
        rc = sqlite3_step(probe);
        std::string verdict;
        if (rc == SQLITE_ROW) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(probe, 0));
            verdict = t ? t : "";
        }
        sqlite3_finalize(probe);
        if (rc != SQLITE_ROW) return failed("integrity check");
        if (verdict != "ok") {
            *why = "integrity check: " + verdict;
            CloseDb();
            return OpenOutcome::kCorrupt;
        }
    }
    // A healthy database of something else is not ours to change: it is moved
    // aside exactly as it is, before the journal mode or our table touch it.
    if (auto foreign = ForeignLayout()) {
        *why = "not a preference store (" + *foreign + ")";
        CloseDb();
        return OpenOutcome::kCorrupt;
    }
    if (!readOnly) {
        sqlite3_stmt* mode = nullptr;
        rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &mode, nullptr);
        std::string journal;
        if (rc == SQLITE_OK && (rc = sqlite3_step(mode)) == SQLITE_ROW) {
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(mode, 0));
            journal = t ? t : "";
        }
        sqlite3_finalize(mode);
        if (IsCorruption(rc)) return fail(OpenOutcome::kCorrupt, "journal mode");
        if (rc != SQLITE_ROW && rc != SQLITE_OK) return fail(OpenOutcome::kUnusable, "journal mode");
        if (journal != "wal") {
            LogWarning("preferences: WAL journal not available (\"" + journal + "\"), using it as it is");
        }
        rc = Exec(db_, options_.syncEveryWrite ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
        if (rc != SQLITE_OK) return fail(OpenOutcome::kUnusable, "synchronous");

        sqlite3_stmt* size = nullptr;
        std::int64_t pageSize = 4096;
        if (sqlite3_prepare_v2(db_, "PRAGMA page_size", -1, &size, nullptr) == SQLITE_OK &&
            sqlite3_step(size) == SQLITE_ROW) {
            pageSize = std::max<std::int64_t>(512, sqlite3_column_int64(size, 0));
        }
        sqlite3_finalize(size);
        const std::int64_t pages = std::max<std::int64_t>(2, options_.maxBytes / pageSize);
        Exec(db_, ("PRAGMA max_page_count = " + std::to_string(pages)).c_str());
        rc = Exec(db_, kSchema);
        if (rc != SQLITE_OK) {
            const int primary = rc & 0xff;
            if (primary == SQLITE_READONLY) return fail(OpenOutcome::kReadOnly, "create table");
            return failed("create table");
        }
    } else if (!HasTable()) {
        // An empty read-only file: nothing saved to show.
        return OpenOutcome::kOk;
    }
    if ((rc = get_.Prepare(db_, "SELECT type, value FROM prefs WHERE key = ?1")) != SQLITE_OK ||
        (rc = set_.Prepare(db_,
                           "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                           "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value")) !=
            SQLITE_OK ||
        (rc = delete_.Prepare(db_, "DELETE FROM prefs WHERE key = ?1")) != SQLITE_OK ||
        (rc = deleteAll_.Prepare(db_, "DELETE FROM prefs")) != SQLITE_OK ||
        (rc = keys_.Prepare(db_, "SELECT key FROM prefs ORDER BY key")) != SQLITE_OK) {
        const int primary = rc & 0xff;
        return fail(
            primary == SQLITE_ERROR || IsCorruption(rc) ? OpenOutcome::kCorrupt : OpenOutcome::kUnusable,
            "prepare");
    }
    return OpenOutcome::kOk;
}

bool SqlitePreferenceStore::HasTable() {
    sqlite3_stmt* q = nullptr;
    bool found = false;
    if (sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", -1, &q,
                           nullptr) == SQLITE_OK)
        found = sqlite3_step(q) == SQLITE_ROW;
    sqlite3_finalize(q);
    return found;
}

std::optional<std::string> SqlitePreferenceStore::ForeignLayout() {
    // Ours is nothing at all (a new file) or exactly the prefs table with its
    // three columns; SQLite's own objects (sqlite_*) and the table's
    // automatic primary-key index do not count.
    sqlite3_stmt* q = nullptr;
    int rc = sqlite3_prepare_v2(
        db_, "SELECT type, name FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'", -1, &q,
        nullptr);
    if (rc != SQLITE_OK) return std::string("its schema cannot be read: ") + sqlite3_errmsg(db_);
    std::optional<std::string> foreign;
    bool table = false;
    while ((rc = sqlite3_step(q)) == SQLITE_ROW && !foreign) {
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(q, 1));
        const std::string t = type ? type : "", n = name ? name : "";
        if (t == "table" && n == "prefs")
            table = true;
        else
            foreign = "it holds the " + t + " \"" + n + "\"";
    }
    if (!foreign && rc != SQLITE_DONE)
        foreign = std::string("its schema cannot be read: ") + sqlite3_errmsg(db_);
    sqlite3_finalize(q);
    if (foreign || !table) return foreign;

    std::vector<std::string> columns;
    if (sqlite3_prepare_v2(db_, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", -1, &q,
                           nullptr) == SQLITE_OK) {
        while (sqlite3_step(q) == SQLITE_ROW) {
            const auto* c = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
            columns.emplace_back(c ? c : "");
        }
    }
    sqlite3_finalize(q);
    if (columns != std::vector<std::string>{"key", "type", "value"})
        return std::string("its prefs table has other columns");
    return std::nullopt;
}

bool SqlitePreferenceStore::WriteBackLocked(bool now) {
    if (!memory_) return true;
    if (!canWriteBack_) return false;
    const auto clock = std::chrono::steady_clock::now();
    if (!now && clock < nextRetry_) return false;
    nextRetry_ = clock + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                             std::chrono::duration<double>(options_.retrySeconds));
    std::string why;
    std::string error;
    EnsureDirectory(fs::path(path_).parent_path().string(), &error);
    // A file that went bad meanwhile is left alone: moving files aside is for start-up.
    if (!MayWrite(path_) || TryOpen(&why, /*readOnly=*/false, /*check=*/false) != OpenOutcome::kOk) {
        CloseDb();
        return false;
    }
    bool ok = Exec(db_, "BEGIN IMMEDIATE") == SQLITE_OK && Exec(db_, "DELETE FROM prefs") == SQLITE_OK;
    for (const std::string& key : memory_->Keys()) {
        if (!ok) break;
        const std::optional<PrefValue> value = memory_->GetValue(key);
        if (!value) continue;
        StatementUse use(set_.get());
        int rc = BindText(use.stmt, 1, key);
        if (rc == SQLITE_OK) rc = sqlite3_bind_int(use.stmt, 2, static_cast<int>(value->index()));
        if (rc == SQLITE_OK) rc = BindValue(use.stmt, 3, *value);
        if (rc == SQLITE_OK) rc = sqlite3_step(use.stmt);
        ok = rc == SQLITE_DONE;
    }
    if (ok) ok = Exec(db_, "COMMIT") == SQLITE_OK;
    if (!ok) {
        Exec(db_, "ROLLBACK");
        CloseDb();
        return false;
    }
    RememberFile();
    const std::size_t count = memory_->Keys().size();
    const PreferenceStatus was = memory_->Status();
    memory_.reset();
    status_.persistent = true;
    status_.readOnly = false;
    status_.unsaved = false;
    status_.warning.clear();
    status_.movedAsidePath = was.movedAsidePath;
    LogInfo("preferences: " + path_ + " takes writes again; wrote back " + std::to_string(count) + " values");
    return true;
}

bool SqlitePreferenceStore::MoveAside() {
    // Called with the connection closed (TryOpen closes it on failure).
    const std::string suffix = ".corrupt-" + FileTimeStamp();
    const std::string aside = UnusedPath(path_, suffix);
    std::error_code ec;
    fs::rename(path_, aside, ec);
    if (ec) {
        LogError("preferences: cannot move the damaged file " + path_ + " aside: " + ec.message());
        return false;
    }
    for (const char* extra : {"-wal", "-shm"}) {
        const std::string from = path_ + extra;
        if (fs::exists(from, ec)) {
            fs::rename(from, aside + extra, ec);
            if (ec) LogWarning("preferences: cannot move " + from + " aside: " + ec.message());
        }
    }
    status_.movedAsidePath = aside;
    LogWarning("preferences: the damaged store was moved aside to " + aside + "; starting a fresh store");
    return true;
}

bool SqlitePreferenceStore::Open() {
    std::lock_guard<std::mutex> lock(mu_);
    std::string why;
    std::error_code ec;
    OpenOutcome outcome;
    if (fs::is_regular_file(path_, ec) && fs::file_size(path_, ec) == 0 && !ec) {
        // SQLite takes an empty file for a new database; ours never leaves one
        // behind, so it is what is left of a store that was cut short.
        outcome = OpenOutcome::kCorrupt;
        why = "the file is empty";
    } else if (!MayWrite(path_)) {
        outcome = OpenOutcome::kReadOnly;
        why = "the file or its folder cannot be written";
    } else {
        outcome = TryOpen(&why);
    }
    if (outcome == OpenOutcome::kCorrupt) {
        LogError("preferences: " + path_ + " is damaged (" + why + ")");
        if (MoveAside()) {
            outcome = TryOpen(&why);
            if (outcome == OpenOutcome::kOk) status_.warning = kDamagedWarning;
        } else {
            outcome = OpenOutcome::kUnusable;
            why = "the damaged file could not be moved aside";
        }
    }
    if (outcome == OpenOutcome::kReadOnly) {
        LogWarning("preferences: " + path_ + " cannot be written (" + why + "); reading it as it is");
        std::string roWhy;
        OpenOutcome read = fs::exists(path_, ec) ? TryOpen(&roWhy, /*readOnly=*/true) : OpenOutcome::kOk;
        if (read == OpenOutcome::kUnusable) read = TryOpen(&roWhy, true, true, /*immutable=*/true);
        if (read == OpenOutcome::kCorrupt)
            LogError("preferences: the read-only file is damaged too (" + roWhy + "); starting empty");
        else if (read != OpenOutcome::kOk)
            LogError("preferences: cannot read " + path_ + " (" + roWhy + ")");
        DegradeLocked(kReadOnlyWarning, /*copyRows=*/read == OpenOutcome::kOk, /*readOnly=*/true);
        return true;
    }
    if (outcome == OpenOutcome::kOk) {
        RememberFile();
        LogInfo("preferences: using " + path_);
        return true;
    }
    LogError("preferences: cannot use " + path_ + " (" + why + ")");
    return false;
}

}  // namespace

std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::string& dataDir,
                                                     const SqliteStoreOptions& options) {
    std::string error;
    if (!EnsureDirectory(dataDir, &error)) {
        LogError("preferences: " + error);
        LogWarning("preferences: the data folder " + dataDir + " cannot be used: " + kUnusableWarning);
        PreferenceStatus st;
        st.persistent = false;
        st.warning = kUnusableWarning;
        return std::make_unique<MemoryPreferenceStore>(std::move(st));
    }
    const std::string path = (fs::path(dataDir) / options.fileName).string();
    auto store = std::make_unique<SqlitePreferenceStore>(path, options);
    if (!store->Open()) { store->UseMemory(kUnusableWarning); }
    return store;
}

}  // namespace platform
