#pragma once
// Persistent key-value store for settings and progress: typed int, float and text values by key.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Service.h"

namespace engine::prefs {

/// What a key holds, as it is stored: for checking a save's values (one edited by hand, or
/// written by an older or broken build) rather than for using them.
struct StoredValue {
    enum class Kind {
        Missing,
        Int,    // `integer`; it may lie outside the int range, where getInt gives the default
        Float,  // `real`; NaN, or infinite
        Text,   // `text`
        Other,  // a value no typed read returns (binary data, or a number kept as another type);
                // `text` says what it is
    };
    Kind kind = Kind::Missing;
    int64_t integer = 0;
    double real = 0;
    std::string text;
};

/// Each key holds one value of one type. Reading a key that is missing, or that holds a value of
/// another type, gives the caller's default. Every write is committed before the call returns,
/// unless a transaction is open: then the writes become one change, committed (or undone) with
/// the outermost transaction, and reads meanwhile see them. Keys are arbitrary bytes, stored literally.
/// Use transactions through the Transaction guard (Transaction.h) rather than the calls below.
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
    /// What key holds. A store whose values are exactly its three types needs no override: this
    /// one tells them apart through the typed reads.
    virtual StoredValue inspect(std::string_view key);
    /// Removes key; a missing key is left as it is.
    virtual void deleteKey(std::string_view key) = 0;
    /// Removes every key.
    virtual void deleteAll() = 0;

    // --- Transactions (nested: each level can be committed or undone on its own) --------------
    /// Opens a transaction inside any that are open; returns its level (1 for the outermost).
    virtual int beginTransaction() = 0;
    /// Ends the transaction at `level` and every one opened inside it, keeping their writes; they
    /// reach the disk when level 1 ends. A level that is no longer open is left alone.
    virtual void commitTransaction(int level) = 0;
    /// Undoes every write since `level` was opened and ends it and those inside it.
    virtual void rollbackTransaction(int level) = 0;
    /// How many transactions are open; 0 when every write commits at once.
    virtual int transactionDepth() const = 0;
};

}  // namespace engine::prefs
