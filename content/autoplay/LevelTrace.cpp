/*
 * Turns the game manager's events, the camera's arrival and a per-frame look at the order into
 * timestamped lines for the writer. The event handlers and the frame check share stars_, the
 * number of stars already told: whichever first sees the manager's count above it writes the star
 * lines under its own reason, and the others then find nothing new. The two match flags keep a
 * wish from being told twice and, like stars_, start afresh when the Intro phase begins. The
 * handlers are attached only while the component is enabled.
 */
#include "content/autoplay/LevelTrace.h"

#include <cstdio>

#include "engine/core/Runtime.h"
#include "game/economy/ColorTrio.h"
#include "game/economy/DecorationInfo.h"
#include "game/levelflow/CameraMovement.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/OrderManager.h"
#include "game/levelflow/PhaseController.h"
#include "game/levelflow/PhaseInfo.h"
#include "game/ui/InGamePanel.h"
#include "game/ui/MainPanel.h"
#include "game/ui/PanelsManager.h"

namespace thimble {

void LevelTrace::onEnable() {
    GameManager::OnInitPhase.add(this, &LevelTrace::OnInitPhase);
    GameManager::OnEndPhase.add(this, &LevelTrace::OnEndPhase);
    GameManager::OnEndGame.add(this, &LevelTrace::OnEndGame);
    CameraMovement::OnCameraMovementEnded.add(this, &LevelTrace::OnCameraMovementEnded);
}

// Mirrors onEnable() pair by pair. The events belong to their classes and not to one object, so a
// handler left attached could be called after this component is gone.
void LevelTrace::onDisable() {
    GameManager::OnInitPhase.remove(this, &LevelTrace::OnInitPhase);
    GameManager::OnEndPhase.remove(this, &LevelTrace::OnEndPhase);
    GameManager::OnEndGame.remove(this, &LevelTrace::OnEndGame);
    CameraMovement::OnCameraMovementEnded.remove(this, &LevelTrace::OnCameraMovementEnded);
}

void LevelTrace::OnCameraMovementEnded() {
    std::string line = stamp() + "camera arrived";
    GameManager* gm = GameManager::instance();
    PhaseController* pc = gm ? gm->currentPhaseController() : nullptr;
    // The phase and prompt are added only when manager, controller and info all exist; otherwise
    // the line just says that the camera arrived.
    if (const PhaseInfo* info = pc ? pc->phaseInfo() : nullptr) {
        line += " at " + PhasesName(gm->currentPhase) + "; prompt \"" + info->displayedText + "\"";
        if (PanelsManager* pm = PanelsManager::instance();
            pm && pm->mainPanel && pm->mainPanel->isActiveAndEnabled())
            line += " (hidden under the main menu)";
    }
    write_(line);
}

std::string LevelTrace::stamp() const {
    char buf[32];
    // The time is padded to seven characters, so 3.5 s gives "[   3.50s] " and the lines stay
    // aligned up to 9999.99 s.
    std::snprintf(buf, sizeof buf, "[%7.2fs] ", engine::time().time);
    return buf;
}

namespace {

const OrderManager* orderOfLevel() {
    const PanelsManager* pm = PanelsManager::instance();
    return pm ? pm->orderManager.get() : nullptr;
}

bool isOrderPhase(const OrderManager& order, Phases phase) {
    return order.phase.member() == phase;
}

}  // namespace

// Stars gained together share one reason: with 1 told and 3 counted, two equal lines are written.
void LevelTrace::noteStars(const std::string& reason) {
    const GameManager* gm = GameManager::instance();
    if (!gm) return;
    for (; stars_ < gm->currentStars; ++stars_) write_(stamp() + "star: " + reason);
    // Matters only when the count has fallen below stars_: the loop then does nothing, and this
    // brings stars_ down so that later stars are told again.
    stars_ = gm->currentStars;
}

void LevelTrace::onUpdate() {
    const GameManager* gm = GameManager::instance();
    const OrderManager* order = orderOfLevel();
    if (!gm || !order) return;
    // A wish met is seen in the frame of the press that met it.
    // A match at three stars earns none; say so, so that the match itself is not lost.
    auto matched = [&](const char* what) {
        // Compared before noteStars() raises stars_: with 2 told and 3 counted the match gets a
        // star line, with 3 and 3 the "already" line.
        if (gm->currentStars > stars_)
            noteStars(std::string(what) + " matched");
        else
            write_(stamp() + what + " matched; the stars were already " + std::to_string(gm->currentStars));
    };
    // The wish stays met in later frames, so the flag limits it to one report per level.
    if (order->colorCorrect && !colorMatched_) {
        colorMatched_ = true;
        matched("colour");
    }
    if (order->decorationCorrect && !decorationMatched_) {
        decorationMatched_ = true;
        matched("decoration");
    }
    // Comes after the matches, so a star that arrived with a match is already told under that
    // reason and is not put down to the order.
    if (isOrderPhase(*order, gm->currentPhase)) noteStars("order");
}

void LevelTrace::OnInitPhase(Phases phase) {
    write_(stamp() + "phase " + PhasesName(phase) + " begins");
    const GameManager* gm = GameManager::instance();
    // The count at Intro becomes the baseline, so stars present by then are not told as new ones.
    if (phase == Phases::Intro) {
        stars_ = gm ? gm->currentStars : 0;
        colorMatched_ = decorationMatched_ = false;
    }
    const OrderManager* order = orderOfLevel();
    if (!order || !isOrderPhase(*order, phase)) return;
    const std::string colour = order->colorTrioOrdered ? order->colorTrioOrdered->colorName : "none";
    const std::string decoration =
        order->decorationInfoOrdered ? order->decorationInfoOrdered->decoName : "none";
    write_(stamp() + "order: colour " + colour + ", decoration " + decoration);
    noteStars("order");  // when the order has heard its phase first; otherwise the next frame tells
}

// Stars are told before the end line, so the total in that line agrees with the star lines above
// it.
void LevelTrace::OnEndPhase(Phases phase) {
    ++phasesEnded_;
    // The manager has counted the phase's star, if its bar was full, before telling its end.
    noteStars("full bar in " + PhasesName(phase));
    std::string line = stamp() + "phase " + PhasesName(phase) + " ends";
    // OnEndPhase comes before the manager moves on, so its running controller is the ending one.
    if (GameManager* gm = GameManager::instance())
        if (const PhaseController* pc = gm->currentPhaseController()) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "; phase progress %.2f", pc->amountComplete());
            line += buf;
        }
    if (PanelsManager* pm = PanelsManager::instance(); pm && pm->inGamePanel) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "; level progress %.2f", pm->inGamePanel->inGameProgressValue());
        line += buf;
    }
    if (GameManager* gm = GameManager::instance()) line += "; stars " + std::to_string(gm->currentStars);
    write_(line);
}

void LevelTrace::OnEndGame() {
    ended_ = true;
    std::string line = stamp() + "level complete";
    if (GameManager* gm = GameManager::instance())
        line += " with " + std::to_string(gm->currentStars) + " stars";
    write_(line);
}

}  // namespace thimble
