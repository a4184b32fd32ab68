/*
 * Reads the fields of one JSON object into C++ values and reports a bad one as an AssetError with
 * its file, field path, expected shape and what was found. A value call goes through readField to
 * the element overload for its type; objects gives each nested object a Reader of its own with a
 * longer prefix. References are checked as paths, then loaded through the database, which also
 * holds the error of the load in progress. Each lookup marks its field, so checkAllRead has to run
 * after the reads: it refuses the fields still unmarked.
 */
#include "engine/assets/Reader.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/JsonText.h"
#include "engine/core/Runtime.h"
#include "engine/math/MathJson.h"

namespace engine::assets {

using nlohmann::json;

namespace detail {

// Names the kind of value and not its content, so a long string or a large object adds only a few
// words to a message. A list gives its length too, as a wrong count is a common fault.
std::string describeJson(const json& value) {
    switch (value.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return "true/false";
        case json::value_t::string:
            return "a string";
        case json::value_t::number_integer:
        case json::value_t::number_unsigned:
        case json::value_t::number_float:
            return "a number";
        case json::value_t::object:
            return "an object";
        case json::value_t::array:
            return "a list of " + std::to_string(value.size());
        default:
            return "an unsupported value";
    }
}

}  // namespace detail

namespace {

const char* kMissing = "nothing (the field is missing)";

// "a whole number from -2147483648 to 2147483647", for a number outside that.
std::string intRangeText() {
    return "a whole number from " + std::to_string(std::numeric_limits<int>::min()) + " to " +
           std::to_string(std::numeric_limits<int>::max());
}

// One element's reading: false with `expected` set when the value has the wrong shape.
bool element(const json& j, int& out, std::string& expected, std::string& got) {
    // Set before the value is looked at: callers hand in a null value just to learn this text for
    // a missing field. The other overloads have to fill expected on a null as well.
    expected = "a whole number";
    // True for signed and unsigned storage alike. The test below compares in the type the number
    // is stored in, so 3000000000 is refused as it stands instead of being narrowed to a negative
    // int first.
    if (j.is_number_integer()) {
        // Unsigned values above INT_MAX and large negatives alike.
        if (j.is_number_unsigned() ? j.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<int>::max())
                                   : (j.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                      j.get<std::int64_t>() > std::numeric_limits<int>::max())) {
            expected = intRangeText();
            got = j.dump();
            return false;
        }
        out = j.get<int>();
        return true;
    }
    if (j.is_number_float()) {
        // Editors write whole numbers as 3.0 at times; accept those. The range is checked before
        // any conversion: converting 1e19 (or a 99-digit number, which JSON holds as a double) to
        // an integer type is undefined.
        const double d = j.get<double>();
        // Written as a negation so that a NaN, which fails both comparisons, is refused as well.
        if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())) {
            expected = intRangeText();
            got = j.dump();
            return false;
        }
        // 3.0 equals its truncation and goes on to be stored as 3; 3.5 does not and is refused.
        if (d != std::trunc(d)) {
            got = "a number with a fraction";
            return false;
        }
        out = static_cast<int>(d);
        return true;
    }
    got = detail::describeJson(j);
    return false;
}

bool element(const json& j, float& out, std::string& expected, std::string& got) {
    expected = "a number";
    if (!j.is_number()) {
        got = detail::describeJson(j);
        return false;
    }
    // The value is known to be a number here, so a refusal is reported as one outside the float
    // range, with the number itself as the file holds it.
    if (!floatFromJson(j, out)) {
        expected = "a number " + floatRangeText();
        got = j.dump();
        return false;
    }
    return true;
}

bool element(const json& j, bool& out, std::string& expected, std::string& got) {
    expected = "true or false";
    if (!j.is_boolean()) {
        got = detail::describeJson(j);
        return false;
    }
    out = j.get<bool>();
    return true;
}

bool element(const json& j, std::string& out, std::string& expected, std::string& got) {
    expected = "a string";
    if (!j.is_string()) {
        got = detail::describeJson(j);
        return false;
    }
    out = j.get<std::string>();
    return true;
}

