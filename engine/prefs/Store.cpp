#include "engine/prefs/Store.h"

#include <cmath>

namespace engine::prefs {

StoredValue Store::inspect(std::string_view key) {
    StoredValue v;
    if (!hasKey(key)) return v;
    // A typed read that gives back the caller's default whatever it is, for two different
    // defaults, found nothing of that type.
    if (const int a = getInt(key, 0); a == getInt(key, 1)) {
        v.kind = StoredValue::Kind::Int;
        v.integer = a;
        return v;
    }
    const float a = getFloat(key, 0.0f);
    const float b = getFloat(key, 1.0f);
    if (a == b || (std::isnan(a) && std::isnan(b))) {
        v.kind = StoredValue::Kind::Float;
        v.real = static_cast<double>(a);
        return v;
    }
    if (std::string t = getString(key, "a"); t == getString(key, "b")) {
        v.kind = StoredValue::Kind::Text;
        v.text = std::move(t);
        return v;
    }
    v.kind = StoredValue::Kind::Other;
    v.text = "a value of no known type";
    return v;
}

}  // namespace engine::prefs
