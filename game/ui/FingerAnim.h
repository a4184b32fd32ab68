#pragma once
// A looping tap hint: a finger that lifts and touches, with a ring shown while it touches.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace thimble {

class FingerAnim : public engine::Component {
public:
    engine::Ref<engine::ui::Image> icon;
    /// Sprite resource paths of the two poses.
    std::string fingerUp;
    std::string fingerTouching;
    /// The touch ring, shown during the touching pose.
    engine::Ref<engine::GameObject> circle;
    /// Seconds of each pose; a cycle lasts twice as long.
    float duration = 0.5f;

    /// Starts another loop alongside any that runs (nothing in the game calls it).
    void PlayAnim();
    /// One cycle, which starts the next.
    engine::Task DoAnim();

protected:
    void onEnable() override { PlayAnim(); }
};

}  // namespace thimble
