/*
 * Draws the stain sprites through a projection camera whose clear mode is state shared by the
 * methods. Enabling collects the stains, turns their sprites on and renders once over white.
 * HideStains later turns the sprites off and stops the clearing, so further renders build on what
 * the target holds. ClearTexture can then wipe the target by rendering over white, which leaves it
 * blank of stains only if their sprites are hidden by that time.
 */
#include "game/stations/repair/Stain_Manager.h"

#include "engine/render/SpriteRenderer.h"
#include "game/levelflow/GameManager.h"

namespace thimble {

namespace {

engine::SpriteRenderer* spriteOf(const engine::Ref<engine::GameObject>& stain) {
    return stain ? stain->getComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

void Stain_Manager::onEnable() {
    // Emptied first, so that enabling again does not list the same children twice.
    stains.clear();
    if (stainsParent)
        for (engine::Transform* child : stainsParent->transform().children())
            stains.emplace_back(&child->gameObject());
    else
        engine::log().error("stations: Stain_Manager on \"" + gameObject().name +
                            "\" has no stainsParent; no stains");
    SetUp();
    GameManager::OnEndPhase.add(this, &Stain_Manager::ClearTexture);
}

void Stain_Manager::onDisable() {
    GameManager::OnEndPhase.remove(this, &Stain_Manager::ClearTexture);
}

void Stain_Manager::renderOverWhite() {
    if (!projCam) {
        engine::log().error("stations: Stain_Manager on \"" + gameObject().name +
                            "\" has no projCam to render");
        return;
    }
    projCam->setClearFlags(engine::ClearFlags::SolidColor);
    projCam->setBackgroundColor(engine::Color::white());
    projCam->Render();
}

void Stain_Manager::SetUp() {
    for (const auto& stain : stains)
        if (engine::SpriteRenderer* sprite = spriteOf(stain)) sprite->setEnabled(true);
    renderOverWhite();
}

void Stain_Manager::SwapStainsMaterial() {
    for (const auto& stain : stains)
        if (engine::SpriteRenderer* sprite = spriteOf(stain)) sprite->setSharedMaterial(mat);
}

void Stain_Manager::HideStains() {
    startTask(WaitToHide());
}

engine::Task Stain_Manager::WaitToHide() {
    // The wait keeps the sprites enabled for renders made earlier in this frame.
    co_await engine::endOfFrame();
    for (const auto& stain : stains)
        if (engine::SpriteRenderer* sprite = spriteOf(stain)) sprite->setEnabled(false);
    // Without clearing, each later render draws over the earlier result, until renderOverWhite
    // brings the solid clear back.
    if (projCam) projCam->setClearFlags(engine::ClearFlags::Nothing);
}

void Stain_Manager::ClearTexture(Phases phase) {
    if (phase != Phases::StainRemoval) return;
    const GameManager* gm = GameManager::instance();
    // Still the ending phase's controller: OnEndPhase comes before the manager moves on.
    const PhaseController* pc = gm ? gm->currentPhaseController() : nullptr;
    // The comparison is strict: progress of exactly 0.9 leaves the mask as it is.
    if (pc && pc->amountComplete() > kWhitenAbove) renderOverWhite();
}

}  // namespace thimble
