#pragma once
// The pattern station: the garment is printed one layer at a time. For each layer the player picks
// a pattern among the unlocked ones, then one of the colour trios, then holds the apply control
// while its fill bar rises; letting go with the bar between 0.7 and 0.9 prints the layer cleanly
// ("Perfect!"), earlier leaves it half printed ("Too soon!"), later over-inked ("Too late!"). A hold
// always prints. Any step can be skipped; the last layer printed or skipped completes the phase.

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/math/Gradient.h"
#include "engine/ui/Image.h"

namespace thimble {

class ColorTrio;
class PatternButton;
class PatternColorButton;
class PatternSprite;
class TextDisplay;

class PatternsManager : public engine::Component {
public:
    /// Fill amounts that judge a release: below kPerfectFrom too soon, from kTooLateFrom too late.
    static constexpr float kPerfectFrom = 0.7f;
    static constexpr float kTooLateFrom = 0.9f;
    /// The stamp heard as a layer is printed.
    static constexpr const char* kPrintClip = "Audio/print";

    /// The garment's layers in the order they are printed; the second is called the middle one and
    /// the third the bottom one.
    std::vector<engine::Ref<PatternSprite>> patternSprites;
    /// One pointer a layer, shown while that layer waits for its pattern.
    std::vector<engine::Ref<engine::GameObject>> patternArrows;
    /// The scrolling list of pattern buttons, and the one of colour buttons.
    engine::Ref<engine::GameObject> patternList;
    engine::Ref<engine::GameObject> colorList;
    /// The hold-to-apply control with its fill bar.
    engine::Ref<engine::GameObject> holdToApply;
    /// The buttons of the two lists, in hierarchy order.
    std::vector<engine::Ref<PatternButton>> patternButtons;
    std::vector<engine::Ref<PatternColorButton>> patternColorButtons;
    /// The layer being worked on.
    int index = 0;
    /// Fill units (0..1) a second while the control is held.
    float patternFillSpeed = 0.5f;
    /// The hold's progress, in its fill amount.
    engine::Ref<engine::ui::Image> fillBar;
    /// Texture resource path of the pattern chosen for the current layer.
    std::string currentPattern;
    /// Not used.
    engine::Gradient currentGradient;
    /// The trio chosen last.
    const ColorTrio* currentColorTrio = nullptr;
    /// patternSprites[index].
    engine::Ref<PatternSprite> currentSprite;
    /// The running fill, or none.
    engine::TaskHandle co;

    /// Step 1 of a layer: the pattern list.
    void OpenPatternSelection();
    /// Step 2: the colour list, each colour showing the chosen pattern.
    void OpenPatternColorSelection();
    /// Step 3: the hold-to-apply control; the chosen colours go on this layer and the ones after it.
    void OpenHoldToApplyPattern();
    /// A pattern button was tapped: on to the colours.
    void OnClick(PatternButton* patternButton);
    /// A colour button was tapped: the order hears of the trio, and on to the hold.
    void OnClick(PatternColorButton* patternColorButton);
    /// Starts the fill (the hold control's pointer-down).
    void OnPress();
    /// Stops the fill and judges it (the hold control's pointer-up).
    void OnRelease();
    /// The fill: rises while held; reaching 1 stops it by itself.
    engine::Task FillPattern();
    /// Judges the hold by the fill bar and moves on; nothing when no fill runs.
    void StopFilling();
    /// On to the next layer, or completes the phase after the last.
    void NextPattern();
    /// Leaves the current layer as it is and moves on.
    void SkipThisPatternStep();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    /// Seconds a judgement ("Perfect!") is shown before the next layer's prompt takes its place.
    static constexpr float kJudgementSeconds = 1.1f;

    /// Plays `text` now, dropping a layer prompt still waiting behind a judgement.
    void playPrompt(const std::string& text);
    /// A layer's prompt: right after a judgement it waits kJudgementSeconds, so both are seen.
    void playLayerPrompt(const std::string& text);
    engine::Task PromptLater(std::string text);
    TextDisplay* prompt() const;

    bool judged_ = false;          // a hold was judged in the call now running
    bool judgingRelease_ = false;  // the judgement now running is a release's
    double fillStart_ = 0.0;       // when the running fill's press came
    /// The fill of the time held so far, shown on the bar and the layer; returns it.
    float showFill();
    engine::TaskHandle pending_;  // a layer prompt waiting behind a judgement
};

}  // namespace thimble
