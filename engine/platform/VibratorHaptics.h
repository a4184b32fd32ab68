#pragma once
// Haptics for a vibrator that can only be switched on and off for given times, as a browser's
// navigator.vibrate() is: a pattern of milliseconds, on, off, on, ..., that replaces whatever
// played before. Strength becomes how long a tick lasts, or which share of each short period a
// buzz keeps the motor running.

#include <functional>
#include <vector>

#include "engine/platform/Haptics.h"

namespace engine::platform {

class VibratorHaptics : public Haptics {
public:
    /// Plays a pattern (milliseconds, alternately on and off); an empty one stops the motor.
    using Vibrate = std::function<void(const std::vector<int>& pattern)>;

    /// Below this intensity nothing is played: the motor would not be felt.
    static constexpr float kFaintest = 0.05f;
    /// At or above this intensity a buzz runs without a break.
    static constexpr float kSolid = 0.95f;
    /// A buzz below kSolid runs for intensity x this period, then rests for the rest of it.
    static constexpr int kPeriodMs = 50;
    /// A motor does not start turning in less than this.
    static constexpr int kShortestPulseMs = 8;
    /// A tick at full intensity and no sharpness; a sharp one is up to 40% shorter.
    static constexpr int kLongestTickMs = 40;
    /// Patterns handed over at once, at most: browsers refuse long patterns (about a hundred
    /// entries, ten seconds an entry), so a long buzz is handed over piece by piece.
    static constexpr float kPulsedPieceSeconds = 2.0f;
    static constexpr float kSolidPieceSeconds = 5.0f;
    /// The next piece replaces the current one this long before the current one ends, so that
    /// the frame it waits for never leaves a gap.
    static constexpr float kPieceOverlapSeconds = 0.1f;

    explicit VibratorHaptics(Vibrate vibrate);

    void beginFrame() override;

protected:
    void playTransient(float intensity, float sharpness) override;
    void playContinuous(float intensity, float sharpness, float seconds) override;
    void stopPlaying() override;

private:
    // Hands over the next piece of the buzz that plays, which has `seconds` left.
    void playPiece(float seconds);

    Vibrate vibrate_;
    float intensity_ = 0.0f;  // of the buzz that plays
    float pieceLeft_ = 0.0f;  // seconds until the piece handed over ends; 0 when none plays
};

}  // namespace engine::platform
