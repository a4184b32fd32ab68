#pragma once
// Haptic feedback: short ticks and timed buzzes. The game decides whether the player wants them
// (its vibration switch); this service plays whatever it is asked.

#include <vector>

#include "engine/core/Service.h"

namespace engine::platform {

/// Longest continuous buzz, in seconds; longer requests are cut to this.
inline constexpr float kMaxContinuousSeconds = 3600.0f;

/// Values reach the device hooks already clamped: intensity and sharpness to 0..1, seconds to
/// 0..kMaxContinuousSeconds (NaN as 0). A continuous buzz counts down in unscaled frame time, so pausing the
/// game (time scale 0) does not stretch it.
class Haptics : public engine::Service {
public:
    /// A short tick; intensity and sharpness 0..1.
    void transient(float intensity, float sharpness);
    /// A buzz lasting `seconds`; replaces a buzz already playing.
    void continuous(float intensity, float sharpness, float seconds);
    /// Ends the buzz at once (nothing happens when none plays).
    void stopContinuous();
    /// True from continuous() until its seconds have passed or stopContinuous() is called.
    bool isContinuousPlaying() const { return continuousLeft_ > 0.0f; }
    /// Seconds the current buzz has left; 0 when none plays.
    float continuousSecondsLeft() const { return continuousLeft_; }

    void beginFrame() override;

protected:
    virtual void playTransient(float intensity, float sharpness) = 0;
    virtual void playContinuous(float intensity, float sharpness, float seconds) = 0;
    virtual void stopPlaying() = 0;

private:
    float continuousLeft_ = 0.0f;
};

/// The desktop has nothing to vibrate: it keeps the state and plays nothing.
class DesktopHaptics : public Haptics {
protected:
    void playTransient(float, float) override {}
    void playContinuous(float, float, float) override {}
    void stopPlaying() override {}
};

struct HapticCall {
    enum class Kind { Transient, Continuous, Stop };
    Kind kind = Kind::Transient;
    float intensity = 0.0f;  ///< 0..1, after clamping
    float sharpness = 0.0f;  ///< 0..1, after clamping
    float seconds = 0.0f;    ///< continuous only
};

/// Test stand-in: records every call, with the values as clamped.
class RecordingHaptics : public Haptics {
public:
    const std::vector<HapticCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

protected:
    void playTransient(float intensity, float sharpness) override;
    void playContinuous(float intensity, float sharpness, float seconds) override;
    void stopPlaying() override;

private:
    std::vector<HapticCall> calls_;
};

}  // namespace engine::platform
