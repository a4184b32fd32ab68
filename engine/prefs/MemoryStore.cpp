/*
 * Holds typed values in an ordered map and makes transactions undoable by copying that whole map.
 * Getters read through find() and setters write through put(), so a key has one value of one type
 * at a time. Levels count from 1, with the snapshot for a level at index level - 1.
 */
#include "engine/prefs/MemoryStore.h"

#include <utility>

namespace engine::prefs {

// Null both for a missing key and for a value of another type, so getInt() on a key last set by
// setFloat() gives the default although hasKey() is true.
template <class T>
const T* MemoryStore::find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

void MemoryStore::put(std::string_view key, Value value) {
    // Looking up by view first avoids building a std::string when the key already exists.
    const auto it = values_.find(key);
    if (it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

int MemoryStore::getInt(std::string_view key, int def) {
    const int* v = find<int>(key);
    return v ? *v : def;
}

float MemoryStore::getFloat(std::string_view key, float def) {
    const float* v = find<float>(key);
    return v ? *v : def;
}

std::string MemoryStore::getString(std::string_view key, std::string_view def) {
    const std::string* v = find<std::string>(key);
    return v ? *v : std::string(def);
}

void MemoryStore::setInt(std::string_view key, int value) {
    put(key, value);
}
void MemoryStore::setFloat(std::string_view key, float value) {
    put(key, value);
}
void MemoryStore::setString(std::string_view key, std::string_view value) {
    put(key, std::string(value));
}

bool MemoryStore::hasKey(std::string_view key) {
    return values_.find(key) != values_.end();
}

void MemoryStore::deleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryStore::deleteAll() {
    values_.clear();
}

// --- Transactions ---------------------------------------------------------------------------

int MemoryStore::beginTransaction() {
    snapshots_.push_back(values_);
    return static_cast<int>(snapshots_.size());
}

void MemoryStore::commitTransaction(int level) {
    if (level < 1 || level > transactionDepth()) return;
    // Drops this level's snapshot and those opened inside it, leaving the values alone: with three
    // open, committing 2 leaves one.
    snapshots_.resize(static_cast<size_t>(level - 1));
}

void MemoryStore::rollbackTransaction(int level) {
    if (level < 1 || level > transactionDepth()) return;
    // Also undoes inner levels already committed, since this snapshot predates them. The resize
    // then drops the moved-from map along with the deeper ones.
    values_ = std::move(snapshots_[static_cast<size_t>(level - 1)]);
    snapshots_.resize(static_cast<size_t>(level - 1));
}

}  // namespace engine::prefs
