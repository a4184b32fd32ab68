/*
 * Turns how deep the jacket dips below the water line into wetness, cleanliness and phase
 * progress. Each update derives the wet height from the lowest point reached, publishes it while
 * the jacket is under water, and passes the best value so far to the running phase. A drying task,
 * restarted on every underwater frame, fades the wetness after the jacket leaves and then resets
 * the depth tracking for the next dip.
 */
#include "game/stations/washing/WashDepth.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "game/levelflow/PhaseController.h"

namespace thimble {

namespace {

constexpr float kFullyWashed = 0.9f;
// Wet height per unit of depth below the water line, after the first tenth of a unit.
constexpr float kDepthOffset = 0.1f;
constexpr float kDepthScale = 6.0f;
constexpr float kDryingPerSecond = 0.3f;
constexpr float kWetDecay = 0.15f;

}  // namespace

float WashDepth::jacketY() const {
    return jacket ? jacket->transform().position().y : newHeight;
}

float WashDepth::waterY() const {
    return waterLine ? waterLine->transform().position().y : 0.0f;
}

void WashDepth::onStart() {
    height = newHeight = jacketY();
    wetHeight = 0.0f;
    cleanHeight = 0.0f;
}

void WashDepth::onUpdate() {
    DoVisualStuff();
    FillPhase();
}

void WashDepth::DoVisualStuff() {
    newHeight = jacketY();
    if (drops) drops->setEmissionRate((1.0f - dryness) * kDropsPerSecond);
    const float e = waterY();

    float b = minHeight;
    // height holds the lowest point since the last reset: it follows the jacket down but stays put
    // as it rises, so lifting the jacket does not lower the wet mark.
    if (newHeight < height) {
        height = minHeight = newHeight;
        b = newHeight;
    } else if (newHeight > height) {
        minHeight = height;
        b = height;
    }
    // With water at 0 and a lowest point of -5.5, this is (5.5 - 0.1) / 6 = 0.9, the value that
    // fills the phase.
    wetHeight = (e - b - kDepthOffset) / kDepthScale;

    engine::ShaderGlobals& globals = engine::shaderGlobals();
    if (newHeight < e) {
        globals.setFloat("_Dryness", 0.0f);
        // Cleanliness keeps its maximum, so neither drying nor a shallower dip takes progress
        // back.
        cleanHeight = std::max(cleanHeight, wetHeight);
        globals.setFloat("_WetHeight", wetHeight);
        // Replacing the task keeps a single one alive and puts drying off until the jacket is out.
        if (co) stopTask(co);
        co = startTask(DoDry());
    }
    globals.setFloat("_Cleanliness", cleanHeight);
}

void WashDepth::FillPhase() {
    if (!phase.running()) return;
    if (PhaseController* pc = RunningController()) pc->FillTo(cleanHeight / kFullyWashed);
}

engine::Task WashDepth::DoDry() {
    dryness = 0.0f;
    while (newHeight < waterY()) co_await engine::seconds(1.0f);
    engine::ShaderGlobals& globals = engine::shaderGlobals();
    // At 0.3 a second, drying takes about 3.3 seconds.
    while (dryness < 1.0f) {
        // Kept within 0..1: the last step would overshoot and give the drops a negative rate.
        dryness = std::min(dryness + engine::time().deltaTime * kDryingPerSecond, 1.0f);
        wetHeight *= 1.0f - kWetDecay * dryness;
        globals.setFloat("_WetHeight", wetHeight);
        globals.setFloat("_Dryness", dryness);
        co_await engine::endOfFrame();
    }
    // Chosen so that a jacket at rest gives a wet height of zero: the 0.1 here cancels the offset
    // in DoVisualStuff.
    minHeight = waterY() - kDepthOffset;
    height = newHeight = jacketY();
    wetHeight = 0.0f;
    globals.setFloat("_WetHeight", 0.0f);
    co = {};
}

void WashDepth::onDisable() {
    dryness = 0.0f;
    wetHeight = 0.0f;
    // Shader globals outlive this component, so they are put back to dry here.
    engine::ShaderGlobals& globals = engine::shaderGlobals();
    globals.setFloat("_WetHeight", 0.0f);
    globals.setFloat("_Dryness", 1.0f);
}

}  // namespace thimble
