#pragma once
// The store as one JSON document, for places that keep a single text rather than a database (the
// browser's local storage). The whole document is rewritten on every write outside a transaction
// and once at the end of the outermost one, so a settlement reaches the save in one piece.
//
// The document:
//   {"format": 1,
//    "values":   {"coins": {"int": 60}, "volume": {"float": 0.5}, "name": {"text": "Ann"}},
//    "byteKeys": {"ff00": {"int": 1}}}
// Every key that is valid UTF-8 is a member of "values" as it stands; a key that is not (keys are
// arbitrary bytes, JSON text is UTF-8) is a member of "byteKeys" under its bytes in hexadecimal.
// A value is an object with one member naming its type: "int" (a whole number), "float" (a number,
// or "nan", "inf", "-inf", which JSON has no numbers for), "text" (valid UTF-8), or "bytes" (text
// that is not valid UTF-8, in hexadecimal). "byteKeys" is left out while empty. A value of another
// shape (a document edited by hand) is kept as it is, read as the caller's default and shown by
// inspect(); a document that is not of this shape at all is moved aside.

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/prefs/Store.h"

namespace engine::prefs {

/// Where a DocumentStore's text lives. write() must replace the text as a whole or not at all.
class Document {
public:
    virtual ~Document() = default;
    /// The whole text, or nullopt when there is none: then error is empty when there never was
    /// one (a first run), and says why when it could not be read.
    virtual std::optional<std::string> read(std::string& error) = 0;
    /// Replaces the text; false, with error saying why, when it could not (the old text stays).
    virtual bool write(const std::string& text, std::string& error) = 0;
    /// Keeps the current text under a new name built from stamp (local time, YYYYmmdd-HHMMSS) that
    /// no earlier copy has, and removes it from here. Returns that name, or nullopt with error set.
    virtual std::optional<std::string> moveAside(const std::string& stamp, std::string& error) = 0;
    /// What the document is, for messages ("local storage key \"thimble.save\"").
    virtual std::string name() const = 0;
};

/// Bumped when the layout changes in a way an older build cannot read.
inline constexpr int kDocumentFormat = 1;

class DocumentStore : public Store {
public:
    /// Reads the document. One that is not JSON or not laid out as above is moved aside (see
    /// Document::moveAside) and a fresh store starts; *message then says so in one line. Returns
    /// nullptr, with *message saying why, when the document cannot be read or written at all, or
    /// when a newer build wrote it (it is left as it is); the caller should then fall back to a
    /// MemoryStore and tell the player. *message is left empty when the document opened cleanly.
    static std::unique_ptr<DocumentStore> open(std::unique_ptr<Document> document,
                                               std::string* message = nullptr);

    int getInt(std::string_view key, int def = 0) override;
    float getFloat(std::string_view key, float def = 0) override;
    std::string getString(std::string_view key, std::string_view def = {}) override;

    void setInt(std::string_view key, int value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;

    bool hasKey(std::string_view key) override;
    /// Also reports what the typed reads pass over: whole numbers beyond the int range, and values
    /// of a shape this store does not write.
    StoredValue inspect(std::string_view key) override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;

    int beginTransaction() override;
    void commitTransaction(int level) override;
    void rollbackTransaction(int level) override;
    int transactionDepth() const override { return static_cast<int>(snapshots_.size()); }

    /// One line describing the most recent write that failed (storage full...); empty while
    /// nothing has failed. A failed write leaves the previous value in place; a failed commit
    /// undoes its transaction, as a kill before it would have.
    const std::string& lastError() const { return lastError_; }

private:
    /// A value found in the document in a shape this store does not write; kept as it was.
    struct Odd {
        nlohmann::json raw;
        bool operator==(const Odd&) const = default;
    };
    using Value = std::variant<int64_t, double, std::string, Odd>;
    using Values = std::map<std::string, Value, std::less<>>;

    explicit DocumentStore(std::unique_ptr<Document> document);

    // Reads a document's text into values_; false with problem set when it is not our layout.
    bool load(const std::string& text, std::string& problem, bool& newer);
    template <class T>
    const T* find(std::string_view key) const;
    // Stores value under key and, outside a transaction, writes the document; puts the previous
    // value back when that write fails.
    void put(std::string_view key, Value value);
    // Writes the document; false, with lastError_ set, when that failed.
    bool writeDocument(std::string_view action, std::optional<std::string_view> key);
    void noteError(std::string_view action, std::optional<std::string_view> key, const std::string& why);
    // The document's text for values_.
    std::string text() const;

    std::unique_ptr<Document> document_;
    Values values_;
    // The values as they stood when each open transaction began, outermost first.
    std::vector<Values> snapshots_;
    // Top-level members of the document other than ours, written back as they were.
    nlohmann::json extra_;
    std::string lastError_;
};

/// True when bytes are well-formed UTF-8 (no overlong forms, surrogates or code points above
/// U+10FFFF), which is what a JSON text may hold.
bool isValidUtf8(std::string_view bytes);

}  // namespace engine::prefs
