/*
 * Turns the decorations sitting on the garment into progress for one phase, then into what the
 * order is told. Each update counts the placed ones among the garment's direct children and fills
 * the phase's bar when that count changes. When the phase ends, a listener registered only while
 * the component is enabled walks the same children and sends the kind of each placed one to the
 * order.
 */
#include "game/stations/decorating/DecorationProgress.h"

#include <algorithm>

#include "game/levelflow/GameManager.h"
#include "game/levelflow/OrderManager.h"
#include "game/stations/patterns/ProjectOnMesh.h"
#include "game/ui/PanelsManager.h"

namespace thimble {

int DecorationProgress::placedCount() const {
    const GameManager* gm = GameManager::instance();
    const engine::GameObject* garment = gm ? gm->fixedCloth.get() : nullptr;
    if (!garment) return 0;
    int n = 0;
    for (const engine::Transform* child : garment->transform().children()) {
        const auto* deco = child->gameObject().getComponent<ProjectOnMesh>();
        if (deco && deco->placed()) ++n;
    }
    return n;
}

void DecorationProgress::onEnable() {
    GameManager::OnEndPhase.add(this, &DecorationProgress::OnEndPhaseListener);
}

void DecorationProgress::onDisable() {
    GameManager::OnEndPhase.remove(this, &DecorationProgress::OnEndPhaseListener);
}

void DecorationProgress::OnEndPhaseListener(Phases member) {
    if (PhasesName(member) != phase) return;
    const GameManager* gm = GameManager::instance();
    const engine::GameObject* garment = gm ? gm->fixedCloth.get() : nullptr;
    PanelsManager* panels = PanelsManager::instance();
    OrderManager* order = panels ? panels->orderManager.get() : nullptr;
    if (!garment || !order) return;
    for (const engine::Transform* child : garment->transform().children()) {
        const auto* deco = child->gameObject().getComponent<ProjectOnMesh>();
        // One thrown away this frame is still a child until the frame ends, but no longer placed.
        if (deco && deco->placed()) order->DecorationSelected(deco->kind);
    }
}

void DecorationProgress::onUpdate() {
    GameManager* gm = GameManager::instance();
    if (!gm || PhasesName(gm->currentPhase) != phase) {
        // -1 can't equal a count, so the first update back in the phase reports even a count of 0.
        reported_ = -1;
        return;
    }
    const int n = placedCount();
    if (n == reported_) return;
    reported_ = n;
    if (PhaseController* pc = gm->currentPhaseController())
        pc->FillTo(std::min(1.0f, perDecoration * static_cast<float>(n)));
}

}  // namespace thimble
