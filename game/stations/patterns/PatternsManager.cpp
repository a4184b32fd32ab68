#include "game/stations/patterns/PatternsManager.h"

#include <algorithm>

#include "engine/platform/platform.h"
#include "game/economy/ColorTrio.h"
#include "game/economy/ItemInfo.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/OrderManager.h"
#include "game/levelflow/TextDisplay.h"
#include "game/stations/patterns/PatternButton.h"
#include "game/stations/patterns/PatternColorButton.h"
#include "game/stations/patterns/PatternInfo.h"
#include "game/stations/patterns/PatternSprite.h"
#include "game/ui/MainPanel.h"
#include "game/ui/PanelsManager.h"

namespace thimble {

namespace {

void show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* o = object.get()) o->setActive(on);
}

}  // namespace

void PatternsManager::onEnable() {
    if (PanelsManager* panels = PanelsManager::instance()) panels->patternsPanel = this;
    index = 0;
    co = {};
    if (patternSprites.empty()) {
        engine::log().error("stations: the pattern station on \"" + gameObject().name +
                            "\" has no layers to print; it does nothing");
        return;
    }
    currentSprite = patternSprites[0];
    const std::vector<ColorTrio*>& trios = ColorTrio::colorTrios();
    currentColorTrio = trios.empty() ? nullptr : trios.front();
    OpenPatternSelection();
}

void PatternsManager::onDisable() {
    co = {};  // the fill task and a waiting prompt stop with the component
    pending_ = {};
}

TextDisplay* PatternsManager::prompt() const {
    PanelsManager* panels = PanelsManager::instance();
    MainPanel* menu = panels ? panels->mainPanel.get() : nullptr;
    return menu ? menu->textDisplay.get() : nullptr;
}

namespace {
// The station's prompts follow one another quickly; each replaces the one before instead of running
// beside it, which would share its clock and play both at double speed, too fast to read.
void replacePrompt(TextDisplay& t, const std::string& text) {
    t.HideText();
    t.PlayText(text);
}
}  // namespace

void PatternsManager::playPrompt(const std::string& text) {
    if (pending_) stopTask(pending_);
    pending_ = {};
    if (TextDisplay* t = prompt()) replacePrompt(*t, text);
}

void PatternsManager::playLayerPrompt(const std::string& text) {
    // Played at once, it would replace the judgement of the layer just printed before anyone saw it.
    if (!judged_) {
        playPrompt(text);
        return;
    }
    if (pending_) stopTask(pending_);
    pending_ = startTask(PromptLater(text));
}

engine::Task PatternsManager::PromptLater(std::string text) {
    co_await engine::seconds(kJudgementSeconds);
    pending_ = {};
    if (TextDisplay* t = prompt()) replacePrompt(*t, text);
}

void PatternsManager::OpenPatternSelection() {
    if (index == 1) playLayerPrompt("Place middle pattern");
    if (index == 2) playLayerPrompt("Place bottom pattern");
    if (index >= 0 && static_cast<size_t>(index) < patternArrows.size())
        show(patternArrows[static_cast<size_t>(index)], true);
    show(colorList, false);
    show(patternList, true);
    show(holdToApply, false);
    const std::vector<PatternInfo*>& patterns = PatternInfo::patterns();
    for (size_t k = 0; k < patternButtons.size(); ++k) {
        PatternButton* button = patternButtons[k].get();
        if (!button) continue;
        const bool inCatalogue = k < patterns.size() && patterns[k];
        button->gameObject().setActive(inCatalogue && patterns[k]->itemInfo &&
                                       patterns[k]->itemInfo->unlocked());
        if (inCatalogue) button->Setup(patterns[k]);
    }
    for (const engine::Ref<PatternColorButton>& b : patternColorButtons)
        if (b) b->gameObject().setActive(false);
}

void PatternsManager::OpenPatternColorSelection() {
    playPrompt("Select color");
    show(patternList, false);
    show(colorList, true);
    for (const engine::Ref<PatternButton>& b : patternButtons)
        if (b) b->gameObject().setActive(false);
    const std::vector<ColorTrio*>& trios = ColorTrio::colorTrios();
    for (size_t k = 0; k < patternColorButtons.size(); ++k) {
        PatternColorButton* button = patternColorButtons[k].get();
        if (!button) continue;
        if (k >= trios.size()) {
            button->gameObject().setActive(false);
            continue;
        }
        // The colour first: the button tints itself with it when it is shown.
        if (button->image) button->image->texture = currentPattern;
        button->color = trios[k];
        button->gameObject().setActive(true);
    }
}

