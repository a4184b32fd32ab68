#pragma once
// Store kept in memory only: for tests, and the fallback when the store file cannot be opened.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/prefs/Store.h"

namespace engine::prefs {

class MemoryStore : public Store {
public:
    int getInt(std::string_view key, int def = 0) override;
    float getFloat(std::string_view key, float def = 0) override;
    std::string getString(std::string_view key, std::string_view def = {}) override;

    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;

    bool hasKey(std::string_view key) override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;

    int beginTransaction() override;
    void commitTransaction(int level) override;
    void rollbackTransaction(int level) override;
    int transactionDepth() const override { return static_cast<int>(snapshots_.size()); }

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    const T* find(std::string_view key) const;
    void put(std::string_view key, Value value);

    using Values = std::map<std::string, Value, std::less<>>;
    Values values_;
    // The values as they stood when each open transaction began, outermost first.
    std::vector<Values> snapshots_;
};

}  // namespace engine::prefs
