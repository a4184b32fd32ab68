#pragma once
// Store kept in memory only: for tests, and the fallback when the store file cannot be opened.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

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

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    const T* find(std::string_view key) const;
    void put(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine::prefs
