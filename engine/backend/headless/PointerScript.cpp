/*
 * Keeps a queue of pointer events sorted by absolute frame and hands the due ones to the input.
 * The scheduling calls build on add(), which turns a relative frame into an absolute one using the
 * value from setNow().
 */
#include "engine/backend/headless/PointerScript.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine::headless {

PointerScript& PointerScript::add(Kind kind, Vec2 at, int frame) {
    // Negative frames count as 0. The order number keeps events of one frame in call order, so a
    // tap's press comes before its release.
    const Event e{now_ + std::max(0, frame), nextOrder_++, kind, at};
    auto pos = std::upper_bound(events_.begin(), events_.end(), e, [](const Event& x, const Event& y) {
        return x.frame != y.frame ? x.frame < y.frame : x.order < y.order;
    });
    events_.insert(pos, e);
    return *this;
}

PointerScript& PointerScript::press(Vec2 at, int frame) {
    return add(Kind::Press, at, frame);
}
PointerScript& PointerScript::move(Vec2 to, int frame) {
    return add(Kind::Move, to, frame);
}
PointerScript& PointerScript::release(Vec2 at, int frame) {
    return add(Kind::Release, at, frame);
}

PointerScript& PointerScript::tap(Vec2 at, int frame) {
    return press(at, frame).release(at, frame);
}

PointerScript& PointerScript::hold(Vec2 at, int frames, int frame) {
    // At least one frame passes before the release, even for 0 frames.
    return press(at, frame).release(at, frame + std::max(1, frames));
}

PointerScript& PointerScript::drag(Vec2 from, Vec2 to, int frames, int frame) {
    frames = std::max(1, frames);
    press(from, frame);
    // From x 0 to 100 in 4 frames, the moves reach 25, 50, 75 and 100 on frames 1 to 4 after the
    // press, and the release follows on frame 5.
    for (int i = 1; i <= frames; ++i) move(from + (to - from) * (float(i) / float(frames)), frame + i);
    return release(to, frame + frames + 1);
}

PointerScript& PointerScript::back(int frame) {
    return add(Kind::Back, {}, frame);
}

int PointerScript::framesLeft() const {
    // With the last event on frame 12 and now at 10, frames 10, 11 and 12 remain: 3.
    return events_.empty() ? 0 : int(std::max<int64_t>(0, events_.back().frame - now_ + 1));
}

void PointerScript::feed(int64_t frame, input::Input& input) {
    size_t n = 0;
    // Overdue events are fed as well, not dropped.
    while (n < events_.size() && events_[n].frame <= frame) {
        const Event& e = events_[n++];
        switch (e.kind) {
            case Kind::Press:
                input.press(e.at);
                break;
            case Kind::Move:
                input.move(e.at);
                break;
            case Kind::Release:
                input.release(e.at);
                break;
            case Kind::Back:
                input.pressBack();
                break;
        }
    }
    events_.erase(events_.begin(), events_.begin() + std::ptrdiff_t(n));
}

}  // namespace engine::headless
