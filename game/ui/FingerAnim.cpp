#include "game/ui/FingerAnim.h"

namespace thimble {

void FingerAnim::PlayAnim() {
    startTask(DoAnim());
}

engine::Task FingerAnim::DoAnim() {
    // Up, then touching, over and over until the task is stopped.
    for (;;) {
        if (icon) icon->sprite = fingerUp;
        if (circle) circle->setActive(false);
        co_await engine::seconds(duration);
        if (icon) icon->sprite = fingerTouching;
        if (circle) circle->setActive(true);
        co_await engine::seconds(duration);
    }
}

}  // namespace thimble
