#pragma once
// The level scene: the one place where the values an editor would set on components live.

#include "engine/core/Scene.h"

namespace thimble::content {

/// Build index of the level scene; a replay reloads it.
inline constexpr int kLevelScene = 0;

/// Registers every scene of the game under its build index.
void registerScenes(engine::SceneManager& scenes);

/// Builds the level scene into `scene`.
void buildLevelScene(engine::Scene& scene);

}  // namespace thimble::content
