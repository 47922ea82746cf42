// Cost of the preferences stores: an in-memory read (the game reads settings every frame), and
// one flush of N changed keys to a file (synchronous=FULL, so this is dominated by fsync).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/prefs/MemoryPreferences.h"
#include "engine/prefs/SqlitePreferences.h"

namespace {

// Builds the names settings.key.0 up to settings.key.(count - 1), so the same count gives the same
// distinct keys in every run.
std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("settings.key." + std::to_string(i));
    return keys;
}

void BM_MemoryGetFloat(benchmark::State& state) {
    engine::MemoryPreferences store;
    const std::vector<std::string> keys = Keys(200);
    for (const std::string& key : keys) store.SetFloat(key, 0.5f);
    std::size_t i = 0;
    for (auto _ : state) {
        // The index only grows and the modulo wraps it, so with 200 keys read 200 is
        // settings.key.0 again. DoNotOptimize keeps the compiler from dropping a read whose result
        // nobody uses.
        benchmark::DoNotOptimize(store.GetFloat(keys[i++ % keys.size()]));
    }
}
BENCHMARK(BM_MemoryGetFloat);

void BM_SqliteFlushChangedKeys(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvanth-prefs-bench-XXXXXX").string();
    // mkdtemp overwrites the trailing X characters in place, so from here on pattern holds the
    // path of the directory it made.
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const std::vector<std::string> keys = Keys(static_cast<int>(state.range(0)));
    {
        // The store lives in its own block so that it is destroyed before remove_all deletes the
        // directory holding its file.
        engine::SqlitePreferences store((std::filesystem::path(pattern) / "p.sqlite").string());
        int round = 0;
        for (auto _ : state) {
            // A new number each iteration makes every key's value differ from the one flushed
            // before, so each flush has all the keys to write.
            ++round;
            for (const std::string& key : keys) store.SetInt(key, round);
            if (!store.Flush()) state.SkipWithError("flush failed");
        }
        // Items are keys, not flushes: 10 iterations with 50 keys count as 500.
        state.SetItemsProcessed(state.iterations() * state.range(0));
    }
    std::error_code ec;
    // The error_code overload reports a failed removal through ec instead of throwing, and a
    // leftover directory does not fail the benchmark.
    std::filesystem::remove_all(pattern, ec);
}
BENCHMARK(BM_SqliteFlushChangedKeys)->Arg(1)->Arg(50)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
