/*
 * Dresses a garment piece's material for the garment chosen in the game manager, then keeps its
 * paint masks aligned. onStart publishes the garment's colours as shader globals and fills this
 * renderer's material with shape values, fabric values, optional textures and masks. From then on
 * onLateUpdate only refreshes the two matrices that carry a point of this piece into its stain and
 * iron masks. The garment must already be chosen when onStart runs, since the look is not set up
 * again later.
 */
#include "game/stations/common/GarmentLook.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/GameObject.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshRenderer.h"
#include "game/levelflow/ClothingArticle.h"
#include "game/levelflow/GameManager.h"

namespace thimble {

namespace {

bool hasPhase(const ClothingArticle& garment, const char* phase) {
    const auto& phases = garment.possiblePhases;
    return std::find(phases.begin(), phases.end(), phase) != phases.end();
}

// These are shader globals, not values of one material, so every shader reading them sees the
// colours of the garment published last.
void publishColours(const ClothingArticle& garment) {
    engine::ShaderGlobals& globals = engine::shaderGlobals();
    globals.setColor("_MainColor", garment.MainColor);
    globals.setColor("_DustColor", garment.DustColor);
    globals.setColor("_StainsColor", garment.StainsColor);
    globals.setColor("_WetColor", garment.WetColor);
    globals.setColor("_DarkColor", garment.DarkColor);
    globals.setColor("_StitchesColor", garment.ThreadColor);
}

/// The garment's fabric: the first of its materials, whose values (the weave) the garment takes.
const engine::Material* fabricOf(const ClothingArticle& garment, const engine::Component& owner) {
    if (garment.materials.empty()) return nullptr;
    try {
        // A load that throws is logged and ends as a null fabric, so the garment still gets the
        // rest of its look, only without the weave.
        const auto* asset = engine::assets::database().load<engine::MaterialAsset>(garment.materials.front());
        return asset ? asset->material().get() : nullptr;
    } catch (const engine::assets::AssetError& e) {
        engine::log().error("content: the garment on \"" + owner.gameObject().name +
                            "\" is shown without its fabric: " + e.what());
        return nullptr;
    }
}

}  // namespace

void GarmentLook::onStart() {
    GameManager* gm = GameManager::instance();
    const ClothingArticle* garment = gm ? gm->currentClothingArticle : nullptr;
    auto* renderer = getComponent<engine::MeshRenderer>();
    if (!garment || !renderer) return;
    publishColours(*garment);
    engine::Material& m = renderer->material();
    m.setShader("garment");
    m.setColor(engine::Color::white());  // its colours are the clothes display's, "_MainColor" and the rest
    m.setFloat("_Bottom", heightRange.x);
    m.setFloat("_Top", heightRange.y);
    m.setVector("_OutlineBounds", outlineBounds);
    m.setFloat("_Dusty", hasPhase(*garment, "Cleaning") ? 1.0f : 0.0f);
    // Fabric values are copied over those set above, so a fabric float of the same name wins; the
    // detail, crease and mask values set below win over the fabric in turn.
    if (const engine::Material* fabric = fabricOf(*garment, *this)) {
        for (const auto& [name, value] : fabric->floats()) m.setFloat(name, value);
        for (const auto& [name, value] : fabric->textures()) m.setTexture(name, value);
    }
    if (!detailTexture.empty()) {
        m.setTexture("_DetailTex", detailTexture);
        m.setFloat("_DetailOn", 1.0f);
    }
    if (!creaseTexture.empty()) m.setTexture("_CreaseTex", creaseTexture);
    m.setFloat("_Creased", creasedUntilIroned && hasPhase(*garment, "Ironing") ? 1.0f : 0.0f);
    // The mask is switched on only once its camera has a texture to sample; otherwise the
    // material's own values stay.
    if (stainMask && stainMask->targetTexture()) {
        m.setTexture("_StainMask", stainMask->targetTexture());
        m.setFloat("_StainMaskOn", 1.0f);
    }
    if (ironMask && ironMask->targetTexture()) {
        m.setTexture("_IronMask", ironMask->targetTexture());
        m.setFloat("_IronMaskOn", 1.0f);
    }
    // Sets the mask matrices along with the textures, rather than leaving them to the next late
    // update.
    onLateUpdate();
}

void GarmentLook::followMask(const engine::Ref<engine::Camera>& mask,
                             const engine::Ref<engine::GameObject>& paintedFor, const char* matrixName) {
    if (!mask) return;
    auto* renderer = getComponent<engine::MeshRenderer>();
    if (!renderer) return;
    // A point of this garment, taken to the same spot of the garment the mask was painted for.
    engine::Mat4 toMask = mask->worldToTextureMatrix();
    // Read from right to left: world to this garment's local space, out to the world through the
    // painted garment, then into the mask. With this garment at x = 5 and the painted one at x =
    // 0, both unturned and unscaled, a point at x = 6 is looked up at x = 1.
    if (paintedFor && paintedFor.get() != &gameObject())
        toMask = toMask * paintedFor->transform().localToWorldMatrix() * transform().worldToLocalMatrix();
    engine::Material& m = renderer->material();
    // Written only when missing or changed, so a garment and mask at rest leave the material
    // untouched.
    if (const engine::Mat4* now = m.findMatrix(matrixName); !now || *now != toMask)
        m.setMatrix(matrixName, toMask);
}

void GarmentLook::onLateUpdate() {
    followMask(stainMask, stainMaskGarment, "_StainMaskMatrix");
    followMask(ironMask, ironMaskGarment, "_IronMaskMatrix");
}

}  // namespace thimble
