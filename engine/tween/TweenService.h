#pragma once
// Runs every tween, once a frame right after the every-frame steps, with that frame's delta time.
// Tweens live in one flat array in start order (a later tween on the same value wins). A tween
// started during the update (from a completion callback, say) first moves in the next frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Service.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

namespace detail {

struct TweenRecord {
    uint64_t id = 0;
    float duration = 0.0f;
    float elapsed = 0.0f;
    Ease ease = Ease::Linear;
    std::shared_ptr<const AnimationCurve> curve;
    bool ignoreTimeScale = false;
    bool alive = true;
    /// Receives the eased share of the way (0 at the start, 1 at the end).
    std::function<void(float)> apply;
    /// Empty for tweens without a target object.
    std::shared_ptr<LiveFlag> target;
    std::function<void()> onComplete;

    float eased(float t) const;
};

struct TweenList {
    std::vector<TweenRecord> records;  // by id (start order)
    std::vector<TweenRecord> started;  // started during an update; joins `records` after it
    uint64_t nextId = 0;
    bool updating = false;

    TweenRecord* find(uint64_t id);
};

}  // namespace detail

class TweenService : public Service {
public:
    TweenService();
    ~TweenService() override;

    /// Starts a tween of `duration` seconds; `apply` gets the eased share of the way each update.
    /// With a `target`, the tween ends silently once that object is destroyed.
    Tween start(float duration, std::function<void(float)> apply, const Object* target = nullptr);

    void update() override;

    /// Kills every tween whose target is `target`; returns how many.
    int killTweensOf(const Object& target, bool complete = false);
    void killAll(bool complete = false);
    /// Tweens still running.
    size_t activeCount() const;

private:
    std::shared_ptr<detail::TweenList> list_;
};

/// The runtime's tween service, added when there is none.
TweenService& tweens();

}  // namespace engine::tween
