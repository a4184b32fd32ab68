#pragma once
// What the viewpoints keep whole on every screen shape: the interface's rows they keep clear (in
// the interface's units, laid out for 720 x 1280) and the corners of the objects they frame.

#include <vector>

#include "engine/core/Scene.h"
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"

namespace thimble::content {

/// The top row: restart, the level's name and bar, and the phase's bar under them.
inline constexpr float kTopRow = 236.0f;
/// The top row and the prompt under it.
inline constexpr float kPromptRow = 346.0f;
/// The Done button, and the rows of dyes, patterns and decorations at the bottom.
inline constexpr float kDoneRow = 256.0f;
inline constexpr float kDyeRow = 130.0f;
inline constexpr float kStylingRow = 240.0f;
/// The printing's timing bar and its "Perfect!" mark, over the row of patterns.
inline constexpr float kPrintRow = 324.0f;

/// The corners of the box of every mesh under `object` (itself included, shown or not), in the world;
/// of its own mesh alone without `withChildren`.
std::vector<engine::Vec3> worldCorners(const engine::GameObject& object, bool withChildren = true);
std::vector<engine::Vec3> worldCorners(const std::vector<engine::GameObject*>& objects);
/// The box around `points` (an empty box at the origin for none).
engine::Bounds boundsOf(const std::vector<engine::Vec3>& points);
/// The eight corners of a box.
std::vector<engine::Vec3> boxCorners(const engine::Vec3& min, const engine::Vec3& max);

}  // namespace thimble::content
