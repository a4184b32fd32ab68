/*
 * Puts a wallet icon from the settings asset on an image: the base class finds the image and
 * assigns the sprite, and each subclass only chooses the settings field.
 */
#include "game/ui/IconSetters.h"

#include "engine/core/GameObject.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/SetupInfo.h"

namespace thimble {

void IconSetter::onCreate() {
    // An authored image wins; if neither exists, SetIcon does nothing.
    if (!icon) icon = gameObject().getComponent<engine::ui::Image>();
}

void IconSetter::SetIcon() {
    const SetupInfo* setup = ResourcesManager::setup();
    // Without the settings asset the authored sprite stays.
    if (icon && setup) icon->sprite = sprite(*setup);
}

const std::string& CoinIconSetter::sprite(const SetupInfo& setup) const {
    return setup.coinsIcon;
}
const std::string& KeyIconSetter::sprite(const SetupInfo& setup) const {
    return setup.keyIcon;
}
const std::string& KeyEmptyIconSetter::sprite(const SetupInfo& setup) const {
    return setup.keyEmptyIcon;
}

}  // namespace thimble
