#pragma once
// Marks the dye station's group of colour buttons; it has no behaviour of its own.

#include "engine/core/core.h"

namespace thimble {

class ColorsManager : public engine::Component {};

}  // namespace thimble
