#pragma once
// The on-screen prompt: one screen text that shows the running phase's instruction when the camera
// arrives (or when a screen asks), grows and shrinks along an authored curve, then hides at once or
// once the player has made a first bit of progress. Hiding it can complete the phase.

#include <string>

#include "engine/core/core.h"
#include "engine/math/AnimationCurve.h"
#include "engine/ui/Text.h"

namespace thimble {

class TextDisplay : public engine::Component {
public:
    /// The text that shows the prompt (authored). Whether its object is active (by its own flag)
    /// decides whether hiding may complete the phase.
    engine::Ref<engine::ui::Text> canvasText;
    /// Scale of the text over normalised time 0..1: the whole life of a prompt that does not stay.
    engine::AnimationCurve animCurve;
    /// Seconds elapsed in the current prompt animation (shared by every running animation).
    float value = 0.0f;
    /// Seconds the prompt animation lasts.
    float time = 2.0f;
    /// Normalised time at which `animCurve` stops holding and starts shrinking. A prompt that
    /// stays until the player acts holds the curve's value there rather than the shrunken end, so
    /// it stays readable however long the player takes; 1 holds the curve's last value.
    float holdUntil = 1.0f;

    /// Shows the running phase's text; leaves the text object's activity as it is.
    void OnCameraMovementEnded();
    /// Activates the text object and shows the running phase's text.
    void PlayText();
    /// Activates the text object and shows `t`.
    void PlayText(const std::string& t);
    /// Completes the phase if it completes on hiding and the text object is active, then scales the
    /// text to zero and stops every animation of this prompt.
    void HideText();
    /// The prompt's animation; a new one starts beside any already running.
    engine::Task AnimateText();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void setText(const std::string& t);
    void setScale(float s);
};

}  // namespace thimble
