#include "content/autoplay/LevelTrace.h"

#include <cstdio>

#include "engine/core/Runtime.h"
#include "game/levelflow/CameraMovement.h"
#include "game/levelflow/GameManager.h"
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
    if (const PhaseInfo* info = pc ? pc->phaseInfo() : nullptr) {
        line += " at " + PhasesName(gm->currentPhase) + "; prompt \"" + info->displayedText + "\"";
        if (PanelsManager* pm = PanelsManager::instance(); pm && pm->mainPanel && pm->mainPanel->isActiveAndEnabled())
            line += " (hidden under the main menu)";
    }
    write_(line);
}

std::string LevelTrace::stamp() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "[%7.2fs] ", engine::time().time);
    return buf;
}

void LevelTrace::OnInitPhase(Phases phase) { write_(stamp() + "phase " + PhasesName(phase) + " begins"); }

void LevelTrace::OnEndPhase(Phases phase) {
    ++phasesEnded_;
    std::string line = stamp() + "phase " + PhasesName(phase) + " ends";
    if (PanelsManager* pm = PanelsManager::instance(); pm && pm->InGamePanel) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "; level progress %.2f", pm->InGamePanel->inGameProgressValue());
        line += buf;
    }
    if (GameManager* gm = GameManager::instance()) line += "; stars " + std::to_string(gm->currentStars);
    write_(line);
}

void LevelTrace::OnEndGame() {
    ended_ = true;
    std::string line = stamp() + "level complete";
    if (GameManager* gm = GameManager::instance()) line += " with " + std::to_string(gm->currentStars) + " stars";
    write_(line);
}

}  // namespace thimble
