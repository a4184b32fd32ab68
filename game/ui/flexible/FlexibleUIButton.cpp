/*
 * Turns pointer calls into scale tweens and events, and applies the skin's look on request. Both
 * tweens share twButton, so a release takes over from a press still under way. Skinning finds the
 * entry for the button's type, then that entry's properties for its mode.
 */
#include "game/ui/flexible/FlexibleUIButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace thimble::UITools {

void FlexibleUIButton::scaleTo(const engine::Vec3& to, engine::tween::Ease ease) {
    twButton.kill();  // where it stands, not at its end
    twButton = engine::tween::scale(transform(), to, duration).setEase(ease);
}

void FlexibleUIButton::onPointerDown(const engine::ui::PointerEventData&) {
    if (!interactable) return;
    // The tween is replaced before the event is raised, so listeners find the new one in twButton.
    if (hasPressTween) scaleTo(pressed, engine::tween::Ease::OutSine);
    onPressEvent_.raise();
}

void FlexibleUIButton::onPointerUp(const engine::ui::PointerEventData&) {
    if (!interactable) return;
    if (hasPressTween) scaleTo(engine::Vec3(1.0f), engine::tween::Ease::InSine);
    onReleaseEvent_.raise();
}

void FlexibleUIButton::onPointerClick(const engine::ui::PointerEventData&) {
    if (!interactable) return;
    onClickEvent_.raise();
}

void FlexibleUIButton::OnSkinUI() {
    // Type None leaves the image untouched; any other type enables it even when there is no skin.
    if (buttonTypes == FlexibleUIData::ButtonType::None) return;
    if (image) image->setEnabled(true);
    if (!skinData) return;
    const FlexibleUIData::FlexibleButtonData* look = nullptr;
    for (const FlexibleUIData::FlexibleButtonData& entry : skinData->flexibleUIButtons) {
        if (entry.type == buttonTypes) {
            look = &entry;
            // The first entry of a type wins; later duplicates are ignored.
            break;
        }
    }
    if (!look) return;
    // The caption depends on the type alone, so it is set even when no mode matches and the sprite
    // stays as it was.
    if (buttonText) buttonText->gameObject().setActive(look->hasText);
    for (const FlexibleUIData::FlexibleButtonProperties& mode : look->buttonProperties) {
        if (mode.buttonMode != buttonMode) continue;
        if (image) {
            image->sprite = mode.buttonSprite;
            image->type = mode.imageType;
        }
        return;
    }
}

}  // namespace thimble::UITools
