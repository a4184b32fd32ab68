/*
 * Implements the tween handle as a weak reference to the service's list plus an id. Calls look the
 * record up afresh, since records move as the list grows and shrinks, and do nothing when the
 * lookup fails.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenService.h"

namespace engine::tween {

namespace detail {
void finish(TweenRecord& r, bool complete);
}

namespace {

detail::TweenRecord* lookUp(const std::weak_ptr<detail::TweenList>& list, uint64_t id) {
    auto l = list.lock();
    if (!l) return nullptr;
    detail::TweenRecord* r = l->find(id);
    // A destroyed target makes the tween inactive at once, before the next update has swept its
    // record out.
    if (r && r->target && !r->target->alive) return nullptr;
    return r;
}

}  // namespace

Tween& Tween::setEase(Ease ease) {
    if (auto* r = lookUp(list_, id_)) {
        r->ease = ease;
        // A curve takes precedence over the ease, so it has to go for the new ease to show.
        r->curve.reset();
    }
    return *this;
}

Tween& Tween::setEase(const AnimationCurve& curve) {
    if (auto* r = lookUp(list_, id_)) r->curve = std::make_shared<const AnimationCurve>(curve);
    return *this;
}

Tween& Tween::setIgnoreTimeScale(bool ignore) {
    if (auto* r = lookUp(list_, id_)) r->ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    if (auto* r = lookUp(list_, id_)) r->onComplete = std::move(callback);
    return *this;
}

void Tween::kill(bool complete) {
    if (auto* r = lookUp(list_, id_)) detail::finish(*r, complete);
}

bool Tween::isActive() const {
    return lookUp(list_, id_) != nullptr;
}

float Tween::elapsed() const {
    const auto* r = lookUp(list_, id_);
    return r ? r->elapsed : 0.0f;
}

}  // namespace engine::tween
