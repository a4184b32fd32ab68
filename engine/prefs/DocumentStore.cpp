/*
 * Holds keys and values in memory and saves them as one JSON document, rewritten whole at each
 * save. Opening parses the document into the value map and hands out a store only after a write to
 * the document has succeeded. A change goes into the map first, then into the document, and is
 * undone in the map when that write fails, so the two stay in step. Inside a transaction changes
 * stay in memory, with a snapshot for each level, and the commit of level 1 writes them. Values
 * and members it does not recognise are kept and written back.
 */
#include "engine/prefs/DocumentStore.h"

#include <cctype>
#include <cmath>
#include <ctime>
#include <limits>
#include <utility>

#include "engine/core/Runtime.h"
#include "engine/core/Utf8.h"

namespace engine::prefs {
namespace {

using json = nlohmann::json;

constexpr const char* kNotSaved = "settings and progress will not be saved this session";

std::string toHex(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        // A plain char may be negative, and shifting it would then index outside kHex.
        const auto b = static_cast<unsigned char>(c);
        out += kHex[b >> 4];
        out += kHex[b & 0x0F];
    }
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// An odd length or a single wrong digit rejects the whole text, so no partly decoded key or value
// gets through. Both letter cases are read, though toHex writes lower case.
std::optional<std::string> fromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = hexDigit(hex[i]);
        const int lo = hexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>((hi << 4) | lo);
    }
    return out;
}

// Only for telling the player why a document could not be read: the parser's own words, found
// without exceptions (a browser build may not catch them).
class ParseProblem : public nlohmann::json_sax<json> {
public:
    std::string what;

    // The events return true to keep the parser going until it meets the fault; parse_error
    // returns false and ends it.
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
        what = ex.what();
        // "[json.exception.parse_error.101] parse error at line 1, ..." reads better without the tag.
        if (const size_t tag = what.find("] ");
            what.rfind("[json.exception", 0) == 0 && tag != std::string::npos)
            what.erase(0, tag + 2);
        return false;
    }
};

std::string parseProblem(const std::string& text) {
    ParseProblem problem;
    json::sax_parse(text, &problem);
    return problem.what.empty() ? "it is not JSON" : "it is not JSON: " + problem.what;
}

std::string shown(const json& value) {
    // The replace handler puts a substitute character for bytes that are not UTF-8, where dump
    // would otherwise throw.
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > 60) text = text.substr(0, 60) + "...";
    return text;
}