template <class T>
bool mathElement(const json& j, T& out, std::string& expected, std::string& got) {
    // readJson is handed expected to fill, so the shape of each maths type is described where it
    // is parsed. Only what was found is added here.
    if (readJson(j, out, expected)) return true;
    got = detail::describeJson(j);
    return false;
}

bool element(const json& j, Color& out, std::string& e, std::string& g) {
    if (!mathElement(j, out, e, g)) return false;
    // The shaders take colour channels from 0 to 1; more is no colour a screen shows.
    for (const float c : {out.r, out.g, out.b, out.a}) {
        // One bad channel refuses the colour: [1.5, 0, 0] fails on red, and the message shows the
        // whole list. out is already written by then, which does no harm because the callers pass
        // a local value.
        if (!(c >= 0.0f && c <= 1.0f)) {
            e = "a colour [r, g, b] or [r, g, b, a], each channel from 0 to 1";
            g = j.dump();
            return false;
        }
    }
    return true;
}
bool element(const json& j, Vec2& out, std::string& e, std::string& g) {
    return mathElement(j, out, e, g);
}
bool element(const json& j, Vec3& out, std::string& e, std::string& g) {
    return mathElement(j, out, e, g);
}
bool element(const json& j, AnimationCurve& out, std::string& e, std::string& g) {
    return mathElement(j, out, e, g);
}
bool element(const json& j, Gradient& out, std::string& e, std::string& g) {
    return mathElement(j, out, e, g);
}

// "a number" -> "a list of numbers"; other element texts are kept whole after "a list of".
std::string listOf(const std::string& elementExpected) {
    if (elementExpected == "a whole number") return "a list of whole numbers";
    if (elementExpected == "a number") return "a list of numbers";
    if (elementExpected == "a string") return "a list of strings";
    return "a list, each item " + elementExpected;
}

// The overloads for the item types have to stand above this template. For int or std::string the
// call below finds only those declared before it, since such types bring no lookup in this
// namespace.
template <class T>
bool element(const json& j, std::vector<T>& out, std::string& expected, std::string& got) {
    T probe{};
    std::string itemExpected, itemGot;
    if (!j.is_array()) {
        element(json(), probe, itemExpected, itemGot);  // only for the expected text
        expected = listOf(itemExpected);
        got = detail::describeJson(j);
        return false;
    }
    // Filled apart from out, so a list that fails halfway leaves the caller's old one untouched.
    // An empty list is accepted and gives an empty vector.
    std::vector<T> items;
    items.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        T item{};
        if (!element(j[i], item, itemExpected, itemGot)) {
            expected = listOf(itemExpected);
            // Items count from 0: [1, 2, "x"] read as ints gives "a list whose item 2 is a
            // string".
            got = "a list whose item " + std::to_string(i) + " is " + itemGot;
            return false;
        }
        items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
}

}  // namespace

// The prefix is put before each field name in a report and brings its own separator: with
// "drops[2]." a fault in "count" is reported as "drops[2].count". It is empty for the outermost
// object.
Reader::Reader(AssetDatabase& db, const std::string& file, const json& object, std::string prefix)
    : db_(db), file_(file), object_(object), prefix_(std::move(prefix)) {}

