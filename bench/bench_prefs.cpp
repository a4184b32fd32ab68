// The store's cost per call on a real file: a committed write and a read.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/prefs/prefs.h"

namespace {

namespace fs = std::filesystem;
using engine::prefs::SqliteStore;

// A store in a fresh folder under the system temp folder, removed afterwards.
class TempStore {
public:
    TempStore() {
        std::string pattern = (fs::temp_directory_path() / "thimble-bench-prefs-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            dir_ = pattern;
            store_ = SqliteStore::open(engine::prefs::storeFile(dir_));
        }
    }
    ~TempStore() {
        store_.reset();
        std::error_code ignored;
        if (!dir_.empty()) fs::remove_all(dir_, ignored);
    }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    SqliteStore* store() { return store_.get(); }

private:
    fs::path dir_;
    std::unique_ptr<SqliteStore> store_;
};

// One setInt, committed to the file before it returns; a handful of keys so the table is not trivial.
void BM_PrefsSqliteSetInt(benchmark::State& state) {
    TempStore temp;
    SqliteStore* store = temp.store();
    if (!store) {
        state.SkipWithError("could not open a store in the temp folder");
        return;
    }
    const std::string keys[] = {"coins", "level", "volume.music", "volume.sfx", "tutorial.done"};
    int value = 0;
    for (auto _ : state) {
        store->setInt(keys[value % 5], value);
        ++value;
    }
    if (!store->lastError().empty()) state.SkipWithError(store->lastError().c_str());
}
BENCHMARK(BM_PrefsSqliteSetInt);

// One getInt of a present key, read from the file through the kept statement.
void BM_PrefsSqliteGetInt(benchmark::State& state) {
    TempStore temp;
    SqliteStore* store = temp.store();
    if (!store) {
        state.SkipWithError("could not open a store in the temp folder");
        return;
    }
    for (int i = 0; i < 50; ++i) store->setInt("key." + std::to_string(i), i);
    const std::string key = "key.17";
    for (auto _ : state) benchmark::DoNotOptimize(store->getInt(key, -1));
    if (!store->lastError().empty()) state.SkipWithError(store->lastError().c_str());
}
BENCHMARK(BM_PrefsSqliteGetInt);

}  // namespace
