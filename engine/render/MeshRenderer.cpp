/*
 * Keeps a renderer's material slots and blend shape weights, and lists it in the render world
 * while enabled. The material setters and material() share the ownsFirstMaterial_ flag, which
 * tells whether the first slot holds a private copy.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"

namespace engine {

void Renderer::onEnable() {
    renderWorld().add(*this);
}

void Renderer::onDisable() {
    // The runtime or its render world may already be gone here, and then there is no list to
    // leave.
    if (Runtime::exists())
        if (RenderWorld* w = Runtime::current().service<RenderWorld>()) w->remove(*this);
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    // The new first material counts as shared, so the next material() call copies it instead of
    // editing it in place.
    ownsFirstMaterial_ = false;
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> m) {
    if (materials_.empty())
        materials_.push_back(std::move(m));
    else
        materials_.front() = std::move(m);
    ownsFirstMaterial_ = false;
}

Material& Renderer::material() {
    if (!ownsFirstMaterial_ || materials_.empty() || !materials_.front()) {
        auto own = materials_.empty() || !materials_.front()
                       ? std::make_shared<Material>()
                       : std::make_shared<Material>(*materials_.front());
        if (materials_.empty())
            materials_.push_back(std::move(own));
        else
            materials_.front() = std::move(own);
        ownsFirstMaterial_ = true;
    }
    return *materials_.front();
}

float MeshRenderer::blendShapeWeight(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= weights_.size()) return 0.0f;
    return weights_[static_cast<size_t>(index)];
}

void MeshRenderer::setBlendShapeWeight(int index, float weight) {
    if (index < 0 || index > 1023) return;  // a mesh never has that many shapes; ignore a bad index
    // Grows on demand: setting index 5 on an empty list makes six entries, the first five 0.
    if (static_cast<size_t>(index) >= weights_.size()) weights_.resize(static_cast<size_t>(index) + 1, 0.0f);
    weights_[static_cast<size_t>(index)] = weight;
}

bool MeshRenderer::blendShapesActive() const {
    for (const float w : weights_)
        if (w != 0.0f) return true;
    return false;
}

}  // namespace engine
