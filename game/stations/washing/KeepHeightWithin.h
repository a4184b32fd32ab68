#pragma once
// Keeps an object's world height within a range after whatever moved it this frame (the laundry's
// hanger: down to where the hem touches the tank's floor, up to a little above its rest).

#include "engine/core/Component.h"

namespace thimble {

class KeepHeightWithin : public engine::Component {
public:
    float lowest = -1.0f;
    float highest = 1.0f;

protected:
    void onLateUpdate() override;
};

}  // namespace thimble
