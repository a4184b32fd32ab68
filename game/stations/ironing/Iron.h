#pragma once
// Turns the iron about the vertical axis so that its nose faces a look point.

#include "engine/core/core.h"
#include "engine/math/Types.h"

namespace thimble {

class Iron : public engine::Component {
public:
    /// The look point (authored).
    engine::Ref<engine::GameObject> point;

protected:
    void onUpdate() override;
};

}  // namespace thimble
