#pragma once
// Where in a window the game's screen lies. The game is laid out for portrait shapes from 9:21 up
// to 3:4; a window wider than that (a desktop monitor) shows it in a centred 9:16 column of the
// window's full height, with bars at the sides. Pixels, origin bottom-left, y up.

#include <glm/vec2.hpp>

namespace engine::input {

struct ScreenColumn {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// The column for a window of this many pixels: the whole window when it is no wider than 3:4.
    static ScreenColumn of(int windowWidth, int windowHeight);

    /// True when the column is narrower than the window (there are bars).
    bool pillarboxed(int windowWidth) const { return width < windowWidth; }
    /// Whether a window point falls inside the column (its right and top edges are outside).
    bool contains(glm::vec2 windowPoint) const;
    /// A window point in the column's own pixels; points outside map outside the column's range.
    glm::vec2 toColumn(glm::vec2 windowPoint) const;
    /// A column point brought onto the column (onto its nearest edge when it lies outside).
    glm::vec2 clamp(glm::vec2 columnPoint) const;
};

}  // namespace engine::input
