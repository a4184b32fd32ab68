#pragma once
// The level scene: the one place where the values an editor would set on components live.

#include <string>

#include "engine/core/Scene.h"

namespace thimble {
class ClothingArticle;
}

namespace thimble::content {

/// Choices made from outside the game for every level the scene builds (the command line).
struct LevelOptions {
    /// Plays this garment instead of the one the level would choose; nullptr chooses as usual.
    ClothingArticle* garment = nullptr;
};

/// Build index of the level scene; a replay reloads it.
inline constexpr int kLevelScene = 0;

/// Registers every scene of the game under its build index.
void registerScenes(engine::SceneManager& scenes, const LevelOptions& options = {});

/// Builds the level scene into `scene`.
void buildLevelScene(engine::Scene& scene, const LevelOptions& options = {});

}  // namespace thimble::content