std::string localStamp() {
    char stamp[32] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

// Text of no length counts as blank too, so open() treats an empty document like one that holds
// only spaces.
bool blank(const std::string& text) {
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

bool isValidUtf8(std::string_view bytes) {
    return engine::isValidUtf8(bytes);
}

// --- The document's layout -------------------------------------------------------------------

namespace {

// Reads one value from its tagged form, an object with exactly one member that names the type.
// Anything else becomes an Odd holding the JSON as found, so it survives the next save: {"int":5}
// gives the integer 5, while a bare 5 or {"int":"5"} is kept as Odd.
template <class Value, class Odd>
Value decodeValue(const json& v) {
    if (v.is_object() && v.size() == 1) {
        const auto member = v.begin();
        const std::string& type = member.key();
        const json& x = member.value();
        if (type == "int" && x.is_number_integer()) {
            // Positive numbers arrive unsigned; one beyond int64 is kept as found.
            if (!x.is_number_unsigned() || x.get<uint64_t>() <= uint64_t(std::numeric_limits<int64_t>::max()))
                return x.get<int64_t>();
        } else if (type == "float" && x.is_number()) {
            return x.get<double>();
        } else if (type == "float" && x.is_string()) {
            // JSON has no numbers for these three, so text() writes them as strings. Other strings
            // fall through to Odd.
            const std::string& s = x.get_ref<const std::string&>();
            if (s == "nan") return std::numeric_limits<double>::quiet_NaN();
            if (s == "inf") return std::numeric_limits<double>::infinity();
            if (s == "-inf") return -std::numeric_limits<double>::infinity();
        } else if (type == "text" && x.is_string()) {
            return x.get<std::string>();
        } else if (type == "bytes" && x.is_string()) {
            // Text that is not proper hexadecimal falls through to Odd instead of being lost.
            if (auto bytes = fromHex(x.get_ref<const std::string&>())) return std::move(*bytes);
        }
    }
    return Odd{v};
}

}  // namespace

// Fills values_ and extra_ from the text. On false, problem says why and the map may be partly
// filled, so the caller has to clear it; newer is true only when the format number is above
// kDocumentFormat.
bool DocumentStore::load(const std::string& text, std::string& problem, bool& newer) {
    newer = false;
    values_.clear();
    extra_ = json::object();
    // The last argument turns exceptions off; a syntax error gives a discarded value instead.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        // The text is parsed a second time to get the reason, a cost paid only on failure.
        problem = parseProblem(text);
        return false;
    }
    if (!doc.is_object()) {
        problem = "it is not a JSON object";
        return false;
    }
    const auto format = doc.find("format");
    if (format == doc.end() || !format->is_number_integer()) {
        problem = "its \"format\" is missing or not a whole number";
        return false;
    }
    // The parser stores whole numbers from 0 up as unsigned, so a negative format skips this test
    // and is reported as unknown below. A number too large for int64_t is caught here, before the
    // conversion to int64_t.
    if (format->is_number_unsigned() && format->get<uint64_t>() > uint64_t(kDocumentFormat)) {
        newer = true;
        problem = "was written by a newer version of the game (format " + format->dump() +
                  "; this one reads " + std::to_string(kDocumentFormat) + ")";
        return false;
    }
    if (format->get<int64_t>() != kDocumentFormat) {
        problem = "its format " + format->dump() + " is not one this version knows";
        return false;
    }
    const auto values = doc.find("values");
    if (values == doc.end() || !values->is_object()) {
        problem = "its \"values\" are missing or not a JSON object";
        return false;
    }
    for (const auto& [key, value] : values->items()) values_[key] = decodeValue<Value, Odd>(value);
    if (const auto byteKeys = doc.find("byteKeys"); byteKeys != doc.end()) {
        if (!byteKeys->is_object()) {
            problem = "its \"byteKeys\" are not a JSON object";
            return false;
        }
        for (const auto& [hex, value] : byteKeys->items()) {
            // The member name is the key's bytes in hexadecimal: "ff00" stands for a key of the
            // two bytes 0xFF and 0x00.
            std::optional<std::string> key = fromHex(hex);
            if (!key) {
                problem = "its \"byteKeys\" member \"" + hex + "\" is not hexadecimal";
                return false;
            }
            // emplace does not overwrite, so a clash is noticed. "61" clashes with a key "a" from
            // values, and "FF" with "ff" since both decode to the same byte.
            if (!values_.emplace(std::move(*key), decodeValue<Value, Odd>(value)).second) {
                problem = "its \"byteKeys\" member \"" + hex + "\" names a key it holds already";
                return false;
            }
        }
    }
    // Members a later version of this format may add are kept for it.
    for (const auto& [name, member] : doc.items()) {
        if (name != "format" && name != "values" && name != "byteKeys") extra_[name] = member;
    }
    return true;
}

// Builds the whole document from values_ and extra_ in the form load() reads. It takes the map as
// it stands, including changes of a transaction still open.
std::string DocumentStore::text() const {
    // Written out member by member, in the order the layout is described in: the document is
    // rewritten at every write, and a tree built for it would cost more than the text.
    const auto dump = [](const json& v) { return v.dump(-1, ' ', false, json::error_handler_t::replace); };
    std::string values;
    std::string byteKeys;
    for (const auto& [key, value] : values_) {
        // JSON strings must be UTF-8, so a key that is not goes into byteKeys as hexadecimal;
        // written as text, its bad bytes would be replaced and the key changed.
        std::string& into = isValidUtf8(key) ? values : byteKeys;
        if (!into.empty()) into += ',';
        into += dump(isValidUtf8(key) ? json(key) : json(toHex(key)));
        into += ':';
        // The tag records the type, so a float of 5 does not come back as an integer: a key lives
        // with the integer 5 is written as "lives":{"int":5}.
        if (const auto* i = std::get_if<int64_t>(&value)) {
            into += "{\"int\":" + std::to_string(*i) + '}';
        } else if (const auto* d = std::get_if<double>(&value)) {
            into += "{\"float\":" +
                    (std::isnan(*d)   ? "\"nan\""
                     : std::isinf(*d) ? (*d > 0 ? "\"inf\"" : "\"-inf\"")
                                      : dump(*d)) +
                    '}';
        } else if (const auto* s = std::get_if<std::string>(&value)) {
            // Text that is not UTF-8 is stored as hexadecimal under another tag and comes back
            // byte for byte.
            into += isValidUtf8(*s) ? "{\"text\":" + dump(*s) + '}' : "{\"bytes\":\"" + toHex(*s) + "\"}";
        } else {
            into += dump(std::get<Odd>(value).raw);
        }
    }
    std::string out = "{\"format\":" + std::to_string(kDocumentFormat) + ",\"values\":{" + values + '}';
    // Left out when empty, as load() treats this member as optional.
    if (!byteKeys.empty()) out += ",\"byteKeys\":{" + byteKeys + '}';
    // load() keeps the three known names out of extra_, so no member is written twice.
    for (const auto& [name, member] : extra_.items()) out += ',' + dump(name) + ':' + dump(member);
    return out + '}';
}

// --- Opening ---------------------------------------------------------------------------------

DocumentStore::DocumentStore(std::unique_ptr<Document> document)
    : document_(std::move(document)), extra_(json::object()) {}

// Null means that nothing can be saved, and message then says why. With a store, message is empty
// unless the player has something to learn, such as a document moved aside. The document is taken
// over in either case.
std::unique_ptr<DocumentStore> DocumentStore::open(std::unique_ptr<Document> document, std::string* message) {
    std::string unused;
    std::string& out = message ? *message : unused;
    out.clear();
    if (!document) {
        out = std::string("prefs: no document was given; ") + kNotSaved;
        return nullptr;
    }
    const std::string name = document->name();
    std::unique_ptr<DocumentStore> store(new DocumentStore(std::move(document)));
    // The parameter is empty after the move, so the document is reached through its new owner.
    Document& doc = *store->document_;

    std::string error;
    const std::optional<std::string> text = doc.read(error);
    // No text with an error is a failed read. No text without an error means there is no document
    // yet, and one is created below.
    if (!text && !error.empty()) {
        out = "prefs: could not read " + name + " (" + error + "); left it as it is; " + kNotSaved;
        return nullptr;
    }
    if (!text || blank(*text)) {
        // Written at once, so that a place that cannot be written to shows now, not at the first save.
        if (!doc.write(store->text(), error)) {
            out = "prefs: could not " + std::string(text ? "write " : "create ") + name + " (" + error +
                  "); " + kNotSaved;
            return nullptr;
        }
        // A first start stays silent; a document that existed but was blank is worth a message.
        if (text) out = "prefs: " + name + " held no saved values; started with defaults";
        return store;
    }

    std::string problem;
    bool newer = false;
    if (store->load(*text, problem, newer)) {
        // The same text written back: storage that reads but refuses writes (full, or private
        // browsing) would otherwise lose every save of the session without a word.
        if (!doc.write(*text, error)) {
            out = "prefs: could not write " + name + " (" + error + "); left it as it is; " + kNotSaved;
            return nullptr;
        }
        return store;
    }
    // load() may fail after it has read good values, for instance at a bad byteKeys member.
    // Without this, the fresh document written below would contain that half-read state.
    store->values_.clear();
    store->extra_ = json::object();
    // This returns before anything is moved or written, so the newer version still finds its
    // document in place.
    if (newer) {
        out = "prefs: " + name + " " + problem + "; left it as it is; " + kNotSaved;
        return nullptr;
    }
    // The unreadable document must be out of the way before the fresh one is written, else its
    // contents would be overwritten. When it cannot be moved, nothing is written.
    const std::optional<std::string> moved = doc.moveAside(localStamp(), error);
    if (!moved) {
        out = "prefs: " + name + " could not be read (" + problem + ") and could not be moved aside (" +
              error + "); " + kNotSaved;
        return nullptr;
    }
    if (!doc.write(store->text(), error)) {
        out = "prefs: " + name + " could not be read (" + problem + "); moved it to " + *moved +
              " but could not create a fresh store (" + error + "); " + kNotSaved;
        return nullptr;
    }
    out = "prefs: " + name + " could not be read (" + problem + "); moved it to " + *moved +
          " and started with defaults";
    return store;
}

// --- Reads and writes ------------------------------------------------------------------------

template <class T>
const T* DocumentStore::find(std::string_view key) const {
    // get_if gives null for a value of another type, so to the typed getters a key of the wrong
    // type looks the same as a missing one.
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int DocumentStore::getInt(std::string_view key, int def) {
    const int64_t* v = find<int64_t>(key);
    // Integers are kept in 64 bits; one that does not fit, such as 3000000000 with a 32-bit int,
    // gives the default rather than a truncated number.
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return def;
    return static_cast<int>(*v);
}

float DocumentStore::getFloat(std::string_view key, float def) {
    const double* v = find<double>(key);
    if (!v) return def;
    // A number edited in beyond the float range reads as infinite rather than as an undefined conversion.
    if (std::isfinite(*v) && std::fabs(*v) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(*v > 0 ? 1 : -1));
    // NaN and infinities skip the range check above and convert to the same value as a float.
    return static_cast<float>(*v);
}

std::string DocumentStore::getString(std::string_view key, std::string_view def) {
    const std::string* v = find<std::string>(key);
    return v ? *v : std::string(def);
}

// True for a value of any kind, even one for which each typed getter would return its default.
bool DocumentStore::hasKey(std::string_view key) {
    return values_.find(key) != values_.end();
}

// Tells what is stored without converting it: integers and floats keep their full width here,
// unlike in getInt and getFloat. A missing key returns v as it was constructed.
StoredValue DocumentStore::inspect(std::string_view key) {
    StoredValue v;
    const auto it = values_.find(key);
    if (it == values_.end()) return v;
    if (const auto* i = std::get_if<int64_t>(&it->second)) {
        v.kind = StoredValue::Kind::Int;
        v.integer = *i;
    } else if (const auto* d = std::get_if<double>(&it->second)) {
        v.kind = StoredValue::Kind::Float;
        v.real = *d;
    } else if (const auto* s = std::get_if<std::string>(&it->second)) {
        v.kind = StoredValue::Kind::Text;
        v.text = *s;
    } else {
        v.kind = StoredValue::Kind::Other;
        v.text = "the value " + shown(std::get<Odd>(it->second).raw);
    }
    return v;
}

void DocumentStore::noteError(std::string_view action, std::optional<std::string_view> key,
                              const std::string& why) {
    // For a failed write of the key lives this reads: prefs: could not write 'lives' in, then the
    // document's name and the reason in brackets.
    std::string error = "prefs: could not " + std::string(action) +
                        (key ? " '" + std::string(*key) + "'" : "") + " in " + document_->name() + " (" +
                        why + ")";
    // Said in the log too, else a save that refuses a write (storage full) would lose progress
    // without a word. Once for a run of the same failure.
    if (error != lastError_ && Runtime::exists()) log().warning(error);
    // The key and the reason are part of the text, so a failure at another key is logged again,
    // while a repeat of the last one stays quiet.
    lastError_ = std::move(error);
}

// Saves the map as it is now. It only reports a failure; undoing the change in memory is up to the
// caller, which knows what it changed.
bool DocumentStore::writeDocument(std::string_view action, std::optional<std::string_view> key) {
    std::string error;
    if (document_->write(text(), error)) return true;
    noteError(action, key, error.empty() ? "no reason given" : error);
    return false;
}

// The common path of the setters: change the map, save, and undo when the save fails. The map has
// to change first because text() builds the document from it.
void DocumentStore::put(std::string_view key, Value value) {
    std::optional<Value> before;
    auto it = values_.find(key);
    if (it != values_.end()) {
        // The old value is kept for the undo; an empty before marks a key that was not there.
        before = std::exchange(it->second, std::move(value));
    } else {
        it = values_.emplace(std::string(key), std::move(value)).first;
    }
    // Inside a transaction this returns before any write; the change then lasts or goes with the
    // transaction.
    if (transactionDepth() > 0 || writeDocument("write", key)) return;
    if (before) {
        it->second = std::move(*before);
    } else {
        values_.erase(it);
    }
}

void DocumentStore::setInt(std::string_view key, int value) {
    put(key, int64_t{value});
}

void DocumentStore::setFloat(std::string_view key, float value) {
    // Each float fits a double exactly, so getFloat returns the number that was set.
    put(key, static_cast<double>(value));
}

void DocumentStore::setString(std::string_view key, std::string_view value) {
    put(key, std::string(value));
}

void DocumentStore::deleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    // The node is taken out whole, so a failed save can put key and value back without copying
    // them.
    auto node = values_.extract(it);
    if (transactionDepth() > 0 || writeDocument("delete", key)) return;
    values_.insert(std::move(node));
}

void DocumentStore::deleteAll() {
    Values before;
    // The swap empties the map and keeps the old one for the undo. Members in extra_ are not keys
    // of the store and stay in the document.
    before.swap(values_);
    if (transactionDepth() > 0 || writeDocument("delete all keys", std::nullopt)) return;
    values_.swap(before);
}

// --- Transactions ----------------------------------------------------------------------------

int DocumentStore::beginTransaction() {
    // Copies the whole map, so the cost grows with the store. The copy for level n sits at index n
    // - 1 and holds the values as they were when that level began.
    snapshots_.push_back(values_);
    return transactionDepth();
}

// Ends this level and those opened inside it; a level that is not open is ignored. Committing
// level 2 of 3 writes nothing: it drops two snapshots and keeps the changes in the map, where a
// rollback of level 1 can still undo them.
void DocumentStore::commitTransaction(int level) {
    if (level < 1 || level > transactionDepth()) return;
    // The whole document at once, so every write of the transaction is saved or none is.
    if (level == 1 && !writeDocument("commit a transaction", std::nullopt))
        values_ = std::move(snapshots_[0]);
    // Reached after a failed save too, so the transaction is over either way, with the values of
    // its start restored.
    snapshots_.resize(static_cast<size_t>(level - 1));
}

void DocumentStore::rollbackTransaction(int level) {
    if (level < 1 || level > transactionDepth()) return;
    // The snapshot of this level predates the levels inside it, so one step undoes them all: with
    // three open, rolling back level 2 restores index 1 and leaves level 1 open. The document
    // needs no write, since it has not seen these changes.
    values_ = std::move(snapshots_[static_cast<size_t>(level - 1)]);
    snapshots_.resize(static_cast<size_t>(level - 1));
}

}  // namespace engine::prefs
