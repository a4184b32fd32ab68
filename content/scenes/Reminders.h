#pragma once
// The reminder notifications of the level scene: the device wrapper and the authored list.

#include "engine/core/Scene.h"

namespace thimble::content {

void buildReminders(engine::Scene& scene);

}  // namespace thimble::content
