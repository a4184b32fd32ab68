#pragma once
// Things the cameras draw: a Renderer holds materials (one a material slot) and a property block;
// a MeshRenderer draws a Mesh with them, mixing in the mesh's blend shapes by its own weights.
// SkinnedMeshRenderer is the same thing under the name the game's customers and garments use.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class Renderer : public Component {
public:
    /// Shared materials, one a sub-mesh; editing one changes every renderer that shares it.
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    /// The first material slot, or nullptr.
    std::shared_ptr<Material> sharedMaterial() const {
        return materials_.empty() ? nullptr : materials_.front();
    }
    /// Puts `m` into the first slot (adding it when there is none).
    void setSharedMaterial(std::shared_ptr<Material> m);
    /// This renderer's own copy of the first material: made on first use (from the shared one, or a
    /// default "lit" material), so changes to it touch no other renderer.
    Material& material();

    /// Copies the renderer's overrides into `out` (empty when it has none).
    void getPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    /// Replaces the overrides; an empty block removes them.
    void setPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }

    /// Among renderers of the same queue, a higher order draws later (on top when blended).
    int sortingOrder = 0;

protected:
    /// Enter and leave the render world's list the software rasteriser draws from; a subclass that
    /// overrides them calls these.
    void onEnable() override;
    void onDisable() override;

private:
    std::vector<std::shared_ptr<Material>> materials_;
    MaterialPropertyBlock block_;
    bool ownsFirstMaterial_ = false;
};

class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void setSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    /// Weight of blend shape `index` on the 0..100 scale (values outside are kept, as authored
    /// animations overshoot slightly); 0 for shapes never set.
    float blendShapeWeight(int index) const;
    void setBlendShapeWeight(int index, float weight);
    const std::vector<float>& blendShapeWeights() const { return weights_; }
    /// True when some weight is non-zero, so the mesh has to be blended before drawing.
    bool blendShapesActive() const;

private:
    std::shared_ptr<Mesh> mesh_;
    std::vector<float> weights_;
};

class SkinnedMeshRenderer : public MeshRenderer {};

}  // namespace engine
