// The store's cost per call on a real file: a committed write and a read; and a write of the
// document store, which rewrites its whole document each time.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/prefs/DocumentStore.h"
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

// Keeps the last text written, as local storage would; the cost measured is the document's.
class KeptText : public engine::prefs::Document {
public:
    std::optional<std::string> read(std::string&) override { return std::nullopt; }
    bool write(const std::string& text, std::string&) override {
        text_ = text;
        return true;
    }
    std::optional<std::string> moveAside(const std::string&, std::string&) override { return std::nullopt; }
    std::string name() const override { return "kept text"; }

private:
    std::string text_;
};

// One setInt, the whole document written before it returns, with state.range(0) keys in the save.
void BM_PrefsDocumentSetInt(benchmark::State& state) {
    auto store = engine::prefs::DocumentStore::open(std::make_unique<KeptText>());
    if (!store) {
        state.SkipWithError("could not open a document store");
        return;
    }
    for (int i = 0; i < state.range(0); ++i) store->setString("shop.item." + std::to_string(i), "owned");
    const std::string keys[] = {"coins", "level", "volume.music", "volume.sfx", "tutorial.done"};
    int value = 0;
    for (auto _ : state) {
        store->setInt(keys[value % 5], value);
        ++value;
    }
    if (!store->lastError().empty()) state.SkipWithError(store->lastError().c_str());
}
BENCHMARK(BM_PrefsDocumentSetInt)->Arg(50)->Arg(500);

}  // namespace
