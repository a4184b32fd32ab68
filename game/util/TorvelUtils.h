#pragma once
// The game's helper namespace: list helpers (copy, shuffle, trim, random pick) and the logging
// hooks that many places call at points of interest. Other headers add their own members
// (TorvelUtils::ToPhase lives with the phases; Conversions.h, Geometry.h and DeviceHelpers.h hold
// the colour, time, geometry, hashing and network helpers).

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/math/Color.h"

namespace thimble::TorvelUtils {

/// A new list with the elements of `array`, in the same order.
template <class T, std::size_t Extent>
std::vector<std::remove_cv_t<T>> ToList(std::span<T, Extent> array) {
    return std::vector<std::remove_cv_t<T>>(array.begin(), array.end());
}
template <class T>
std::vector<T> ToList(const std::vector<T>& array) {
    return std::vector<T>(array.begin(), array.end());
}
template <class T, std::size_t N>
std::vector<T> ToList(const std::array<T, N>& array) {
    return std::vector<T>(array.begin(), array.end());
}
template <class T, std::size_t N>
std::vector<T> ToList(const T (&array)[N]) {
    return std::vector<T>(std::begin(array), std::end(array));
}

/// Permutes `list` in place (Fisher–Yates from the end) with engine::random(), so that a run with
/// a given seed shuffles the same way every time.
template <class T>
void Shuffle(std::vector<T>& list) {
    std::size_t n = list.size();
    while (n > 1) {
        const auto k = static_cast<std::size_t>(engine::random().range(0, static_cast<int>(n)));
        --n;
        std::iter_swap(list.begin() + static_cast<std::ptrdiff_t>(k),
                       list.begin() + static_cast<std::ptrdiff_t>(n));
    }
}

/// Removes elements from the end until at most `maxItems` remain (a negative count empties it).
template <class T>
void ReduceList(std::vector<T>& list, int maxItems) {
    const std::size_t keep = maxItems > 0 ? static_cast<std::size_t>(maxItems) : 0;
    while (list.size() > keep) list.pop_back();
}

/// One element chosen uniformly with engine::random(). Callers pass a non-empty list; an empty
/// one gives a default-made T (nullptr for pointers) instead of reading past the end.
template <class T, std::size_t Extent>
std::remove_cv_t<T> PickRandom(std::span<T, Extent> array) {
    if (array.empty()) return {};
    return array[static_cast<std::size_t>(engine::random().range(0, static_cast<int>(array.size())))];
}
template <class T>
T PickRandom(const std::vector<T>& list) {
    return PickRandom(std::span<const T>(list));
}
template <class T, std::size_t N>
T PickRandom(const std::array<T, N>& array) {
    return PickRandom(std::span<const T>(array));
}
template <class T, std::size_t N>
T PickRandom(const T (&array)[N]) {
    return PickRandom(std::span<const T>(array));
}

/// Logging hooks kept at points of interest; they write nothing on purpose (diagnostics that
/// must be seen go to engine::log() directly).
inline void Log(std::string_view /*message*/) {}
inline void Log(std::string_view /*message*/, const engine::Color& /*color*/) {}
inline void LogError(std::string_view /*message*/) {}

}  // namespace thimble::TorvelUtils
