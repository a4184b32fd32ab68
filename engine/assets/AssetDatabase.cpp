#include "engine/assets/AssetDatabase.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/JsonText.h"
#include "engine/assets/Reader.h"
#include "engine/core/Runtime.h"
#include "engine/math/MathJson.h"

namespace engine::assets {
namespace {

const char* kPathShape = "a resource path like 'Folder/Name' inside the content folder";

// Follows the parser's events to know which field it is in, named as a Reader names fields
// ("variants[1].size"), and notes the first field an object gives twice: the parser would keep
// the last one without a word, so the file would not play as it reads from the top.
class FieldTracker {
public:
    bool operator()(int, nlohmann::json::parse_event_t event, const nlohmann::json& parsed) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                levels_.push_back({event == Event::array_start, {}, 0, {}});
                break;
            case Event::key:
                if (!levels_.empty()) {
                    Level& level = levels_.back();
                    level.key = parsed.get<std::string>();
                    if (!level.keys.insert(level.key).second && twice_.empty()) twice_ = field();
                }
                break;
            case Event::object_end:
            case Event::array_end:
                if (!levels_.empty()) levels_.pop_back();
                countItem();
                break;
            case Event::value:
                countItem();
                break;
        }
        return true;
    }

    std::string field() const {
        std::string name;
        for (const Level& level : levels_) {
            if (level.list) {
                // The count of finished items is also the zero-based index of the item being read.
                name.append("[").append(std::to_string(level.items)).append("]");
            } else {
                if (!name.empty()) name.append(".");
                name.append(level.key);
            }
        }
        return name;
    }

    /// The first field given twice in its object ("variants[1].size"); empty when none is.
    const std::string& givenTwice() const { return twice_; }

private:
    struct Level {
        bool list = false;
        std::string key;             // in an object: the field being read
        std::size_t items = 0;       // in a list: the items read so far
        std::set<std::string> keys;  // in an object: the fields read so far
    };
    void countItem() {
        if (!levels_.empty() && levels_.back().list) ++levels_.back().items;
    }
    std::vector<Level> levels_;
    std::string twice_;
};

// nlohmann's id for a number too large for a double ("1e400").
constexpr int kNumberOverflow = 406;

nlohmann::json parse(const std::string& file, const std::string& text) {
    // Whitespace only is not a JSON document either, but "empty" says more than "end of input".
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        throw AssetError(file, "", "a JSON object of fields", "an empty file");
    FieldTracker tracker;
    try {
        nlohmann::json doc = nlohmann::json::parse(text, std::ref(tracker));
        if (!tracker.givenTwice().empty())
            throw AssetError(file, tracker.givenTwice(), "each field once in its object", "it a second time");
        return doc;
    } catch (const nlohmann::json::parse_error& e) {
        // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." -> from "at line".
        std::string detail = e.what();
        if (const auto at = detail.find("at line"); at != std::string::npos) detail = detail.substr(at);
        throw AssetError(file, "", "valid JSON", "a problem " + detail);
    } catch (const nlohmann::json::out_of_range& e) {
        if (e.id != kNumberOverflow) throw;
        // The tracker stopped at the field that holds it. "... number overflow parsing '1e400'" -> "1e400".
        std::string number = e.what();
        const auto open = number.find('\'');
        number = open == std::string::npos ? "a number too large"
                                           : number.substr(open + 1, number.size() - open - 2);
        throw AssetError(file, tracker.field(), "a number " + floatRangeText(), number);
    }
}

}  // namespace

AssetDatabase::AssetDatabase(const std::filesystem::path& root) : source_(directorySource(root)) {}

AssetDatabase::AssetDatabase(std::unique_ptr<AssetSource> source) : source_(std::move(source)) {}

std::unique_ptr<AssetDatabase> AssetDatabase::inMemory(MemoryFiles files) {
    return std::make_unique<AssetDatabase>(memorySource(std::move(files)));
}

AssetDatabase::~AssetDatabase() = default;

std::optional<std::string> AssetDatabase::readFile(std::string_view file) const {
    if (!isResourcePath(file)) throw AssetError(std::string(file), "", kPathShape);
    return source_->read(std::string(file));
}

std::filesystem::path AssetDatabase::root() const {
    return source_->root();
}

void AssetDatabase::clear() {
    cache_.clear();
    picturesLookedAt_.clear();
    serial_ = nextSerial();
}

uint64_t AssetDatabase::nextSerial() {
    static uint64_t counter = 0;
    // Incremented before it is returned, so the first serial is 1.
    return ++counter;
}

bool AssetDatabase::isResourcePath(std::string_view path) {
    if (path.empty()) return false;
    std::size_t start = 0;
    while (true) {
        // With no further '/', find gives npos and min turns it into the end of the path. "a/"
        // yields "a" and then an empty segment, so a trailing slash is refused, as are a leading
        // and a doubled one.
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view segment = path.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        if (end == path.size()) break;
        start = end + 1;
    }
    // The length 3 is given so that the NUL character counts as one of those searched for instead
    // of ending the string.
    return path.find_first_of(std::string_view("\\:\0", 3)) == std::string_view::npos;
}

