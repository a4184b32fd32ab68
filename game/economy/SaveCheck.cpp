#include "game/economy/SaveCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "engine/core/Runtime.h"
#include "engine/prefs/prefs.h"
#include "game/economy/ItemInfo.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/SaveKeys.h"
#include "game/levelflow/CoinsController.h"

namespace thimble {

namespace {

using Kind = engine::prefs::StoredValue::Kind;

constexpr int64_t kIntMin = std::numeric_limits<int>::min();
constexpr int64_t kIntMax = std::numeric_limits<int>::max();

// A whole-number value and what the game makes of one that is out of range or of another type.
struct WholeRule {
    std::string key;
    int64_t min;
    int64_t max;
    // Put in place of a value of another type (and of a NaN): what the typed read gave for it.
    int fallback;
    // A count out of range is held at the nearest end of it; a switch (0 or 1) becomes 0, since
    // anything but 1 reads as off, and so keeps the state the player saw.
    bool clamp;
};

std::string describe(const engine::prefs::StoredValue& v) {
    char buf[64];
    switch (v.kind) {
        case Kind::Int:
            return std::to_string(v.integer);
        case Kind::Float:
            if (std::isnan(v.real)) return "no number (NaN or NULL)";
            if (std::isinf(v.real)) return v.real > 0 ? "infinity" : "minus infinity";
            std::snprintf(buf, sizeof buf, "the decimal number %.9g", v.real);
            return buf;
        case Kind::Text: {
            std::string shown = v.text.size() > 40 ? v.text.substr(0, 40) + "..." : v.text;
            return "the text \"" + shown + "\"";
        }
        case Kind::Other:
            return v.text;
        case Kind::Missing:
            break;
    }
    return "nothing";
}

void warn(std::vector<std::string>& out, const std::string& key, const engine::prefs::StoredValue& v,
          const std::string& why, const std::string& now) {
    out.push_back("save: \"" + key + "\" held " + describe(v) + ", " + why + "; it now holds " + now);
    engine::log().warning(out.back());
}

void checkWhole(engine::prefs::Store& store, const WholeRule& rule, std::vector<std::string>& out) {
    const engine::prefs::StoredValue v = store.inspect(rule.key);
    const std::string range = rule.min == kIntMin && rule.max == kIntMax ? "a 32-bit whole number"
                              : rule.max == kIntMax
                                  ? "from " + std::to_string(rule.min) + " up"
                                  : std::to_string(rule.min) + " to " + std::to_string(rule.max);
    int64_t repaired = 0;
    std::string why;
    switch (v.kind) {
        case Kind::Missing:
            return;
        case Kind::Int:
            if (v.integer >= rule.min && v.integer <= rule.max) return;
            repaired = rule.clamp ? std::clamp(v.integer, rule.min, rule.max) : 0;
            why = "outside its range (" + range + ")";
            break;
        case Kind::Float:
            if (std::isnan(v.real) || !rule.clamp) {
                repaired = rule.fallback;
            } else {
                // The whole part of the number, held inside the range (infinity included).
                const double whole = std::trunc(
                    std::clamp(v.real, static_cast<double>(rule.min), static_cast<double>(rule.max)));
                repaired = static_cast<int64_t>(whole);
            }
            why = "where a whole number belongs";
            break;
        case Kind::Text:
        case Kind::Other:
            repaired = rule.fallback;
            why = "where a whole number belongs";
            break;
    }
    const int value = static_cast<int>(repaired);
    store.setInt(rule.key, value);
    warn(out, rule.key, v, why, std::to_string(value));
}

// The shop's cash display: any finite amount; a number kept as a whole number is taken as it is.
void checkCash(engine::prefs::Store& store, std::vector<std::string>& out) {
    const std::string key(SaveKeys::kCash);
    const engine::prefs::StoredValue v = store.inspect(key);
    float repaired = CoinsController::kStartCash;
    std::string why;
    switch (v.kind) {
        case Kind::Missing:
            return;
        case Kind::Float:
            if (std::isfinite(v.real) && std::fabs(v.real) <= std::numeric_limits<float>::max()) return;
            why = "which is no amount of money";
            break;
        case Kind::Int:
            repaired = static_cast<float>(v.integer);
            why = "where an amount with decimals belongs";
            break;
        case Kind::Text:
        case Kind::Other:
            why = "where an amount belongs";
            break;
    }
    store.setFloat(key, repaired);
    warn(out, key, v, why, CoinsController::FormatCash(repaired).substr(2));
}

}  // namespace

std::vector<std::string> SaveCheck::Repair() {
    engine::prefs::Store& store = engine::prefs::store();
    std::vector<std::string> warnings;
    // Negative balances are the spenders' affair (they check before they spend); only the int
    // range bounds them.
    std::vector<WholeRule> rules = {
        {std::string(SaveKeys::kCoins), kIntMin, kIntMax, 0, true},
        {std::string(SaveKeys::kKeys), kIntMin, kIntMax, 0, true},
        {std::string(SaveKeys::kLevel), 1, kIntMax, 1, true},
        {std::string(SaveKeys::kSubLevel), 1, 4, 1, true},
        {std::string(SaveKeys::kSound), 0, 1, 1, false},
        {std::string(SaveKeys::kVibration), 0, 1, 1, false},
    };
    for (const ItemInfo* item : ResourcesManager::items()) {
        if (!item) continue;
        rules.push_back(
            {SaveKeys::unlocked(item->id), 0, 1, item->unlockedAtStart || item->selectedAtStart, false});
        rules.push_back({SaveKeys::selected(item->id), 0, 1, item->selectedAtStart, false});
        rules.push_back({SaveKeys::videos(item->id), 0, kIntMax, 0, true});
    }
    // One change: a game killed halfway through repairs the rest at the next start.
    engine::prefs::Transaction repair(store);
    for (const WholeRule& rule : rules) checkWhole(store, rule, warnings);
    checkCash(store, warnings);
    repair.commit();
    return warnings;
}

}  // namespace thimble
