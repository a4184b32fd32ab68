/*
 * Mirrors the active stitches under a source garment onto this object as plain mesh copies.
 * Enabling it and each phase start both run Copy, which gathers the stitches, expresses each one
 * in the source's local space and writes that placement to a copy under one holder object. Copies
 * are pooled: they are created when the pool is too small, refilled in order and switched off when
 * surplus, never destroyed here.
 */
#include "game/stations/sewing/StitchesDouble.h"

#include "engine/math/math.h"
#include "engine/render/MeshRenderer.h"
#include "game/levelflow/GameManager.h"

namespace thimble {

using namespace engine;

namespace {

// Walks the tree depth first. An inactive object ends its branch, so the source itself must be
// active for anything to be found. The name must be exactly "Stitch", and a mesh renderer must be
// present because Copy reads the look from it.
void collectStitches(const GameObject& o, std::vector<const GameObject*>& out) {
    if (!o.activeInHierarchy()) return;
    if (o.name == "Stitch" && o.getComponent<MeshRenderer>()) out.push_back(&o);
    for (const Transform* child : o.transform().children()) collectStitches(child->gameObject(), out);
}

}  // namespace

void StitchesDouble::onEnable() {
    GameManager::OnInitPhase.add(this, &StitchesDouble::OnInitPhase);
    Copy();
}

void StitchesDouble::onDisable() {
    GameManager::OnInitPhase.remove(this, &StitchesDouble::OnInitPhase);
}

void StitchesDouble::OnInitPhase(Phases) {
    Copy();
}

int StitchesDouble::Copy() {
    std::vector<const GameObject*> stitches;
    if (source) collectStitches(*source, stitches);
    if (!holder_) {
        holder_ = gameObject().scene().createObject("SewnStitches", &gameObject());
        holder_->transform().setLocalPosition(Vec3(0.0f, 0.0f, lift));
    }
    // Undoes the source's own placement: with an unturned, unscaled source at x 5, a stitch at
    // world x 6 gets local x 1.
    const Mat4 toSource = source ? glm::inverse(source->transform().localToWorldMatrix()) : Mat4(1.0f);
    for (size_t i = 0; i < stitches.size(); ++i) {
        const GameObject& from = *stitches[i];
        const auto* look = from.getComponent<MeshRenderer>();
        if (i == copies_.size()) {
            GameObject* copy = gameObject().scene().createObject("SewnStitch", holder_);
            copy->addComponent<MeshRenderer>();
            copies_.push_back(copy);
        }
        GameObject* copy = copies_[i];
        auto* r = copy->getComponent<MeshRenderer>();
        r->setSharedMesh(look->sharedMesh());
        r->setSharedMaterials(look->sharedMaterials());
        // Where the stitch sits on the source's outline is where it sits on the double's.
        const Mat4 m = toSource * from.transform().localToWorldMatrix();
        // The first three columns are the stitch's axes stretched by its scale. Their lengths give
        // the scale, and dividing it out leaves the pure rotation that quat_cast needs; the fourth
        // column is the position.
        const Vec3 x{m[0]}, y{m[1]}, z{m[2]};
        const Vec3 scale{glm::length(x), glm::length(y), glm::length(z)};
        const glm::mat3 turn{x / scale.x, y / scale.y, z / scale.z};
        copy->transform().setLocalPosition(Vec3(m[3]));
        copy->transform().setLocalRotation(glm::quat_cast(turn));
        copy->transform().setLocalScale(scale);
        copy->setActive(true);
    }
    // After a drop from three stitches to two, copies 0 and 1 are reused and copy 2 is hidden,
    // ready for a later call.
    for (size_t i = stitches.size(); i < copies_.size(); ++i) copies_[i]->setActive(false);
    shown_ = static_cast<int>(stitches.size());
    return shown_;
}

StitchesDouble* addStitchesDouble(GameObject& double_, GameObject& garment, float lift) {
    auto* d = double_.addComponent<StitchesDouble>();
    d->source = &garment;
    d->lift = lift;
    return d;
}

}  // namespace thimble
