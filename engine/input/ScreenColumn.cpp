#include "engine/input/ScreenColumn.h"

#include <algorithm>
#include <cmath>

namespace engine::input {

ScreenColumn ScreenColumn::of(int windowWidth, int windowHeight) {
    const int w = std::max(0, windowWidth), h = std::max(0, windowHeight);
    // Wider than 3:4, compared in whole numbers so 1536 x 2048 is exactly at the limit.
    if (static_cast<long long>(w) * 4 <= static_cast<long long>(h) * 3) return {0, 0, w, h};
    const int columnWidth = std::max(1, static_cast<int>(std::lround(static_cast<double>(h) * 9.0 / 16.0)));
    return {(w - columnWidth) / 2, 0, columnWidth, h};
}

bool ScreenColumn::contains(glm::vec2 p) const {
    return p.x >= static_cast<float>(x) && p.x < static_cast<float>(x + width) &&
           p.y >= static_cast<float>(y) && p.y < static_cast<float>(y + height);
}

glm::vec2 ScreenColumn::toColumn(glm::vec2 p) const {
    return {p.x - static_cast<float>(x), p.y - static_cast<float>(y)};
}

glm::vec2 ScreenColumn::clamp(glm::vec2 p) const {
    // Half a pixel in from the edges: the centre of the edge pixel, as a point inside it would be.
    return {std::clamp(p.x, 0.5f, std::max(0.5f, static_cast<float>(width) - 0.5f)),
            std::clamp(p.y, 0.5f, std::max(0.5f, static_cast<float>(height) - 0.5f))};
}

}  // namespace engine::input
