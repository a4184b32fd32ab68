#pragma once
// What an asset's read() gets: typed access to the fields of its JSON file by name, and references
// to other assets by resource path. Every problem throws AssetError naming the file and field.

#include <concepts>
#include <exception>
#include <functional>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetError.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Types.h"

namespace engine::assets {

class AssetDatabase;

/// Field types a Reader reads directly (enums: see requiredEnum).
template <class T>
concept FieldValue = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, bool> ||
    std::same_as<T, std::string> || std::same_as<T, Color> || std::same_as<T, Vec2> ||
    std::same_as<T, Vec3> || std::same_as<T, AnimationCurve> || std::same_as<T, Gradient> ||
    std::same_as<T, std::vector<int>> || std::same_as<T, std::vector<float>> ||
    std::same_as<T, std::vector<std::string>> || std::same_as<T, std::vector<Color>> ||
    std::same_as<T, std::vector<Vec2>> || std::same_as<T, std::vector<Vec3>>;

class Reader {
public:
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    /// Reads a field that must be present and of T's shape.
    template <FieldValue T>
    void required(std::string_view field, T& out) {
        value(field, out, true);
    }
    /// Reads a field when present; when absent (or null) out keeps its default. True when read.
    template <FieldValue T>
    bool optional(std::string_view field, T& out) {
        return value(field, out, false);
    }

    /// A reference: the field holds a resource path; the asset there is loaded as T (or taken
    /// from the cache). A path to no file, or to an asset of another type, is an error.
    template <class T>
    void ref(std::string_view field, T*& out) {
        out = resolve<T>(field, refPath(field, true));
    }
    /// As ref, but an absent or null field gives nullptr.
    template <class T>
    void optionalRef(std::string_view field, T*& out) {
        const std::string path = refPath(field, false);
        out = path.empty() ? nullptr : resolve<T>(field, path);
    }
    /// A list of references, in the file's order.
    template <class T>
    void refList(std::string_view field, std::vector<T*>& out) {
        out = resolveAll<T>(field, refPaths(field, true));
    }
    /// As refList, but an absent or null field gives an empty list.
    template <class T>
    void optionalRefList(std::string_view field, std::vector<T*>& out) {
        out = resolveAll<T>(field, refPaths(field, false));
    }

    /// As optionalRefList, but a reference that does not load (no file, another type, a fault
    /// inside) is left out of the list, said in the log with this file and field, instead of
    /// failing this asset: one broken entry must not take the whole list, and what refers to it.
    template <class T>
    void refListLeavingOut(std::string_view field, std::vector<T*>& out) {
        out.clear();
        for (const std::string& path : refPaths(field, false, true)) {
            std::exception_ptr error;
            Asset* asset = tryRef(path, detail::assetType<T>(), error);
            T* typed = dynamic_cast<T*>(asset);
            if (typed) {
                out.push_back(typed);
                continue;
            }
            leftOut(field, path, error, asset ? &typeid(*asset) : nullptr, typeid(T));
        }
    }

    /// As optionalRef, but a reference that does not load gives nullptr, said in the log with this
    /// file and field, instead of failing this asset.
    template <class T>
    void optionalRefOrNull(std::string_view field, T*& out) {
        out = nullptr;
        std::string path;
        {
            const std::exception_ptr before = firstErrorOfLoad();
            try {
                path = refPath(field, false);
            } catch (const AssetError& e) {
                restoreErrorOfLoad(before);
                leftOut(field, "", std::make_exception_ptr(e), nullptr, typeid(T));
                return;
            }
        }
        if (path.empty()) return;
        std::exception_ptr error;
        Asset* asset = tryRef(path, detail::assetType<T>(), error);
        out = dynamic_cast<T*>(asset);
        if (!out) leftOut(field, path, error, asset ? &typeid(*asset) : nullptr, typeid(T));
    }

    /// An enum stored by name or by number: names[i] is the name of the value numbered i.
    template <class E>
    void requiredEnum(std::string_view field, E& out, std::initializer_list<std::string_view> names) {
        int index = 0;
        enumIndex(field, names, true, index);
        out = static_cast<E>(index);
    }
    template <class E>
    bool optionalEnum(std::string_view field, E& out, std::initializer_list<std::string_view> names) {
        int index = 0;
        if (!enumIndex(field, names, false, index)) return false;
        out = static_cast<E>(index);
        return true;
    }

    /// A nested object read by fn with its own Reader; errors name the field as "outer.inner".
    void object(std::string_view field, const std::function<void(Reader&)>& fn);
    bool optionalObject(std::string_view field, const std::function<void(Reader&)>& fn);
    /// A list of nested objects, fn called once per element in order ("outer[2].inner" in errors).
    void objectList(std::string_view field, const std::function<void(Reader&)>& fn);
    bool optionalObjectList(std::string_view field, const std::function<void(Reader&)>& fn);

