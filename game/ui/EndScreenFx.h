#pragma once
// The end screen's show: the earned stars pop in one by one and the reward's coins fly from the
// reward to the coin counter, which counts up as they land.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Types.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace thimble {
class EndGamePanel;
}

namespace thimble {

class EndScreenFx : public engine::Component {
public:
    engine::Ref<EndGamePanel> panel;
    /// The star row's stars, popped in order.
    std::vector<engine::Ref<engine::GameObject>> stars;
    /// The coin counter's count and its pill, which bumps as coins land.
    engine::Ref<engine::ui::Text> counter;
    engine::Ref<engine::GameObject> counterPill;
    /// The coins that fly (hidden between flights), and the reward's row, which punches.
    std::vector<engine::Ref<engine::ui::Image>> coins;
    engine::Ref<engine::GameObject> rewardRow;
    /// Where the coins take off, in the coins' parent's units from its centre, and what they land
    /// on (the counter's coin, wherever the screen's shape has put it).
    engine::Vec2 from{0.0f};
    engine::Ref<engine::GameObject> landing;

    /// Flies `amount` coins' worth into the counter, counting it up from the balance before them.
    void Fly(int amount);

protected:
    void onEnable() override;

private:
    engine::Task Flight(int amount);
    /// The way from a coin where it stands to the landing, in the coin's units.
    engine::Vec2 landingFrom(const engine::ui::RectTransform& coin) const;
    void popIn(engine::GameObject& object, float delay);
    bool shown_ = false;
};

}  // namespace thimble
