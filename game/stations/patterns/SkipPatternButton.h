#pragma once
// Leaves the current garment layer as it is and moves the pattern station on.

#include "engine/core/core.h"

namespace thimble {

class SkipPatternButton : public engine::Component {
public:
    /// The button's click (bound in content).
    void OnClick();
};

}  // namespace thimble
