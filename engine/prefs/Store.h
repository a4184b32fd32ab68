#pragma once
// Persistent key-value store for settings and progress: typed int, float and text values by key.

#include <string>
#include <string_view>

#include "engine/core/Service.h"

namespace engine::prefs {

/// Each key holds one value of one type. Reading a key that is missing, or that holds a value of
/// another type, gives the caller's default. Every write is committed before the call returns.
/// Keys are arbitrary bytes, stored literally.
class Store : public engine::Service {
public:
    /// The int under key, or def when the key is missing or holds a float or text.
    virtual int getInt(std::string_view key, int def = 0) = 0;
    /// The float under key, or def when the key is missing or holds an int or text.
    virtual float getFloat(std::string_view key, float def = 0) = 0;
    /// The text under key, or def when the key is missing or holds an int or float.
    virtual std::string getString(std::string_view key, std::string_view def = {}) = 0;

    /// Stores value under key, replacing whatever the key held, whatever its type.
    virtual void setInt(std::string_view key, int value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;

    /// True when key holds a value of any type.
    virtual bool hasKey(std::string_view key) = 0;
    /// Removes key; a missing key is left as it is.
    virtual void deleteKey(std::string_view key) = 0;
    /// Removes every key.
    virtual void deleteAll() = 0;
};

}  // namespace engine::prefs
