#pragma once
// The hold-to-apply control: pressing it starts the pattern station's fill, letting go judges it.

#include "engine/core/core.h"

namespace thimble {

class PatternApplier : public engine::Component {
public:
    /// The control's pointer-down (bound in content).
    void OnPress();
    /// The control's pointer-up (bound in content).
    void OnRelease();
};

}  // namespace thimble
