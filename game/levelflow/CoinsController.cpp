/*
 * Keeps a cash amount in the preferences store and shows it in a text label. No copy is held in
 * the component: each change reads the stored value, adjusts it and writes it back, and ShowAmount
 * reads it again for the label.
 */
#include "game/levelflow/CoinsController.h"

#include <cmath>
#include <cstdio>

#include "engine/prefs/prefs.h"
#include "game/economy/SaveKeys.h"
#include "game/levelflow/GameManager.h"

namespace thimble {

float CoinsController::coins() {
    return engine::prefs::store().getFloat(SaveKeys::kCash, 0.0f);
}

void CoinsController::setCoins(float value) {
    engine::prefs::store().setFloat(SaveKeys::kCash, value);
}

void CoinsController::onEnable() {
    GameManager::OnEndPhase.add(this, &CoinsController::CheckCoins);
    // The top-up replaces the amount instead of adding to it: 3.00 becomes 20.75, while 3.01 is
    // left alone.
    if (coins() <= kLowCash) setCoins(kStartCash);
    ShowAmount();
}

void CoinsController::onDisable() {
    GameManager::OnEndPhase.remove(this, &CoinsController::CheckCoins);
}

void CoinsController::CheckCoins(Phases phase) {
    const GameManager* gm = GameManager::instance();
    if (gm && phase == Phases::End) setCoins(coins() + gm->endPrice);
    if (gm && phase == Phases::Intro) setCoins(coins() - gm->initialPrice);
    ShowAmount();
}

void CoinsController::ShowAmount() {
    if (text) text->text = FormatCash(coins());
}

std::string CoinsController::FormatCash(float value) {
    // The game's number format uses a point for decimals whatever the device's language.
    const double v = static_cast<double>(value);
    char buf[48];
    if (!std::isfinite(v)) {
        std::snprintf(buf, sizeof buf, "$ %f", v);
    } else {
        // The width of 7 counts the point and decimals, so 20.75 gives 0020.75. The sign is
        // printed apart from the padding, as in "$ -0005.00", and dropped below half a cent, so
        // -0.004 does not show as a negative zero.
        std::snprintf(buf, sizeof buf, "$ %s%07.2f", std::signbit(v) && std::fabs(v) >= 0.005 ? "-" : "",
                      std::fabs(v));
    }
    return buf;
}

}  // namespace thimble