std::vector<std::string> AssetDatabase::list(std::string_view folder) const {
    while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    // Trailing slashes are already stripped, so "Phases/" passes as "Phases", and an empty folder
    // stands for the root.
    if (!folder.empty() && !isResourcePath(folder))
        throw AssetError(std::string(folder), "", "a resource folder like 'Phases' (no '..')");
    std::vector<std::string> names = source_->list(std::string(folder));
    // Sources may list in any order; sorting makes the result the same for each of them.
    std::sort(names.begin(), names.end());  // byte order
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (const std::string& name : names) {
        // Sources list only names longer than ".json", so the subtraction cannot wrap:
        // "00_Intro.json" has 13 characters and keeps 8.
        const std::string stem = name.substr(0, name.size() - 5);  // without ".json"
        paths.push_back(folder.empty() ? stem : std::string(folder) + "/" + stem);
    }
    return paths;
}

std::optional<std::string> AssetDatabase::readText(std::string_view path) const {
    if (!isResourcePath(path)) throw AssetError(std::string(path), "", kPathShape);
    return source_->read(std::string(path) + ".txt");
}

Asset* AssetDatabase::loadAsset(std::string_view path, const detail::AssetType& type) {
    if (!isResourcePath(path)) throw AssetError(std::string(path), "", kPathShape);
    if (const auto it = cache_.find(path); it != cache_.end()) return it->second.get();

    const std::string file = std::string(path) + ".json";
    ++depth_;
    Asset* asset = nullptr;
    try {
        // No file gives nullptr: a reference reports that with its field, load() hands it back.
        if (const std::optional<std::string> text = source_->read(file)) {
            const nlohmann::json doc = parse(file, *text);
            if (!doc.is_object())
                throw AssetError(file, "", "a JSON object of fields", detail::describeJson(doc));

            std::unique_ptr<Asset> made = type.make();
            asset = made.get();
            asset->setPath(path);
            // Cached before reading so a reference back to it (a cycle) gets this same object.
            cache_.emplace(std::string(path), std::move(made));
            created_.push_back(std::string(path));

            Reader reader(*this, file, doc, {});
            asset->read(reader);
            reader.checkAllRead(detail::typeName(type.info));
            read_.push_back(asset);
        }
    } catch (const AssetError&) {
        if (!firstError_) firstError_ = std::current_exception();
        if (--depth_ == 0) rollback();
        throw;
    } catch (const std::exception& e) {
        AssetError wrapped(file, "", "an asset that reads without errors", e.what());
        if (!firstError_) firstError_ = std::make_exception_ptr(wrapped);
        if (--depth_ == 0) rollback();
        throw wrapped;
    } catch (...) {
        if (!firstError_) firstError_ = std::current_exception();
        if (--depth_ == 0) rollback();
        throw;
    }

    if (--depth_ == 0) {
        if (firstError_) {
            // A read() caught an error from something it referenced; the load still fails.
            const std::exception_ptr error = firstError_;
            rollback();
            std::rethrow_exception(error);
        }
        commit();
    }
    return asset;
}

// Records an error that did not pass through loadAsset's own handlers. Outside a load it is
// ignored, otherwise it would stay and fail the next load.
void AssetDatabase::noteError(std::exception_ptr error) {
    if (depth_ > 0 && !firstError_) firstError_ = std::move(error);
}

Asset* AssetDatabase::tryLoad(std::string_view path, const detail::AssetType& type,
                              std::exception_ptr& error) {
    const size_t createdMark = created_.size();
    const size_t readMark = read_.size();
    const std::exception_ptr outer = firstError_;
    firstError_ = nullptr;
    Asset* asset = nullptr;
    try {
        asset = loadAsset(path, type);
    } catch (...) {
        if (!firstError_) firstError_ = std::current_exception();
    }
    if (firstError_) {
        error = firstError_;
        // Only what this try reached was read after the marks; what came before is still mid-read.
        for (size_t i = createdMark; i < created_.size(); ++i) cache_.erase(created_[i]);
        created_.resize(createdMark);
        read_.resize(readMark);
        asset = nullptr;
    }
    firstError_ = outer;
    return asset;
}

void AssetDatabase::notePicture(const std::string& assetFile, const std::string& field,
                                const std::string& picture) {
    if (!picturesLookedAt_.insert(picture).second) return;
    bool present = false;
    try {
        present = source_->read(picture).has_value();
    } catch (const AssetError&) {
        present = true;  // there but unreadable: the texture loader says so when it decodes it
    }
    if (present || !Runtime::exists()) return;
    log().warning("assets: " + shortText(assetFile, 160) + ": field '" + shortText(field) +
                  "': the picture " + shortText(picture, 160) + " is missing; it is drawn plain");
}

void AssetDatabase::replaceError(std::exception_ptr error) {
    if (depth_ > 0) firstError_ = std::move(error);
}

std::vector<std::string> AssetDatabase::assetPaths(std::string_view folder) const {
    return list(folder);
}

void AssetDatabase::rollback() {
    // Erasing destroys the assets, so the raw pointers in read_ have to go with them. Assets
    // cached by earlier loads are not in created_ and stay.
    for (const std::string& path : created_) cache_.erase(path);
    created_.clear();
    read_.clear();
    firstError_ = nullptr;
}

void AssetDatabase::commit() {
    // Taken into a local list first: an onLoad that loads more assets starts a new outermost load,
    // which fills and commits read_ while this loop is still running.
    const std::vector<Asset*> loaded = std::move(read_);
    created_.clear();
    read_.clear();
    for (Asset* asset : loaded) asset->onLoad();
}

void AssetDatabase::failType(std::string_view path, const std::type_info& wanted, const Asset& found) const {
    // typeid on a reference to a polymorphic class gives the object's actual type, not Asset.
    throw AssetError(std::string(path) + ".json", "", "an asset of type " + detail::typeName(wanted),
                     "one already loaded as " + detail::typeName(typeid(found)));
}

}  // namespace engine::assets
