/*
 * Prepares the stain mask through the projection camera and controls when that camera clears.
 * Enabling collects the stains, shows them and renders them over white. SwapStainsMaterial and
 * HideStains are left to callers; the hiding finishes in a task at the end of the frame. From then
 * on the camera no longer clears, until renderOverWhite turns clearing back on.
 */
#include "game/stations/stains/StainManager.h"

#include "engine/render/SpriteRenderer.h"
#include "game/levelflow/GameManager.h"

namespace thimble {

namespace {

engine::SpriteRenderer* spriteOf(const engine::Ref<engine::GameObject>& stain) {
    return stain ? stain->getComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

void StainManager::onEnable() {
    // Enabling can happen more than once; without this the same children would be listed again.
    stains.clear();
    if (stainsParent)
        for (engine::Transform* child : stainsParent->transform().children())
            stains.emplace_back(&child->gameObject());
    else
        engine::log().error("stations: StainManager on \"" + gameObject().name +
                            "\" has no stainsParent; no stains");
    SetUp();
    GameManager::OnEndPhase.add(this, &StainManager::ClearTexture);
}

void StainManager::onDisable() {
    GameManager::OnEndPhase.remove(this, &StainManager::ClearTexture);
}

void StainManager::renderOverWhite() {
    if (!projCam) {
        engine::log().error("stations: StainManager on \"" + gameObject().name +
                            "\" has no projCam to render");
        return;
    }
    projCam->setClearFlags(engine::ClearFlags::SolidColor);
    projCam->setBackgroundColor(engine::Color::white());
    projCam->Render();
}

void StainManager::SetUp() {
    for (const auto& stain : stains)
        if (engine::SpriteRenderer* sprite = spriteOf(stain)) sprite->setEnabled(true);
    // Comes after the sprites are enabled, so that this one render can include them.
    renderOverWhite();
}

void StainManager::SwapStainsMaterial() {
    for (const auto& stain : stains)
        if (engine::SpriteRenderer* sprite = spriteOf(stain)) sprite->setSharedMaterial(mat);
}

void StainManager::HideStains() {
    startTask(WaitToHide());
}

engine::Task StainManager::WaitToHide() {
    // Waiting lets the current frame still draw the stains before their renderers go off.
    co_await engine::endOfFrame();
    for (const auto& stain : stains)
        if (engine::SpriteRenderer* sprite = spriteOf(stain)) sprite->setEnabled(false);
    // Without clearing, later renders add to what the target already holds instead of wiping it.
    if (projCam) projCam->setClearFlags(engine::ClearFlags::Nothing);
}

void StainManager::ClearTexture(Phases phase) {
    if (phase != Phases::StainRemoval) return;
    const GameManager* gm = GameManager::instance();
    // Still the ending phase's controller: OnEndPhase comes before the manager moves on.
    const PhaseController* pc = gm ? gm->currentPhaseController() : nullptr;
    // The comparison is strict: progress of exactly 0.9 leaves the mask as it is.
    if (pc && pc->amountComplete() > kWhitenAbove) renderOverWhite();
}

}  // namespace thimble
