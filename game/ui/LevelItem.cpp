/*
 * Switches a slot's toggle and marks, skipping references that are not set.
 */
#include "game/ui/LevelItem.h"

namespace thimble {

namespace {
void show(const engine::Ref<engine::GameObject>& object, bool on) {
    if (object) object->setActive(on);
}
}  // namespace

// Toggle and tick change together here; SetTick alone leaves the toggle as it was.
void LevelItem::SetComplete(bool complete) {
    if (toggle) toggle->setIsOn(complete);
    SetTick(complete);
}

void LevelItem::SetTick(bool enable) {
    show(tick, enable);
}
void LevelItem::SetCoin(bool enable) {
    show(coin, enable);
}
void LevelItem::SetKey(bool enable) {
    show(key, enable);
}

}  // namespace thimble
