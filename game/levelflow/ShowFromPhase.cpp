/*
 * While enabled, listens for phase starts and gives each target that still exists the active state
 * `show` when its own phase begins; nothing here switches them back.
 */
#include "game/levelflow/ShowFromPhase.h"

#include "game/levelflow/GameManager.h"
#include "game/levelflow/PhaseText.h"

namespace thimble {

void ShowFromPhase::onEnable() {
    GameManager::OnInitPhase.add(this, &ShowFromPhase::OnInitPhase);
}

void ShowFromPhase::onDisable() {
    GameManager::OnInitPhase.remove(this, &ShowFromPhase::OnInitPhase);
}

void ShowFromPhase::OnInitPhase(Phases member) {
    const std::optional<Phases> mine = PhaseOfText(phase, *this, "ShowFromPhase.phase");
    // A name that yields no phase leaves the targets alone.
    if (!mine || *mine != member) return;
    for (const engine::Ref<engine::GameObject>& t : targets)
        if (engine::GameObject* o = t.get()) o->setActive(show);
}

}  // namespace thimble
