#pragma once
// The shop's cash display: a money amount kept in its own persisted counter ("currentCoins"),
// apart from the player's coin wallet. It drops by the customer's price when Intro ends and grows
// by the earned price when End ends.

#include <string>

#include "engine/core/core.h"
#include "engine/ui/Text.h"
#include "game/levelflow/Phases.h"

namespace thimble {

class CoinsController : public engine::Component {
public:
    /// A counter at or below this is topped up when a display is enabled.
    static constexpr float kLowCash = 3.0f;
    static constexpr float kStartCash = 20.75f;

    engine::Ref<engine::ui::Text> text;

    /// The counter under "currentCoins" (0 when absent), read and written on every access.
    static float coins();
    static void setCoins(float value);

    /// End's ending adds endPrice, Intro's ending takes initialPrice; then the amount is shown.
    void CheckCoins(Phases phase);
    /// "$ " and the counter with at least four integer digits and two decimals: "$ 0020.75".
    static std::string FormatCash(float value);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void ShowAmount();
};

}  // namespace thimble
