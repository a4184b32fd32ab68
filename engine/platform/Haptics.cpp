/*
 * Clamps each request, passes it to the device hooks and counts the running buzz down once a
 * frame. When the countdown runs out, stopPlaying() is not called: playContinuous() was told the
 * length at the start.
 */
#include "engine/platform/Haptics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"

namespace engine::platform {
namespace {

float unit(float v) {
    // std::clamp would let NaN through, so it is caught first; 1.7 becomes 1 and -0.5 becomes 0.
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}
float buzzSeconds(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, kMaxContinuousSeconds);
}

}  // namespace

void Haptics::transient(float intensity, float sharpness) {
    playTransient(unit(intensity), unit(sharpness));
}

void Haptics::continuous(float intensity, float sharpness, float seconds) {
    continuousLeft_ = buzzSeconds(seconds);
    playContinuous(unit(intensity), unit(sharpness), continuousLeft_);
}

void Haptics::stopContinuous() {
    continuousLeft_ = 0.0f;
    stopPlaying();
}

void Haptics::beginFrame() {
    if (continuousLeft_ <= 0.0f) return;
    // Stops at 0: with 0.01 s left, a 0.016 s frame gives 0, not -0.006.
    continuousLeft_ = std::max(0.0f, continuousLeft_ - engine::time().unscaledDeltaTime);
}

void RecordingHaptics::playTransient(float intensity, float sharpness) {
    calls_.push_back({HapticCall::Kind::Transient, intensity, sharpness, 0.0f});
}

void RecordingHaptics::playContinuous(float intensity, float sharpness, float seconds) {
    calls_.push_back({HapticCall::Kind::Continuous, intensity, sharpness, seconds});
}

void RecordingHaptics::stopPlaying() {
    calls_.push_back({HapticCall::Kind::Stop});
}

}  // namespace engine::platform