void PatternsManager::OpenHoldToApplyPattern() {
    playPrompt("Hold to apply pattern");
    show(patternList, false);
    show(colorList, false);
    show(holdToApply, true);
    if (fillBar) fillBar->setFillAmount(0.0f);
    for (size_t k = static_cast<size_t>(std::max(index, 0)); k < patternSprites.size(); ++k)
        if (PatternSprite* layer = patternSprites[k].get()) layer->color = currentColorTrio;
}

void PatternsManager::OnClick(PatternButton*) {
    OpenPatternColorSelection();
}

void PatternsManager::OnClick(PatternColorButton* /*patternColorButton*/) {
    // The pick alone meets no wish (another may follow); the layer printed in it does.
    OpenHoldToApplyPattern();
}

void PatternsManager::OnPress() {
    if (isTaskRunning(co) || !currentSprite) return;  // one finger, one fill
    co = startTask(FillPattern());
}

void PatternsManager::OnRelease() {
    if (co) stopTask(co);
    judgingRelease_ = true;
    StopFilling();
    judgingRelease_ = false;
}

engine::Task PatternsManager::FillPattern() {
    if (pending_) stopTask(pending_);
    pending_ = {};
    if (TextDisplay* t = prompt()) t->HideText();
    if (index >= 0 && static_cast<size_t>(index) < patternArrows.size())
        show(patternArrows[static_cast<size_t>(index)], false);
    if (PatternSprite* layer = currentSprite.get()) layer->texture = currentPattern;
    // The fill is the time held since the press, not a sum of frame times: the frame the press
    // arrives in has already passed before the finger went down, and a long frame (or a slow
    // phone) would otherwise judge the same hold differently.
    fillStart_ = engine::time().time;
    for (;;) {
        const float t = showFill();
        co_await engine::endOfFrame();
        if (t >= 1.0f) {
            StopFilling();
            co_return;
        }
    }
}

float PatternsManager::showFill() {
    const float t = static_cast<float>(engine::time().time - fillStart_) * patternFillSpeed;
    if (PatternSprite* layer = currentSprite.get()) layer->clip = t * 1.2f;
    if (fillBar) fillBar->setFillAmount(t);
    return t;
}

void PatternsManager::StopFilling() {
    if (!co) return;
    // A release is judged on the time held up to it, even when it comes before this frame's fill.
    if (judgingRelease_) showFill();
    engine::platform::audio().playOneShot(kPrintClip);  // the layer goes on, whatever the judgement
    const float f = fillBar ? fillBar->fillAmount() : 0.0f;
    if (f < kPerfectFrom) {
        playPrompt("Too soon!");
    } else if (f < kTooLateFrom) {
        playPrompt("Perfect!");
        if (PatternSprite* layer = currentSprite.get()) layer->clip = 1.0f;
    } else {
        playPrompt("Too late!");
    }
    // Printed, cleanly or not: the garment now shows the trio.
    if (PanelsManager* panels = PanelsManager::instance())
        if (OrderManager* order = panels->orderManager.get()) order->ColorSelected(currentColorTrio);
    judged_ = true;
    NextPattern();
    judged_ = false;
    co = {};
}

void PatternsManager::NextPattern() {
    // Once the last layer has completed the phase, a late skip must not complete the next one.
    if (index >= static_cast<int>(patternSprites.size())) return;
    ++index;
    if (index >= static_cast<int>(patternSprites.size())) {
        if (GameManager* gm = GameManager::instance()) gm->CompleteCurrentPhase();
        return;
    }
    currentSprite = patternSprites[static_cast<size_t>(index)];
    OpenPatternSelection();
}

void PatternsManager::SkipThisPatternStep() {
    // A fill still running would go on printing onto the next layer.
    if (co) {
        stopTask(co);
        co = {};
    }
    if (index >= 0 && static_cast<size_t>(index) < patternArrows.size())
        show(patternArrows[static_cast<size_t>(index)], false);
    NextPattern();
}

}  // namespace thimble
