/*
 * Switches authored groups of scene objects as GameManager announces that phases begin and end.
 * The begin listener applies the During, From and OffFrom rules, the end listener undoes During
 * alone, and onStart settles the groups that depend on the garment. Events arrive only between
 * onEnable and onDisable, and phases missed while disabled are not replayed.
 */
#include "game/levelflow/ActiveManager.h"

#include <algorithm>

#include "game/levelflow/GameManager.h"

namespace thimble {

void ActiveManager::onEnable() {
    GameManager::OnInitPhase.add(this, &ActiveManager::InitPhaseListener);
    GameManager::OnEndPhase.add(this, &ActiveManager::EndPhaseListener);
}

void ActiveManager::onDisable() {
    GameManager::OnInitPhase.remove(this, &ActiveManager::InitPhaseListener);
    GameManager::OnEndPhase.remove(this, &ActiveManager::EndPhaseListener);
}

void ActiveManager::onStart() {
    const GameManager* gm = GameManager::instance();
    const ClothingArticle* garment = gm ? gm->currentClothingArticle : nullptr;
    // With no game manager or no garment, OnlyIfListed groups keep the state they were authored
    // with.
    if (!garment) return;
    const auto& listed = garment->possiblePhases;
    for (size_t i = 0; i < phaseActiveObjects.size(); ++i)
        if (phaseActiveObjects[i].rule == Rule::OnlyIfListed &&
            std::find(listed.begin(), listed.end(), phaseActiveObjects[i].phase) == listed.end())
            switchGroup(i, false);
}

void ActiveManager::InitPhaseListener(Phases phase) {
    for (size_t i = 0; i < phaseActiveObjects.size(); ++i) {
        const Rule rule = phaseActiveObjects[i].rule;
        // OnlyIfListed is decided once in onStart, so a beginning phase must not switch such a
        // group back on.
        if (rule == Rule::OnlyIfListed || groupPhases_.member(i, phaseActiveObjects[i].phase) != phase)
            continue;
        // Groups go in list order, so an object in two matching groups ends with the later one's
        // state.
        switchGroup(i, rule != Rule::OffFrom);
    }
}

void ActiveManager::EndPhaseListener(Phases phase) {
    // What the End phase shows stays up behind the end-of-level screen.
    if (phase == Phases::End) return;
    // DoActivate passes over From and OffFrom groups, which is why their state outlasts the phase.
    DoActivate(phase, false);
}

void ActiveManager::DoActivate(Phases phase, bool enable) {
    for (size_t i = 0; i < phaseActiveObjects.size(); ++i)
        if (phaseActiveObjects[i].rule == Rule::During &&
            groupPhases_.member(i, phaseActiveObjects[i].phase) == phase)
            switchGroup(i, enable);
}

void ActiveManager::switchGroup(size_t i, bool enable) {
    // By index: switching an object on may run code that changes nothing here, but stay safe anyway.
    for (size_t j = 0; j < phaseActiveObjects[i].elements.size(); ++j)
        if (engine::GameObject* element = phaseActiveObjects[i].elements[j].get()) element->setActive(enable);
}

}  // namespace thimble
