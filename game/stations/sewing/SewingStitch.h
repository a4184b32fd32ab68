#pragma once
// On each laid stitch: its resting turn, with a small random twist so the seam looks hand-sewn.

#include "engine/core/core.h"

namespace thimble {

class SewingStitch : public engine::Component {
protected:
    /// Local rotation (270, 0, 0), then a turn about its own up axis by a whole number of degrees
    /// from -10 to 9.
    void onCreate() override;
};

}  // namespace thimble
