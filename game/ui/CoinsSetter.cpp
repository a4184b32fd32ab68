/*
 * Writes the coin count into a label on enabling, then again on each OnChangeCoins until disabled.
 * Adding and removing the handler in that pair keeps repeated showing from subscribing twice.
 */
#include "game/ui/CoinsSetter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/economy/ResourcesManager.h"

namespace thimble {

void CoinsSetter::onCreate() {
    if (!label) label = gameObject().getComponent<engine::ui::Text>();
}

void CoinsSetter::onEnable() {
    // A change made while hidden shows now.
    SetText();
    ResourcesManager::OnChangeCoins.add(this, &CoinsSetter::SetText);
}

void CoinsSetter::onDisable() {
    ResourcesManager::OnChangeCoins.remove(this, &CoinsSetter::SetText);
}

void CoinsSetter::SetText() {
    if (label) label->text = std::to_string(ResourcesManager::coins());
}

}  // namespace thimble