    /// True when the field is present and not null.
    bool has(std::string_view field) const;

    /// For a field that names a picture ("Sprites/Icons/coin", ".png" optional): a path that
    /// leaves the content folder is an error; a picture with no file is drawn plain, and is said
    /// once in the log with this file and field. Empty names no picture.
    void picture(std::string_view field, const std::string& path) const;

    /// Reports value unless it lies from min to max (both allowed): the message gives the range,
    /// as "<what> from <min> to <max>", and the value found.
    void range(std::string_view field, double value, double min, double max,
               std::string_view what = "a number") const;

    /// Reports the asset's own validation failure for field (throws AssetError).
    [[noreturn]] void fail(std::string_view field, std::string_view expected,
                           std::string_view got = {}) const;

    /// The file being read, relative to the content root ("Phases/00_Intro.json").
    const std::string& file() const { return file_; }

    /// Notes that read() asked for field (every accessor does this): a field of the file that
    /// read() never asks for is reported, since it is misspelt or the file is of another kind.
    void markRead(std::string_view field) const;

private:
    friend class AssetDatabase;
    Reader(AssetDatabase& db, const std::string& file, const nlohmann::json& object, std::string prefix);

    bool value(std::string_view field, int& out, bool required);
    bool value(std::string_view field, float& out, bool required);
    bool value(std::string_view field, bool& out, bool required);
    bool value(std::string_view field, std::string& out, bool required);
    bool value(std::string_view field, Color& out, bool required);
    bool value(std::string_view field, Vec2& out, bool required);
    bool value(std::string_view field, Vec3& out, bool required);
    bool value(std::string_view field, AnimationCurve& out, bool required);
    bool value(std::string_view field, Gradient& out, bool required);
    bool value(std::string_view field, std::vector<int>& out, bool required);
    bool value(std::string_view field, std::vector<float>& out, bool required);
    bool value(std::string_view field, std::vector<std::string>& out, bool required);
    bool value(std::string_view field, std::vector<Color>& out, bool required);
    bool value(std::string_view field, std::vector<Vec2>& out, bool required);
    bool value(std::string_view field, std::vector<Vec3>& out, bool required);

    bool enumIndex(std::string_view field, std::initializer_list<std::string_view> names, bool required,
                   int& index);
    bool objects(std::string_view field, bool list, bool required, const std::function<void(Reader&)>& fn);

    // The referenced resource path; empty for an absent optional reference.
    std::string refPath(std::string_view field, bool required) const;
    // leaveOutBad: an item that is no resource path is said in the log and left out.
    std::vector<std::string> refPaths(std::string_view field, bool required, bool leaveOutBad = false) const;
    // Loads the asset at path for field; throws when there is no such file.
    Asset* refAsset(std::string_view field, const std::string& path, const detail::AssetType& type);
    [[noreturn]] void failType(std::string_view field, const std::string& path, const std::type_info& wanted,
                               const Asset& found) const;

    template <class T>
    T* resolve(std::string_view field, const std::string& path) {
        Asset* asset = refAsset(field, path, detail::assetType<T>());
        T* typed = dynamic_cast<T*>(asset);
        if (!typed) failType(field, path, typeid(T), *asset);
        return typed;
    }
    template <class T>
    std::vector<T*> resolveAll(std::string_view field, const std::vector<std::string>& paths) {
        std::vector<T*> out;
        out.reserve(paths.size());
        for (const std::string& p : paths) out.push_back(resolve<T>(field, p));
        return out;
    }
    std::exception_ptr firstErrorOfLoad() const;
    void restoreErrorOfLoad(std::exception_ptr error) const;
    Asset* tryRef(const std::string& path, const detail::AssetType& type, std::exception_ptr& error);
    void leftOut(std::string_view field, const std::string& path, const std::exception_ptr& error,
                 const std::type_info* found, const std::type_info& wanted) const;
    // A reference longer than this is no path of the content (file names stay short).
    static constexpr std::size_t kMaxPathLength = 255;
    void checkPath(std::string_view field, const std::string& path, const std::string& expected,
                   const std::string& at) const;
    // typeName names the asset type for the top level; empty inside nested objects.
    void checkAllRead(const std::string& typeName = {}) const;

    AssetDatabase& db_;
    const std::string& file_;
    const nlohmann::json& object_;
    std::string prefix_;  // "outer." or "outer[2]." inside nested objects
    mutable std::set<std::string, std::less<>> read_;
};

}  // namespace engine::assets
