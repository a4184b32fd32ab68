/*
 * Runs the playback clock of a particle effect. Playing and stopping set two flags and count the
 * calls; the per-frame update then advances the time and, for a one-shot effect, drops emission
 * first and playback later.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

namespace engine {

void ParticleSystem::playSelf() {
    ++playCount_;
    // A call while already playing keeps the clock running, yet still counts.
    if (!playing_) time_ = 0.0f;
    playing_ = true;
    emitting_ = true;
}

void ParticleSystem::stopSelf() {
    ++stopCount_;
    playing_ = false;
    emitting_ = false;
}

void ParticleSystem::play(bool withChildren) {
    if (!withChildren) {
        playSelf();
        return;
    }
    // Inactive descendants are skipped, but this system is included even when inactive itself.
    for (ParticleSystem* p : gameObject().getComponentsInChildren<ParticleSystem>(true))
        if (p == this || p->gameObject().activeInHierarchy()) p->playSelf();
}

void ParticleSystem::stop(bool withChildren) {
    if (!withChildren) {
        stopSelf();
        return;
    }
    for (ParticleSystem* p : gameObject().getComponentsInChildren<ParticleSystem>(true))
        if (p == this || p->gameObject().activeInHierarchy()) p->stopSelf();
}

void ParticleSystem::onEnable() {
    renderWorld().add(*this);
    // Applies on every enable, and raises the play count too.
    if (main_.playOnAwake) playSelf();
}

void ParticleSystem::onDisable() {
    if (Runtime::exists())
        if (RenderWorld* w = Runtime::current().service<RenderWorld>()) w->remove(*this);
    // Switching an effect off clears it; it does not count as the game stopping it.
    playing_ = false;
    emitting_ = false;
    time_ = 0.0f;
}

void ParticleSystem::onUpdate() {
    if (!playing_) return;
    time_ += Runtime::current().time().deltaTime;
    const float duration = main_.duration > 0.0f ? main_.duration : 0.0f;
    if (main_.looping) {
        // Keeps the overshoot: with duration 2, time 2.5 wraps to 0.5. Zero duration would make
        // fmod return NaN.
        if (duration > 0.0f && time_ >= duration) time_ = std::fmod(time_, duration);
        return;
    }
    if (time_ >= duration) emitting_ = false;
    // With duration 2 and lifetime 3, emission ends at 2 and playback at 5.
    if (time_ >= duration + std::max(0.0f, main_.startLifetime)) playing_ = false;
}

}  // namespace engine
