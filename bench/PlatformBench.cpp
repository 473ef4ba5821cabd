// Latency of one stored preference set and one get, on a temporary data folder.
//
// Run: PlatformBench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// BM_PrefsSetInt/1 is the shipped setting (the WAL is fsynced on every set), /0 the
// same without the fsync (a commit that survives the process, not a power cut).
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/Log.h"
#include "platform/Preferences.h"

namespace {

class TempFolder {
public:
    TempFolder() {
        std::string base = std::filesystem::temp_directory_path().string() + "/platform-bench-XXXXXX";
        std::vector<char> buf(base.begin(), base.end());
        buf.push_back('\0');
        if (::mkdtemp(buf.data()) != nullptr) path_ = buf.data();
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::unique_ptr<platform::PreferenceStore> OpenStore(const TempFolder& dir, bool sync) {
    platform::SetLogSink([](int, const std::string&) {});
    platform::SqliteStoreOptions options;
    options.syncEveryWrite = sync;
    auto store = platform::OpenPreferenceStore(dir.path(), options);
    // A store of a played game's size: a few hundred keys.
    for (int i = 0; i < 300; ++i) store->SetInt("Level" + std::to_string(i), i);
    return store;
}

void BM_PrefsSetInt(benchmark::State& state) {
    TempFolder dir;
    auto store = OpenStore(dir, state.range(0) != 0);
    if (!store->Status().persistent) {
        state.SkipWithError("the store is not on disk");
        return;
    }
    std::int32_t coins = 0;
    for (auto _ : state) { benchmark::DoNotOptimize(store->SetInt("TotalCoins", ++coins)); }
}
BENCHMARK(BM_PrefsSetInt)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_PrefsSetString(benchmark::State& state) {
    TempFolder dir;
    auto store = OpenStore(dir, true);
    // A new value each time: SQLite skips the commit of a value that is already stored.
    std::string value(64, 'p');
    std::uint32_t n = 0;
    for (auto _ : state) {
        ++n;
        value[n % 64] = static_cast<char>('a' + n % 26);
        benchmark::DoNotOptimize(store->SetString("ActiveMiniGame", value));
    }
}
BENCHMARK(BM_PrefsSetString)->Unit(benchmark::kMicrosecond);

void BM_PrefsGetInt(benchmark::State& state) {
    TempFolder dir;
    auto store = OpenStore(dir, true);
    store->SetInt("TotalCoins", 1234);
    for (auto _ : state) { benchmark::DoNotOptimize(store->GetInt("TotalCoins", 0)); }
}
BENCHMARK(BM_PrefsGetInt)->Unit(benchmark::kMicrosecond);

void BM_PrefsGetMissing(benchmark::State& state) {
    TempFolder dir;
    auto store = OpenStore(dir, true);
    for (auto _ : state) { benchmark::DoNotOptimize(store->GetInt("NeverStored", 7)); }
}
BENCHMARK(BM_PrefsGetMissing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
