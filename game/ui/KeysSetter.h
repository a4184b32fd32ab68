#pragma once
// The key slots: with k keys in the wallet the first k toggles are on. Follows the wallet while shown.

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Toggle.h"

namespace thimble {

class KeysSetter : public engine::Component {
public:
    /// One toggle per slot, in order.
    std::vector<engine::Ref<engine::ui::Toggle>> keyList;

    /// Slot i is on exactly when i < amount; more keys than slots leave every slot on.
    void SetKeysAmount(int amount);
    void OnListenerChangeKeys();

protected:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace thimble
