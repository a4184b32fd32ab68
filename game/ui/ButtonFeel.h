#pragma once
// How every button answers the finger, in the frame it comes down: a quick squeeze of its scale, a
// click, and a light tick where the player has vibration on. Placed beside the button (an engine
// button or a skinned one); a button that does not take the pointer gets none of it.

#include "engine/core/core.h"
#include "engine/ui/PointerEvents.h"
#include "game/ui/ScalePunch.h"

namespace thimble {

class ButtonFeel : public engine::Component, public engine::ui::PointerDownHandler {
public:
    static constexpr const char* kClickClip = "Audio/click";
    /// The squeeze: down to 92 % in 0.05 s, back with a small rebound by 0.2 s.
    static constexpr float kSqueeze = -0.08f;
    static constexpr float kSqueezeSeconds = 0.05f;
    static constexpr float kSettleSeconds = 0.15f;
    /// The tick: light and crisp.
    static constexpr float kHapticIntensity = 0.3f;
    static constexpr float kHapticSharpness = 0.6f;

    /// Whether the button beside it takes the pointer now.
    bool buttonInteractable() const;
    /// Whether the squeeze is running, and its factor over the button's own scale.
    bool punching() const { return punch_.running(); }
    float punchFactor() const { return punch_.factor(); }
    /// Presses answered so far.
    int presses() const { return presses_; }

    void onPointerDown(const engine::ui::PointerEventData& data) override;

protected:
    // Late, after the tweens: a scale another animation wrote this frame is the one punched.
    void onLateUpdate() override;
    // A button hidden mid-squeeze comes back at its own scale.
    void onDisable() override;

private:
    ScalePunch punch_{kSqueeze, kSqueezeSeconds, kSettleSeconds};
    int presses_ = 0;
};

}  // namespace thimble
