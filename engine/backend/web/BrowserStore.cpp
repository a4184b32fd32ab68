#include "engine/backend/web/BrowserStore.h"

#include <emscripten.h>

#include <optional>

#include "engine/prefs/DocumentStore.h"

namespace {

// What thimble_storage does with a key.
constexpr int kRead = 0;       // *state: 0 the text follows, 1 there is none, 2 the error follows
constexpr int kWrite = 1;      // *state: 0 written, 2 the error follows
constexpr int kMoveAside = 2;  // *state: 0 the new key follows, 2 the error follows

}  // namespace

// One call for each use of local storage. Anything the browser throws (no storage at all, storage
// turned off or refused to this page, a full quota) is caught and said in words. The answer, a
// text, waits on the module until thimble_storage_take copies it into memory the caller
// allocated: the page's script never allocates C memory, so it needs nothing exported for that.
// clang-format off
EM_JS(int, thimble_storage, (int op, const char* key, const char* text, int textBytes, int* state), {
    var result = "";
    var outcome = 0;
    try {
        var storage = typeof window !== "undefined" ? window.localStorage : undefined;
        if (!storage) throw new Error("this browser gives the page no local storage");
        var name = UTF8ToString(key);
        if (op === 0) {
            var value = storage.getItem(name);
            if (value === null) outcome = 1; else result = value;
        } else if (op === 1) {
            storage.setItem(name, UTF8ToString(text, textBytes));
        } else {
            // A second copy within the same second must not overwrite the first one.
            var base = name + ".corrupt-" + UTF8ToString(text, textBytes);
            var target = base;
            for (var n = 2; storage.getItem(target) !== null; ++n) {
                if (n > 100) throw new Error("too many earlier copies named " + base + "-N");
                target = base + "-" + n;
            }
            var kept = storage.getItem(name);
            storage.setItem(target, kept === null ? "" : kept);
            storage.removeItem(name);
            result = target;
        }
    } catch (e) {
        outcome = 2;
        var what = e && e.message ? String(e.message) : String(e);
        var full = e && (e.name === "QuotaExceededError" || e.name === "NS_ERROR_DOM_QUOTA_REACHED" ||
                         e.code === 22 || e.code === 1014);
        result = full ? "the browser's storage for this site is full: " + what
                      : (e && e.name && e.name !== "Error" ? e.name + ": " : "") + what;
    }
    HEAP32[state >> 2] = outcome;
    Module["thimbleStorageAnswer"] = result;
    return lengthBytesUTF8(result);
});

EM_JS(void, thimble_storage_take, (char* out, int size), {
    stringToUTF8(Module["thimbleStorageAnswer"], out, size);
    Module["thimbleStorageAnswer"] = null;
});
// clang-format on

namespace engine::web {
namespace {

// Calls thimble_storage and collects its answer.
std::string storage(int op, const std::string& text, int& state) {
    const int bytes =
        thimble_storage(op, kBrowserSaveKey, text.data(), static_cast<int>(text.size()), &state);
    std::string answer(static_cast<size_t>(bytes) + 1, '\0');
    thimble_storage_take(answer.data(), bytes + 1);
    answer.resize(static_cast<size_t>(bytes));
    return answer;
}

class LocalStorageDocument : public prefs::Document {
public:
    std::optional<std::string> read(std::string& error) override {
        int state = 0;
        std::string answer = storage(kRead, {}, state);
        if (state == 0) return answer;
        if (state == 2) error = std::move(answer);
        return std::nullopt;
    }

    bool write(const std::string& text, std::string& error) override {
        int state = 0;
        std::string answer = storage(kWrite, text, state);
        if (state == 0) return true;
        error = std::move(answer);
        return false;
    }

    std::optional<std::string> moveAside(const std::string& stamp, std::string& error) override {
        int state = 0;
        std::string answer = storage(kMoveAside, stamp, state);
        if (state == 0) return "local storage key \"" + answer + "\"";
        error = std::move(answer);
        return std::nullopt;
    }

    std::string name() const override { return std::string("local storage key \"") + kBrowserSaveKey + "\""; }
};

}  // namespace

std::unique_ptr<prefs::Store> openBrowserStore(std::string* message) {
    return prefs::DocumentStore::open(std::make_unique<LocalStorageDocument>(), message);
}

}  // namespace engine::web
