#pragma once
// A scripted pointer for headless runs: presses, moves and releases at screen points (pixels,
// origin bottom-left), and presses of Back, each on a chosen frame counted from the next frame the
// runner steps.

#include <cstdint>
#include <vector>

#include "engine/math/Types.h"

namespace engine::input {
class Input;
}

namespace engine::headless {

class PointerScript {
public:
    /// `frame` 0 is the next frame the runner steps, 1 the one after, ...
    PointerScript& press(Vec2 at, int frame = 0);
    PointerScript& move(Vec2 to, int frame = 0);
    PointerScript& release(Vec2 at, int frame = 0);

    /// Down and up within one frame.
    PointerScript& tap(Vec2 at, int frame = 0);
    /// Down on `frame`, up `frames` frames later at the same point.
    PointerScript& hold(Vec2 at, int frames, int frame = 0);
    /// Down at `from` on `frame`, then one move a frame for `frames` frames ending at `to`,
    /// then up at `to` on the frame after the last move.
    PointerScript& drag(Vec2 from, Vec2 to, int frames, int frame = 0);
    /// Back (Escape, the phone's back button) on `frame`; the pointer stays where it is.
    PointerScript& back(int frame = 0);

    /// Frames to step until every scheduled event has been fed (0 when none is left).
    int framesLeft() const;
    bool empty() const { return events_.empty(); }
    void clear() { events_.clear(); }

    // ---- runner side -----------------------------------------------------------------------
    /// The absolute frame index the next step will run (what "frame 0" means for new events).
    void setNow(int64_t frame) { now_ = frame; }
    /// Feeds the events of frames up to `frame` into the input, in the order they were scheduled.
    void feed(int64_t frame, input::Input& input);

private:
    enum class Kind { Press, Move, Release, Back };
    struct Event {
        int64_t frame;
        uint64_t order;
        Kind kind;
        Vec2 at;
    };
    PointerScript& add(Kind kind, Vec2 at, int frame);

    std::vector<Event> events_;  // sorted by (frame, order)
    int64_t now_ = 0;
    uint64_t nextOrder_ = 0;
};

}  // namespace engine::headless