namespace {

// The field's value, or nullptr when absent or null.
const json* lookUp(const json& object, std::string_view field) {
    // Absent and null look the same to callers, so those that must tell them apart in a message
    // ask contains afterwards. The pointer leads into object and is good only as long as that
    // lives.
    const auto it = object.find(field);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

template <class T>
bool readField(const Reader& reader, const json& object, std::string_view field, T& out, bool required) {
    // Marked before anything can return or fail, so that an optional field written as null is not
    // reported as unknown by checkAllRead.
    reader.markRead(field);
    const json* j = lookUp(object, field);
    std::string expected, got;
    if (!j) {
        // out is not touched, so a default the caller put there stays.
        if (!required) return false;
        T probe{};
        element(json(), probe, expected, got);  // for the expected text
        reader.fail(field, expected, object.contains(field) ? "null" : kMissing);
    }
    // Read into a fresh value and moved over only on success: a field of the wrong shape leaves
    // out as it was.
    T value{};
    if (!element(*j, value, expected, got)) reader.fail(field, expected, got);
    out = std::move(value);
    return true;
}

}  // namespace

// The value overloads fix which types a field can have, as the template behind them is private to
// this source. A new type needs an element overload above and an overload here; its list form
// needs another one here.
bool Reader::value(std::string_view f, int& out, bool req) {
    return readField(*this, object_, f, out, req);
}
bool Reader::value(std::string_view f, float& out, bool req) {
    return readField(*this, object_, f, out, req);
}
bool Reader::value(std::string_view f, bool& out, bool req) {
    return readField(*this, object_, f, out, req);
}
bool Reader::value(std::string_view f, std::string& out, bool req) {
    return readField(*this, object_, f, out, req);
}
bool Reader::value(std::string_view f, Color& out, bool req) {
    return readField(*this, object_, f, out, req);
}
bool Reader::value(std::string_view f, Vec2& out, bool req) {
    return readField(*this, object_, f, out, req);
}
bool Reader::value(std::string_view f, Vec3& out, bool req) {
    return readField(*this, object_, f, out, req);
}
bool Reader::value(std::string_view f, AnimationCurve& out, bool req) {
    return readField(*this, object_, f, out, req);
}
bool Reader::value(std::string_view f, Gradient& out, bool req) {
    return readField(*this, object_, f, out, req);
}
bool Reader::value(std::string_view f, std::vector<int>& out, bool req) {
    return readField(*this, object_, f, out, req);
}
bool Reader::value(std::string_view f, std::vector<float>& out, bool req) {
    return readField(*this, object_, f, out, req);
}
bool Reader::value(std::string_view f, std::vector<std::string>& out, bool req) {
    return readField(*this, object_, f, out, req);
}
bool Reader::value(std::string_view f, std::vector<Color>& out, bool req) {
    return readField(*this, object_, f, out, req);
}
bool Reader::value(std::string_view f, std::vector<Vec2>& out, bool req) {
    return readField(*this, object_, f, out, req);
}
bool Reader::value(std::string_view f, std::vector<Vec3>& out, bool req) {
    return readField(*this, object_, f, out, req);
}

// Gives the position of the value in names, so the caller's list has to be in the order of its
// enum's numbers, starting at 0.
bool Reader::enumIndex(std::string_view field, std::initializer_list<std::string_view> names, bool required,
                       int& index) {
    // Built up front because each failure below uses it. The names A and B give "one of 'A', 'B'
    // (or its number 0..1)".
    std::string expected = "one of ";
    int n = 0;
    for (std::string_view name : names) {
        if (n++ > 0) expected += ", ";
        // Appended piece by piece: GCC 12 at -O3 reports a false -Wrestrict for "'" + std::string.
        expected.append("'").append(name).append("'");
    }
    expected += " (or its number 0.." + std::to_string(static_cast<int>(names.size()) - 1) + ")";

    markRead(field);
    const json* j = lookUp(object_, field);
    if (!j) {
        if (!required) return false;
        fail(field, expected, object_.contains(field) ? "null" : kMissing);
    }
    if (j->is_string()) {
        const auto& text = j->get_ref<const std::string&>();
        int i = 0;
        // The whole name has to match, case included; if a name stands twice, the first position
        // wins.
        for (std::string_view name : names) {
            if (name == text) {
                index = i;
                return true;
            }
            ++i;
        }
        // A string ends here one way or the other, so "1" in quotes is an unknown name and not the
        // number 1.
        fail(field, expected, "'" + shortText(text) + "'");
    }
    int number = 0;
    std::string ignoredExpected, got;
    // Goes through the int overload, so 1.0 counts as 1. Its own expected text is dropped in
    // favour of the list of names. With two names, 2 is then refused by the range check.
    if (!element(*j, number, ignoredExpected, got)) fail(field, expected, got);
    if (number < 0 || number >= static_cast<int>(names.size())) fail(field, expected, std::to_string(number));
    index = number;
    return true;
}

// The shared body of the four public forms: list chooses between one object and a list of them,
// required what an absent field does. The result is false only when an optional field is absent or
// null.
bool Reader::objects(std::string_view field, bool list, bool required,
                     const std::function<void(Reader&)>& fn) {
    const char* expected = list ? "a list of objects" : "an object";
    markRead(field);
    const json* j = lookUp(object_, field);
    if (!j) {
        if (!required) return false;
        fail(field, expected, object_.contains(field) ? "null" : kMissing);
    }
    const std::string name = prefix_ + std::string(field);
    if (!list) {
        if (!j->is_object()) fail(field, expected, detail::describeJson(*j));
        Reader nested(db_, file_, *j, name + ".");
        fn(nested);
        // Has to come after fn, which does the reads that mark the fields. The nested reader keeps
        // its own marks, so an unknown field inside is caught here and not by the outer reader's
        // check.
        nested.checkAllRead();
        return true;
    }
    if (!j->is_array()) fail(field, expected, detail::describeJson(*j));
    // Items are checked and handed to fn one at a time, so fn has already run for those before a
    // bad one. An empty list returns true without a call.
    for (std::size_t i = 0; i < j->size(); ++i) {
        const json& item = (*j)[i];
        if (!item.is_object())
            fail(field, expected,
                 "a list whose item " + std::to_string(i) + " is " + detail::describeJson(item));
        // The third item of the field "drops" gets the prefix "drops[2].", and an object "size"
        // inside it "drops[2].size.".
        Reader nested(db_, file_, item, name + "[" + std::to_string(i) + "].");
        fn(nested);
        nested.checkAllRead();
    }
    return true;
}

void Reader::object(std::string_view field, const std::function<void(Reader&)>& fn) {
    objects(field, false, true, fn);
}
bool Reader::optionalObject(std::string_view field, const std::function<void(Reader&)>& fn) {
    return objects(field, false, false, fn);
}
void Reader::objectList(std::string_view field, const std::function<void(Reader&)>& fn) {
    objects(field, true, true, fn);
}
bool Reader::optionalObjectList(std::string_view field, const std::function<void(Reader&)>& fn) {
    return objects(field, true, false, fn);
}

bool Reader::has(std::string_view field) const {
    // Asking counts as reading: a field that is only tested for is not reported as unknown later.
    markRead(field);
    return lookUp(object_, field) != nullptr;
}

// Takes a path that was already read and marks no field itself. A missing picture is only noted
// with the database; a malformed path fails the load.
void Reader::picture(std::string_view field, const std::string& path) const {
    if (path.empty()) return;
    // "Sprites/a" and "Sprites/a.png" both become "Sprites/a.png", so one picture is noted under
    // one name however a file writes it.
    const std::string file =
        path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0 ? path : path + ".png";
    // The extra 4 leaves room for ".png", so a path of the full length without its extension still
    // passes.
    if (file.size() > kMaxPathLength + 4 || !AssetDatabase::isResourcePath(file))
        fail(field, "a picture's resource path like 'Sprites/Icons/coin' inside the content folder",
             "'" + shortText(path) + "'");
    db_.notePicture(file_, prefix_ + std::string(field), file);
}

void Reader::range(std::string_view field, double value, double min, double max,
                   std::string_view what) const {
    // Both ends are allowed. A NaN fails both comparisons and falls through to the report.
    if (value >= min && value <= max) return;
    auto text = [](double v) {
        // Room enough for both forms: the first prints at most 15 digits and a sign, the second 7
        // digits with sign, point and exponent.
        char buf[40];
        // Whole numbers in full (a price of 2147483647), others as a float holds them (1e+30).
        if (v == std::trunc(v) && std::fabs(v) < 1e15)
            std::snprintf(buf, sizeof buf, "%.0f", v);
        else
            std::snprintf(buf, sizeof buf, "%.7g", v);
        return std::string(buf);
    };
    fail(field, std::string(what) + " from " + text(min) + " to " + text(max), text(value));
}

// Ends in a throw, so callers go on below a call as if the value were good, with no return of
// their own.
void Reader::fail(std::string_view field, std::string_view expected, std::string_view got) const {
    AssetError error(file_, prefix_ + std::string(field), std::string(expected), std::string(got));
    db_.noteError(std::make_exception_ptr(error));  // so a read() that catches it cannot hide it
    throw error;
}

namespace {

const char* kPathShape = "a resource path like 'Folder/Name' inside the content folder";

}  // namespace

// Checks the form of a reference and loads nothing. An optional field that is absent or null gives
// an empty path.
std::string Reader::refPath(std::string_view field, bool required) const {
    markRead(field);
    const json* j = lookUp(object_, field);
    if (!j) {
        if (!required) return {};
        fail(field, kPathShape, object_.contains(field) ? "null" : kMissing);
    }
    if (!j->is_string()) fail(field, kPathShape, detail::describeJson(*j));
    const auto& path = j->get_ref<const std::string&>();
    checkPath(field, path, kPathShape, "");
    return path;
}

std::vector<std::string> Reader::refPaths(std::string_view field, bool required, bool leaveOutBad) const {
    const std::string expected = std::string("a list, each item ") + kPathShape;
    markRead(field);
    const json* j = lookUp(object_, field);
    if (!j) {
        if (!required) return {};
        fail(field, expected, object_.contains(field) ? "null" : kMissing);
    }
    // Not being a list at all fails even with leaveOutBad, which forgives single items only.
    if (!j->is_array()) fail(field, expected, detail::describeJson(*j));
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < j->size(); ++i) {
        const json& item = (*j)[i];
        const std::string at = "a list whose item " + std::to_string(i) + " is ";
        if (leaveOutBad) {
            // Checked as for one reference, and said with the item's place in the list.
            const std::exception_ptr before = db_.firstError_;
            try {
                // The kind is checked before get_ref, which throws the JSON library's own error
                // for a value that is no string; the catch below takes only AssetError.
                if (!item.is_string()) fail(field, expected, at + detail::describeJson(item));
                checkPath(field, item.get_ref<const std::string&>(), expected, at);
            } catch (const AssetError& e) {
                // fail has stored its error with the database, where it would fail the whole load
                // despite this catch. The earlier state is put back, which may itself hold an
                // error.
                db_.firstError_ = before;  // said here, and the list goes on without it
                if (Runtime::exists())
                    log().error(std::string(e.what()) + "; that item is left out of the list");
                continue;
            }
            // Places in the result can differ from those in the file: ["A/B", 5, "C/D"] gives two
            // paths with "C/D" at 1, while the report names item 1, the number.
            paths.push_back(item.get_ref<const std::string&>());
            continue;
        }
        if (!item.is_string()) fail(field, expected, at + detail::describeJson(item));
        const auto& path = item.get_ref<const std::string&>();
        checkPath(field, path, expected, at);
        paths.push_back(path);
    }
    return paths;
}

