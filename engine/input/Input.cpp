#include "engine/input/Input.h"

namespace engine::input {

void Input::beginFrame() {
    const glm::vec2 before = pointer_.position;
    pointer_.wentDown = false;
    pointer_.wentUp = false;
    // A press and a release within one frame both count: a quick tap is never lost.
    for (const Event& e : queue_) {
        pointer_.position = e.position;
        if (e.kind == Kind::Down && !pointer_.pressed) {
            pointer_.pressed = true;
            pointer_.wentDown = true;
            pointer_.pressPosition = e.position;
        } else if (e.kind == Kind::Up && pointer_.pressed) {
            pointer_.pressed = false;
            pointer_.wentUp = true;
        }
    }
    queue_.clear();
    pointer_.delta = pointer_.position - before;
    backPressed_ = backQueued_;
    backQueued_ = false;
}

}  // namespace engine::input
