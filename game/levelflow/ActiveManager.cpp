#include "game/levelflow/ActiveManager.h"

#include "game/levelflow/GameManager.h"
#include "game/levelflow/PhaseText.h"

namespace thimble {

void ActiveManager::onEnable() {
    GameManager::OnInitPhase.add(this, &ActiveManager::InitPhaseListener);
    GameManager::OnEndPhase.add(this, &ActiveManager::EndPhaseListener);
}

void ActiveManager::onDisable() {
    GameManager::OnInitPhase.remove(this, &ActiveManager::InitPhaseListener);
    GameManager::OnEndPhase.remove(this, &ActiveManager::EndPhaseListener);
}

void ActiveManager::InitPhaseListener(Phases phase) {
    DoActivate(phase, true);
}

void ActiveManager::EndPhaseListener(Phases phase) {
    // What the End phase shows stays up behind the end-of-level screen.
    if (phase == Phases::End) return;
    DoActivate(phase, false);
}

void ActiveManager::DoActivate(Phases phase, bool enable) {
    // By index: switching an object on may run code that changes nothing here, but stay safe anyway.
    for (size_t i = 0; i < phaseActiveObjects.size(); ++i) {
        const std::optional<Phases> groupPhase =
            PhaseOfText(phaseActiveObjects[i].phase, *this,
                        "ActiveManager.phaseActiveObjects[" + std::to_string(i) + "].phase");
        if (!groupPhase || *groupPhase != phase) continue;
        for (size_t j = 0; j < phaseActiveObjects[i].elements.size(); ++j)
            if (engine::GameObject* element = phaseActiveObjects[i].elements[j].get())
                element->setActive(enable);
    }
}

}  // namespace thimble
