#pragma once
// The registry through which any component reaches the interface panels, the customer's order and
// the pattern station. It holds authored references and owns nothing.

#include "engine/core/core.h"
#include "game/ui/InGamePanel.h"

namespace thimble {

class MainPanel;
class ItemsPanel;
class SettingsPanel;
class EndGamePanel;
class ChestPanel;
class GiftPanel;
class PatternsManager;
class OrderManager;

class PanelsManager : public engine::Component {
public:
    /// The scene's registry (the rule of engine::SceneSingleton); nullptr if none.
    static PanelsManager* instance() { return instanceR.get(); }
    static void setInstance(PanelsManager* manager) { instanceR.set(manager); }

    /// The main menu; its prompt is mainPanel->textDisplay.
    engine::Ref<MainPanel> mainPanel;
    /// The customization shop.
    engine::Ref<ItemsPanel> itemsPanel;
    engine::Ref<SettingsPanel> settingsPanel;
    /// The end-of-level screen.
    engine::Ref<EndGamePanel> endGamePanel;
    engine::Ref<ChestPanel> chestPanel;
    engine::Ref<GiftPanel> giftPanel;
    /// The in-game strip.
    engine::Ref<InGamePanel> inGamePanel;
    /// The pattern station's panel; the station also writes itself here when it is enabled.
    engine::Ref<PatternsManager> patternsPanel;
    /// The customer's order.
    engine::Ref<OrderManager> orderManager;

protected:
    void onCreate() override { instanceR.claim(*this); }
    void onEnable() override { instanceR.claim(*this); }

private:
    static inline engine::SceneSingleton<PanelsManager> instanceR;
};

}  // namespace thimble
