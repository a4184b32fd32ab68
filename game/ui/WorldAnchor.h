#pragma once
// Keeps an interface element over a point of the scene as the main camera sees it (a speech bubble
// over a customer's head): in views where that point is off the screen, so is the element.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Types.h"

namespace thimble {

class WorldAnchor : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;
    /// Added to the target's world position.
    engine::Vec3 offset{0.0f};

protected:
    void onLateUpdate() override;
};

}  // namespace thimble
