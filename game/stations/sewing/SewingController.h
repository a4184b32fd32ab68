#pragma once
// The sewing station while its press input is held: the torn cloth closes through its two blend
// shapes, the needle bobs along its up axis, the cloth's texture scrolls ("_Speed"), stitches are
// laid one by one along the seam as the phase progresses, and each downward needle stroke ticks.
// Its press input is its only gate; it never looks at the running phase.

#include "engine/core/core.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/MeshRenderer.h"
#include "game/levelflow/PressInput.h"

namespace thimble {

class SewingController : public engine::Component {
public:
    /// The sound of each downward stroke.
    static constexpr const char* kNeedleClip = "Audio/needle";
    /// The garment piece whose skinned mesh has the two blend shapes driven here (0 and 1).
    engine::Ref<engine::GameObject> cloth;
    /// Parent of the laid stitches.
    engine::Ref<engine::GameObject> stitches;
    /// Copied for each stitch; carries SewingStitch.
    engine::PrefabRef stitchTemplate;
    engine::Ref<engine::GameObject> needle;
    /// Where the next stitch goes; moved along the seam.
    engine::Ref<engine::GameObject> stitchInit;
    /// The seam's start (curve value 0) and end (curve value 1).
    engine::Ref<engine::GameObject> stitchInitLimit;
    engine::Ref<engine::GameObject> stitchLimit;
    /// The cloth's renderer, fetched before the first frame.
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;

    /// Weights of blend shapes 0 and 1, on the 0..100 scale.
    float blendOne = 0.0f;
    float blendTwo = 0.0f;
    /// Blend weights change by blendSpeed × 10 a second; the stitch spacing grows by blendSpeed × 0.45.
    float blendSpeed = 1.0f;
    /// Scroll speed handed to the shaders while sewing, negated.
    float textureSpeed = 0.0f;
    /// Radians a second of the needle's bob.
    float needleSpeed = 10.0f;
    /// "_Speed" this frame.
    float tSpeed = 0.0f;
    /// Seconds of held sewing.
    float time = 0.0f;
    bool blendOneFinished = false;
    /// Shape 1 has passed 100.5; nothing else reads it.
    bool blendTotalFinished = false;
    /// The needle, the spawn point and the spacing advance only while true; false for good once
    /// the seam is done.
    bool sewing = false;
    /// Stitch spacing accumulator.
    float count = 0.0f;
    /// The phase's progress (0..1) to the place along the seam (0..1).
    engine::AnimationCurve animationCurve;
    /// A stitch is laid when count passes this.
    float stitchesDistance = 1.0f;
    engine::Ref<PressInput> input;
    /// The needle's local height before this frame's move.
    float lastNeedlePos = 0.0f;

    /// True when the needle went down during the last sewing frame. Turning true plays the stroke's
    /// sound and its tick (the tick when the player's vibration switch is on).
    bool upDir() const { return upDirR; }
    void setUpDir(bool value);

    /// Lays one stitch at the spawn point: a copy of the template under `stitches`, scaled 0.13.
    void ManageStitches();

protected:
    void onStart() override;
    void onUpdate() override;

private:
    void blend(float step);
    bool upDirR = false;
};

}  // namespace thimble