// at goes before what was found, to give an item's place in a list, and is empty for a single
// reference. Length is tested first, so an overlong path is reported as such whatever else is
// wrong with it.
void Reader::checkPath(std::string_view field, const std::string& path, const std::string& expected,
                       const std::string& at) const {
    if (path.size() > kMaxPathLength)
        fail(field, expected + " of at most " + std::to_string(kMaxPathLength) + " characters",
             at + "a path of " + std::to_string(path.size()) + " characters ('" + shortText(path) + "')");
    if (!AssetDatabase::isResourcePath(path)) fail(field, expected, at + "'" + shortText(path) + "'");
}

Asset* Reader::refAsset(std::string_view field, const std::string& path, const detail::AssetType& type) {
    Asset* asset = nullptr;
    try {
        asset = db_.loadAsset(path, type);
    } catch (const AssetError& e) {
        // The file that holds the reference is the one to mend when the asset it names is not the
        // kind it should be (an item where a category belongs), so the report starts there and
        // keeps the referred file's own complaint as the reason.
        if (!e.notOfThatKind() || e.file() == file_) throw;
        // The new error does not carry the notOfThatKind mark, so it is wrapped once: if A refers
        // to B and B to a C of the wrong kind, the report names B, and A's own refAsset passes it
        // on unchanged.
        AssetError error(file_, prefix_ + std::string(field),
                         "a reference to an asset that loads as " + detail::typeName(type.info),
                         "'" + shortText(path) + "', which does not (" + e.what() + ")");
        // Not done through fail: the referred file's error was noted when it was thrown, and this
        // one has to take its place instead of coming second.
        db_.replaceError(std::make_exception_ptr(error));
        throw error;
    }
    // A missing file is no error to the database, which returns nullptr; a reference to one is an
    // error here.
    if (!asset)
        fail(field, "a path to an existing asset",
             "'" + shortText(path) + "' (there is no " + shortText(path) + ".json)");
    return asset;
}

