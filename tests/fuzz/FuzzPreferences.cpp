// Fuzz target: the preference store opening whatever file it finds; it must answer, take a write
// and keep it across a reopen (or say it cannot), whatever the file held.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Log.h"
#include "platform/Preferences.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path dir = [] {
        platform::SetLogSink([](int, const std::string&) {});
        return fs::temp_directory_path() / ("fuzz-preferences-" + std::to_string(::getpid()));
    }();
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
    std::ofstream(dir / "preferences.sqlite3", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    platform::SqliteStoreOptions options;
    options.syncEveryWrite = false;
    bool stored = false;
    {
        auto store = platform::OpenPreferenceStore(dir.string(), options);
        for (const std::string& key : store->Keys()) {
            (void)store->GetInt(key, 0);
            (void)store->GetString(key, "");
        }
        stored = store->SetInt("FuzzProbe", 42);
        if (store->GetInt("FuzzProbe", 0) != 42) __builtin_trap();
    }
    if (stored) {
        auto again = platform::OpenPreferenceStore(dir.string(), options);
        if (again->GetInt("FuzzProbe", 0) != 42) __builtin_trap();  // an acknowledged write is kept
    }
    fs::remove_all(dir, ec);
    return 0;
}
