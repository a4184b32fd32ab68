/*
 * Runs the sewing while the input is pressed. Each pressed frame first advances the cloth's two
 * blend shapes, then, as long as sewing is true, bobs the needle, moves the stitch point by the
 * phase's completed amount and counts towards the next stitch. When the curve reaches 1 those last
 * three stop, but blending goes on with the press. The texture speed goes to the shaders at the
 * end of every update, and is zero without a press.
 */
#include "game/stations/sewing/SewingController.h"

#include <cmath>

#include "engine/platform/platform.h"
#include "engine/render/Material.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/SetupInfo.h"
#include "game/levelflow/GameManager.h"

namespace thimble {

void SewingController::onStart() {
    if (cloth) skinnedMeshRenderer = cloth->getComponent<engine::SkinnedMeshRenderer>();
    if (!skinnedMeshRenderer)
        engine::log().error("stations: the sewing station \"" + gameObject().name +
                            "\" has no cloth with a skinned mesh renderer; the tear will not close");
    tSpeed = 0.0f;
    engine::shaderGlobals().setFloat("_Speed", 0.0f);
    time = 0.0f;
    sewing = true;
    if (needle) lastNeedlePos = needle->transform().localPosition().y;
}

void SewingController::setUpDir(bool value) {
    const bool was = upDirR;
    upDirR = value;
    // Only the change from false to true gets the sound and the vibration, so a needle sinking
    // over several frames is heard once.
    if (was || !value) return;
    engine::platform::audio().playOneShot(kNeedleClip);
    const SetupInfo* setup = ResourcesManager::setup();
    if (setup && setup->vibration()) engine::platform::haptics().transient(0.02f, 0.02f);
}

void SewingController::blend(float step) {
    engine::SkinnedMeshRenderer* renderer = skinnedMeshRenderer.get();
    // Lets both stages run in the frame the first one ends: with a step of 2 and blendOne at 99,
    // weight 99 is set, blendOne is held at 100, and the crossover at once makes the weights 98
    // and 2.
    bool second = blendOneFinished;
    if (!blendOneFinished) {
        // The weight set is the one before this frame's rise.
        if (renderer) renderer->setBlendShapeWeight(0, blendOne);
        blendOne += step;
        if (blendOne >= 100.0f) {
            blendOne = 100.0f;
            blendOneFinished = true;
            second = true;
        }
    }
    if (!second) return;
    // Tested before the step, so blendTwo finishes above 100.5: a step of 2 takes it from 100 to
    // 102, and the next call sets blendTotalFinished.
    if (blendTwo <= 100.5f) {
        blendOne -= step;
        blendTwo += step;
        if (renderer) {
            renderer->setBlendShapeWeight(0, blendOne);
            renderer->setBlendShapeWeight(1, blendTwo);
        }
    } else {
        blendTotalFinished = true;
    }
}

void SewingController::onUpdate() {
    if (!input || !input->press) {
        tSpeed = 0.0f;
    } else {
        const float dt = engine::time().deltaTime;
        // A blendSpeed of 5 gives 50 weight units a second, so the first shape takes two seconds
        // of pressing to fill.
        blend(blendSpeed * 10.0f * dt);
        if (sewing) {
            // Read before the needle moves, so that the comparison further down sees this frame's
            // own travel.
            if (needle) lastNeedlePos = needle->transform().localPosition().y;
            time += dt;
            // The travel below divides by needleSpeed, so zero has to be kept out.
            if (needle && needleSpeed != 0.0f) {
                // The bob's depth is that of a step of 0.03 * sin(speed * time) each 60th of a
                // second, taken as the exact integral over this frame, so the needle swings as deep
                // at any frame rate and is where the clock says at any frame.
                constexpr float kStepRate = 0.03f * 60.0f;
                engine::Transform& n = needle->transform();
                // Over half a swing the cosine goes from 1 to -1, so a needleSpeed of 6 gives a
                // depth of 1.8 * 2 / 6 = 0.6.
                const float travel = kStepRate *
                                     (std::cos((time - dt) * needleSpeed) - std::cos(time * needleSpeed)) /
                                     needleSpeed;
                n.translate(-n.up() * travel);
            }
            count += blendSpeed * 0.45f * dt;
            tSpeed = -textureSpeed;
            const GameManager* gm = GameManager::instance();
            const PhaseController* pc = gm ? gm->currentPhaseController() : nullptr;
            if (pc && stitchInit && stitchInitLimit && stitchLimit) {
                const float k = animationCurve.evaluate(pc->amountComplete());
                const engine::Vec3 from = stitchInitLimit->transform().position();
                const engine::Vec3 to = stitchLimit->transform().position();
                stitchInit->transform().setPosition(from + (to - from) * k);
                // Ends the needle and stitch work for good, as only onStart sets sewing again.
                if (k >= 1.0f) sewing = false;
            }
            if (needle) setUpDir(lastNeedlePos > needle->transform().localPosition().y);
        }
        // With blendSpeed 2 the count grows by 0.9 a second, so a stitchesDistance of 0.9 leaves a
        // stitch roughly every second. At most one is placed a frame, and the excess is dropped.
        if (count > stitchesDistance) {
            ManageStitches();
            count = 0.0f;
        }
    }
    engine::shaderGlobals().setFloat("_Speed", tSpeed);
}

void SewingController::ManageStitches() {
    if (!stitchInit) return;
    // The copy stays where the stitch point is now, so the row of copies traces the point's path.
    engine::GameObject* copy = stitchTemplate.instantiate(stitchInit->transform().position(),
                                                          engine::quat::identity, stitches.get());
    if (copy) copy->transform().setLocalScale(engine::Vec3(0.13f));
}

}  // namespace thimble
