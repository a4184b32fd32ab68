#pragma once
// A handle to a running tween. It is a small value: copy it freely, keep it across frames; once the
// tween has ended (completed, killed, its target destroyed, or its service gone) it reads as inactive
// and every call on it does nothing.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/math/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace engine::tween {

namespace detail {
struct TweenList;
}

class Tween {
public:
    Tween() = default;

    /// Shape of the tween (Linear unless set).
    Tween& setEase(Ease ease);
    /// The curve is read over 0..1 and gives the share of the way; it may overshoot.
    Tween& setEase(const AnimationCurve& curve);
    /// Runs on unscaled time (it keeps going while the game is paused).
    Tween& setIgnoreTimeScale(bool ignore = true);
    /// Called once when the tween reaches its end (replaces an earlier callback).
    Tween& onComplete(std::function<void()> callback);

    /// Stops the tween. By default the value stays where it is and no callback runs; with `complete`
    /// the value jumps to its end and the completion callback runs.
    void kill(bool complete = false);
    bool isActive() const;
    /// Seconds the tween has run; 0 once it is inactive.
    float elapsed() const;

private:
    friend class TweenService;
    Tween(std::weak_ptr<detail::TweenList> list, uint64_t id) : list_(std::move(list)), id_(id) {}

    std::weak_ptr<detail::TweenList> list_;
    uint64_t id_ = 0;
};

}  // namespace engine::tween
