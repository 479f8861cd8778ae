// The cost of one preference write on the SQLite store: each is its own transaction, synced to disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/prefs/SqlitePreferenceStore.h"

namespace {

// Owns a fresh temporary directory and the store inside it, both gone when the object is. Store
// stays null if the directory cannot be made, so each benchmark tests it before use.
class StoreInTempDir {
public:
    StoreInTempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "rf_prefs_bench_XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, hence the writable string.
        if (mkdtemp(pattern.data())) {
            _dir = pattern;
            Store = engine::SqlitePreferenceStore::Open(_dir / engine::SqlitePreferenceStore::FileName);
        }
    }
    ~StoreInTempDir() {
        // Closes the store before its files are deleted.
        Store.reset();
        std::error_code ignored;
        // The error_code overload reports a failed removal without throwing, which a destructor
        // must not do.
        std::filesystem::remove_all(_dir, ignored);
    }
    std::unique_ptr<engine::SqlitePreferenceStore> Store;

private:
    std::filesystem::path _dir;
};

void BM_SqliteSetInt(benchmark::State& state) {
    StoreInTempDir temp;
    if (!temp.Store) {
        state.SkipWithError("cannot open the store");
        return;
    }
    int value = 0;
    for (auto _ : state) {
        // The value changes each time, so no write repeats what is already stored.
        if (!temp.Store->Set("music", ++value)) {
            state.SkipWithError("write failed");
            break;
        }
    }
}
// Waiting for the disk uses little CPU time, so the wall clock is what counts.
BENCHMARK(BM_SqliteSetInt)->UseRealTime();

// The save record: a JSON text of a few KB, rewritten whole on every change.
void BM_SqliteSetText4K(benchmark::State& state) {
    StoreInTempDir temp;
    if (!temp.Store) {
        state.SkipWithError("cannot open the store");
        return;
    }
    std::string record(4096, 'x');
    int value = 0;
    for (auto _ : state) {
        // Counting from 1000000001 gives ten digits to replace ten characters, so the text changes
        // on each write while its length stays 4096.
        record.replace(0, 10, std::to_string(1000000000 + ++value));
        if (!temp.Store->Set("veskConfig", record)) {
            state.SkipWithError("write failed");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 4096);
}
BENCHMARK(BM_SqliteSetText4K)->UseRealTime();

void BM_SqliteGetText4K(benchmark::State& state) {
    StoreInTempDir temp;
    // Written once before the timed loop, so the reads have a record to find.
    if (!temp.Store || !temp.Store->Set("veskConfig", std::string(4096, 'x'))) {
        state.SkipWithError("cannot prepare the store");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(temp.Store->Get("veskConfig"));
    }
}
BENCHMARK(BM_SqliteGetText4K);

}  // namespace

BENCHMARK_MAIN();