void Reader::failType(std::string_view field, const std::string& path, const std::type_info& wanted,
                      const Asset& found) const {
    // typeid of the reference gives the class the object really has, so the message names the
    // loaded type and not Asset.
    fail(field, "a reference to an asset of type " + detail::typeName(wanted),
         "'" + shortText(path) + "', which was loaded as " + detail::typeName(typeid(found)));
}

// Pairs with restoreErrorOfLoad: a caller that means to survive a failed read takes this before
// the try and puts it back after the catch, as refPaths does for its items. Catching alone is not
// enough, since the stored error still fails the load.
std::exception_ptr Reader::firstErrorOfLoad() const {
    return db_.firstError_;
}

void Reader::restoreErrorOfLoad(std::exception_ptr error) const {
    db_.firstError_ = std::move(error);
}

// The reason for a failure comes back in error instead of being thrown; leftOut can turn it into a
// log line.
Asset* Reader::tryRef(const std::string& path, const detail::AssetType& type, std::exception_ptr& error) {
    return db_.tryLoad(path, type, error);
}

void Reader::leftOut(std::string_view field, const std::string& path, const std::exception_ptr& error,
                     const std::type_info* found, const std::type_info& wanted) const {
    std::string why;
    // An error outranks a type mismatch, and with neither the file is taken to be missing, so
    // callers must pass whichever they have.
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            // Copied into a string, so that the text is still there once the handler has ended.
            why = e.what();
        } catch (...) {
            why = "it did not load";
        }
    } else if (found) {
        why = "it was loaded as " + detail::typeName(*found) + ", not " + detail::typeName(wanted);
    } else {
        why = "there is no " + shortText(path) + ".json";
    }
    if (!Runtime::exists()) return;
    if (path.empty()) {  // not even a path: the reason names the field already
        log().error(why + "; it is taken as none");
        return;
    }
    log().error("assets: " + shortText(file_, 160) + ": field '" + shortText(prefix_ + std::string(field)) +
                "': '" + shortText(path) + "' is left out: " + why);
}

void Reader::markRead(std::string_view field) const {
    // Looked up first so that a repeated read of a field does not build another string.
    if (read_.find(field) == read_.end()) read_.emplace(field);
}

void Reader::checkAllRead(const std::string& typeName) const {
    // Stops at the first unknown field in the object's key order, so a file with two misspelt
    // names reports them one load at a time. A field set to null counts too if nothing asked for
    // it.
    for (auto it = object_.begin(); it != object_.end(); ++it) {
        const std::string& key = it.key();
        // Comments an author leaves in a file.
        if (key.rfind("//", 0) == 0) continue;
        if (read_.find(key) != read_.end()) continue;
        AssetError error(file_, prefix_ + key,
                         typeName.empty() ? std::string("only the fields this object has")
                                          : "only the fields of a " + typeName,
                         "a field it does not have (misspelt, or a file of another kind)");
        // Set before the error is copied for the database, so the stored and the thrown one both
        // carry the mark refAsset looks for.
        error.setNotOfThatKind();
        db_.noteError(std::make_exception_ptr(error));
        throw error;
    }
}

}  // namespace engine::assets
