/*
 * Runs a star phase's mark and its one-time tip from the game manager's phase events and the fill
 * of the in-game bar. The start of a phase decides whether the star is shown, and each update then
 * recolours and scales it from the bar. The end of a phase checks the bar once more and may start
 * the tip, which runs as a task across frames.
 */
#include "game/ui/StarMark.h"

#include <algorithm>

#include "engine/prefs/prefs.h"
#include "game/economy/SaveKeys.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/PhaseInfo.h"
#include "game/ui/InGamePanels.h"

namespace thimble {

namespace {

const engine::Color kDim{1.0f, 1.0f, 1.0f, 0.55f};
const engine::Color kGold{1.0f, 0.80f, 0.30f, 1.0f};

float barFill() {
    const InGamePanels* hud = InGamePanels::instance();
    // With no panels or no bar the fill reads 0, so the star counts as not earned.
    return hud && hud->fillBar ? hud->fillBar->fillAmount() : 0.0f;
}

bool isStarPhase() {
    const GameManager* gm = GameManager::instance();
    const PhaseController* pc = gm ? gm->currentPhaseController() : nullptr;
    const PhaseInfo* info = pc ? pc->phaseInfo() : nullptr;
    // A gap anywhere in the chain from manager to phase info means this is not a star phase.
    return info && info->starIfCompleted;
}

}  // namespace

engine::GameObject* StarMark::tipObject() const {
    if (tipPanel) return tipPanel.get();
    return tip ? &tip->gameObject() : nullptr;
}

void StarMark::onEnable() {
    GameManager::OnInitPhase.add(this, &StarMark::OnInitPhase);
    GameManager::OnEndPhase.add(this, &StarMark::OnEndPhase);
    if (engine::GameObject* o = tipObject()) o->setActive(false);
}

void StarMark::onDisable() {
    GameManager::OnInitPhase.remove(this, &StarMark::OnInitPhase);
    GameManager::OnEndPhase.remove(this, &StarMark::OnEndPhase);
}

void StarMark::OnInitPhase(Phases) {
    // Kept for onUpdate, which would otherwise walk that chain every frame.
    starPhase_ = isStarPhase();
    if (star) star->gameObject().setActive(starPhase_);
}

void StarMark::OnEndPhase(Phases) {
    // Still the ending phase's controller and bar here.
    if (!isStarPhase() || barFill() >= kStarFill) return;
    if (engine::prefs::store().getInt(SaveKeys::kLearntStarBar, 0) == 1) return;
    // Stored before the tip starts, so a tip cut short is not shown again.
    engine::prefs::store().setInt(SaveKeys::kLearntStarBar, 1);
    startTask(ShowTip());
}

void StarMark::onUpdate() {
    if (!star || !starPhase_) return;
    const bool earned = barFill() >= kStarFill;
    star->color = earned ? kGold : kDim;
    const float s = earned ? 1.15f : 1.0f;
    star->transform().setLocalScale(engine::Vec3(s));
}

engine::Task StarMark::ShowTip() {
    engine::GameObject* o = tipObject();
    if (!tip || !o) co_return;
    tip->text = kTipText;
    o->setActive(true);
    float t = 0.0f;
    while (t < kTipSeconds) {
        // In quickly, out at the end; never left as a sliver: hidden outright when done.
        const float in = std::min(t / 0.15f, 1.0f);
        // The smaller ramp wins: at 0.075 s the scale is 0.5 on the way in, from 0.15 s to 2.15 s
        // it is 1, and at 2.275 s it is 0.5 again on the way out.
        const float out = std::min((kTipSeconds - t) / 0.25f, 1.0f);
        o->transform().setLocalScale(engine::Vec3(std::min(in, out)));
        t += engine::time().deltaTime;
        co_await engine::endOfFrame();
    }
    o->setActive(false);
}

}  // namespace thimble
