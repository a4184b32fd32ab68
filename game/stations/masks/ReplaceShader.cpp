/*
 * Draws the garment into the mask once when the phase begins, then hands the camera over to the
 * tool. The phase listener starts a task that makes the camera clear, waits for the end of the
 * frame, renders the garment layers, asks the checker for a baseline and turns clearing off again.
 * These steps share the camera's flags, layers and shader, so their order matters.
 */
#include "game/stations/masks/ReplaceShader.h"

#include "game/levelflow/PhaseController.h"
#include "game/stations/ironing/CheckIronCompleted.h"
#include "game/stations/stains/CheckStainCompleted.h"

namespace thimble {

void ReplaceShader::onEnable() {
    gate_.listen(&ReplaceShader::OnInitPhaseListener, &ReplaceShader::OnEndPhaseListener);
}

void ReplaceShader::onDisable() {
    gate_.stopListening();
}

void ReplaceShader::onStart() {
    cam = getComponent<engine::Camera>();
}

engine::Camera* ReplaceShader::camera() {
    // Listening starts in onEnable, so a phase can begin before onStart has fetched the camera.
    if (!cam) cam = getComponent<engine::Camera>();
    return cam.get();
}

void ReplaceShader::OnInitPhaseListener(Phases member) {
    if (gate_.isMine(member)) startTask(ReplaceAndBackToNormal());
}

void ReplaceShader::OnEndPhaseListener(Phases member) {
    if (!gate_.isMine(member)) return;
    if (PhaseController* pc = RunningController()) pc->StopFill();
}

engine::Task ReplaceShader::ReplaceAndBackToNormal() {
    engine::log().info("entra na corrutina");
    if (engine::Camera* c = camera()) c->setClearFlags(engine::ClearFlags::SolidColor);
    co_await engine::endOfFrame();
    ReplaceShaders();
    // Must come after the drawing: it selects the tool's layers and ends clearing, so run first it
    // would keep the garment out of the mask.
    BackToNormal();
}

void ReplaceShader::ReplaceShaders() {
    engine::Camera* c = camera();
    if (!c) {
        engine::log().error("stations: ReplaceShader on \"" + gameObject().name +
                            "\" has no Camera on its object; nothing is drawn into the mask");
        return;
    }
    if (isStains) {
        if (stainManager)
            stainManager->SwapStainsMaterial();
        else
            engine::log().error("stations: ReplaceShader on \"" + gameObject().name +
                                "\" is for stains but has no stainManager; the stains keep their materials");
    }
    if (!replacementShader.empty()) c->setReplacementShader(replacementShader, "");
    c->setCullingMask(jacketMask);
    c->setBackgroundColor(engine::Color::white());
    // An extra drawing, as the frame's own is over by now; the clear flags are still SolidColor,
    // so white goes down under the garment.
    c->Render();

    CoverageChecker* checker = isStains ? static_cast<CoverageChecker*>(CheckStainCompleted::instance())
                                        : static_cast<CoverageChecker*>(CheckIronCompleted::instance());
    if (checker)
        checker->SetOffset();
    else
        engine::log().error(std::string("stations: ReplaceShader on \"") + gameObject().name +
                            "\" finds no " + (isStains ? "CheckStainCompleted" : "CheckIronCompleted") +
                            "; the progress has no baseline from the garment");
}

void ReplaceShader::BackToNormal() {
    if (stainManager) stainManager->startTask(stainManager->WaitToHide());
    engine::Camera* c = camera();
    if (!c) return;
    c->setClearFlags(engine::ClearFlags::Nothing);
    c->resetReplacementShader();
    c->setCullingMask(ironMask);
}

}  // namespace thimble
