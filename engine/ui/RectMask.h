#pragma once
// Clips the elements below it to its rect: the backend draws only the part inside, and the pointer
// reaches them only there (a scrolling view's viewport).

#include "engine/core/Component.h"

namespace engine::ui {

class RectMask : public Component {};

}  // namespace engine::ui
