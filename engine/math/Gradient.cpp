/*
 * Blends colour and alpha over time from two independent key lists, each with its own times.
 * setKeys sorts both, and evaluate then runs the same search on each list and interpolates
 * linearly.
 */
#include "engine/math/Gradient.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

template <class Key>
void sortByTime(std::vector<Key>& keys) {
    // Stable, so keys sharing a time keep their given order and form a hard step.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& x, const Key& y) { return x.time < y.time; });
}

// Index i and blend f such that the value at time is keys[i] * (1 - f) + keys[i + 1] * f,
// or f == 0 with i at an end key when time lies outside the keys.
template <class Key>
std::pair<std::size_t, float> locate(const std::vector<Key>& keys, float time) {
    // Needs at least one key; evaluate checks for that before calling.
    if (!(time > keys.front().time)) return {0, 0.0f};  // also NaN
    if (time >= keys.back().time) return {keys.size() - 1, 0.0f};
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const auto i = static_cast<std::size_t>(next - keys.begin()) - 1;
    const float span = keys[i + 1].time - keys[i].time;
    // With keys at 0, 0.4 and 1, time 0.7 gives index 1 and a blend of 0.5.
    return {i, (time - keys[i].time) / span};
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    setKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::setKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    sortByTime(colorKeys_);
    sortByTime(alphaKeys_);
}

Color Gradient::evaluate(float time) const {
    // An empty colour list leaves white, an empty alpha list leaves full opacity.
    Color out = Color::white();
    if (!colorKeys_.empty()) {
        const auto [i, f] = locate(colorKeys_, time);
        const Color& c0 = colorKeys_[i].color;
        // When f is 0, i may be the last key, so i + 1 must not be read. The alpha inside a colour
        // key is ignored.
        const Color& c1 = f > 0.0f ? colorKeys_[i + 1].color : c0;
        out.r = c0.r + (c1.r - c0.r) * f;
        out.g = c0.g + (c1.g - c0.g) * f;
        out.b = c0.b + (c1.b - c0.b) * f;
    }
    if (!alphaKeys_.empty()) {
        const auto [i, f] = locate(alphaKeys_, time);
        const float a0 = alphaKeys_[i].alpha;
        const float a1 = f > 0.0f ? alphaKeys_[i + 1].alpha : a0;
        out.a = a0 + (a1 - a0) * f;
    }
    return out;
}

}  // namespace engine
