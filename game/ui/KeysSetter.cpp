/*
 * Shows the wallet's key count on a row of toggles, read on enabling and again at each change
 * event.
 */
#include "game/ui/KeysSetter.h"

#include "game/economy/ResourcesManager.h"

namespace thimble {

void KeysSetter::onEnable() {
    SetKeysAmount(ResourcesManager::keys());
    ResourcesManager::OnChangeKeys.add(this, &KeysSetter::OnListenerChangeKeys);
}

void KeysSetter::onDisable() {
    ResourcesManager::OnChangeKeys.remove(this, &KeysSetter::OnListenerChangeKeys);
}

void KeysSetter::SetKeysAmount(int amount) {
    // With 2 keys, slots 0 and 1 are on and slot 2 is off; zero or less turns them all off.
    for (size_t i = 0; i < keyList.size(); ++i)
        if (keyList[i]) keyList[i]->setIsOn(static_cast<int>(i) < amount);
}

void KeysSetter::OnListenerChangeKeys() {
    SetKeysAmount(ResourcesManager::keys());
}

}  // namespace thimble
