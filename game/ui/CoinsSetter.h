#pragma once
// Shows the wallet's coin count and follows it while shown.

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace thimble {

class CoinsSetter : public engine::Component {
public:
    /// The count's text; the text on the setter's own object unless authored.
    engine::Ref<engine::ui::Text> label;

    /// Writes ResourcesManager::coins() in decimal.
    void SetText();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace thimble
