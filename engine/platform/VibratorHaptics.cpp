#include "engine/platform/VibratorHaptics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Runtime.h"

namespace engine::platform {

VibratorHaptics::VibratorHaptics(Vibrate vibrate) : vibrate_(std::move(vibrate)) {}

void VibratorHaptics::playTransient(float intensity, float sharpness) {
    // The vibrator plays one pattern at a time: a tick would cut a buzz short, which is worse
    // than the tick going unfelt inside it.
    if (intensity < kFaintest || pieceLeft_ > 0.0f) return;
    const float share = intensity * (1.0f - 0.4f * sharpness);
    vibrate_({static_cast<int>(std::lround(kShortestPulseMs + (kLongestTickMs - kShortestPulseMs) * share))});
}

void VibratorHaptics::playContinuous(float intensity, float, float seconds) {
    intensity_ = intensity;
    if (intensity < kFaintest || seconds <= 0.0f) {
        // Whatever played before is replaced by this buzz, even one too faint to play.
        stopPlaying();
        return;
    }
    playPiece(seconds);
}

void VibratorHaptics::stopPlaying() {
    pieceLeft_ = 0.0f;
    vibrate_({});
}

void VibratorHaptics::playPiece(float seconds) {
    const bool solid = intensity_ >= kSolid;
    pieceLeft_ = std::min(seconds, solid ? kSolidPieceSeconds : kPulsedPieceSeconds);
    const int ms = std::max(1, static_cast<int>(std::lround(pieceLeft_ * 1000.0f)));
    if (solid) {
        vibrate_({ms});
        return;
    }
    const int on =
        std::clamp(static_cast<int>(std::lround(kPeriodMs * intensity_)), kShortestPulseMs, kPeriodMs);
    std::vector<int> pattern;
    for (int t = 0; t < ms; t += kPeriodMs) {
        const int pulse = std::min(on, ms - t);
        pattern.push_back(pulse);
        if (t + kPeriodMs < ms) pattern.push_back(kPeriodMs - pulse);
    }
    vibrate_(pattern);
}

void VibratorHaptics::beginFrame() {
    Haptics::beginFrame();
    if (pieceLeft_ <= 0.0f) return;
    pieceLeft_ = std::max(0.0f, pieceLeft_ - engine::time().unscaledDeltaTime);
    // Both count down the same frame times; the margin keeps rounding from adding a last sliver.
    const bool more = isContinuousPlaying() && continuousSecondsLeft() > pieceLeft_ + 1e-3f;
    if (more && pieceLeft_ <= kPieceOverlapSeconds) playPiece(continuousSecondsLeft());
}

}  // namespace engine::platform
