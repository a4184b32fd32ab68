#include "game/ui/ButtonFeel.h"

#include "engine/platform/platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/SetupInfo.h"
#include "game/ui/flexible/FlexibleUIButton.h"

namespace thimble {

bool ButtonFeel::buttonInteractable() const {
    // The button itself, not another control it shares its object with (a switch's slider).
    if (const auto* button = getComponent<engine::ui::Button>()) return button->isInteractable();
    if (const auto* flexible = getComponent<UITools::FlexibleUIButton>())
        return flexible->interactable && engine::ui::CanvasGroup::interactableAt(gameObject());
    return false;
}

void ButtonFeel::onPointerDown(const engine::ui::PointerEventData&) {
    if (!buttonInteractable()) return;
    ++presses_;
    punch_.start();
    engine::platform::audio().playOneShot(kClickClip);
    const SetupInfo* setup = ResourcesManager::setup();
    if (setup && setup->vibration())
        engine::platform::haptics().transient(kHapticIntensity, kHapticSharpness);
}

void ButtonFeel::onLateUpdate() {
    // Unscaled: the squeeze plays on screens that pause the game.
    punch_.step(transform(), engine::time().unscaledDeltaTime);
}

void ButtonFeel::onDisable() {
    punch_.stop(transform());
}

}  // namespace thimble
