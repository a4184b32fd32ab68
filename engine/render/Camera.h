#pragma once
// A camera: how the scene is seen from its object, and the conversions between world, viewport
// (0..1) and screen points (pixels, origin bottom-left, y up). Left-handed: it looks along its
// object's +z, with +y up. The screen is the Input service's (720 × 1280 without one), or the
// target texture when the camera has one.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Service.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"
#include "engine/math/Types.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class ParticleSystem;
class Projector;
class Rasterizer;
class Renderer;

namespace ui {
class Canvas;
class Selectable;
}  // namespace ui

enum class ClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
public:
    // ---- how it sees ---------------------------------------------------------------------------
    /// Vertical field of view in degrees (perspective).
    float fieldOfView() const { return fieldOfView_; }
    void setFieldOfView(float degrees) { fieldOfView_ = degrees; }
    bool orthographic() const { return orthographic_; }
    void setOrthographic(bool on) { orthographic_ = on; }
    /// How far up the picture is moved on the screen, in shares of the screen's height, with the
    /// camera standing and looking where it is: an off-centre lens. At 0.1 what the camera looks
    /// at shows a tenth of the height above the middle. The pointer's rays follow it.
    float lensShift() const { return lensShift_; }
    void setLensShift(float share) { lensShift_ = share; }
    /// Half the view's height in world units (orthographic).
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
    /// Distances along the view direction, world units.
    float nearClipPlane() const { return near_; }
    void setNearClipPlane(float d) { near_ = d; }
    float farClipPlane() const { return far_; }
    void setFarClipPlane(float d) { far_ = d; }

    // ---- how it draws --------------------------------------------------------------------------
    /// Cameras draw in increasing depth; a higher one draws over a lower one.
    float depth() const { return depth_; }
    void setDepth(float d) { depth_ = d; }
    ClearFlags clearFlags() const { return clearFlags_; }
    void setClearFlags(ClearFlags f) { clearFlags_ = f; }
    const Color& backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const Color& c) { backgroundColor_ = c; }
    /// Layers drawn: bit n = layer n; -1 = everything, 0 = nothing.
    int cullingMask() const { return cullingMask_; }
    void setCullingMask(int mask) { cullingMask_ = mask; }
    /// Where it draws instead of the screen, through the software rasteriser; not owned, and
    /// nullptr once its owner has destroyed it.
    RenderTexture* targetTexture() const { return targetTexture_.get(); }
    void setTargetTexture(RenderTexture* t) {
        targetTexture_ = t;
        targetsTexture_ = t != nullptr;
    }
    /// True while a target texture is set, even one destroyed since: such a camera draws into its
    /// texture or nowhere, never onto the screen.
    bool targetsTexture() const { return targetsTexture_; }

    /// Every item it draws takes this shader's shading, with the item's own values; empty for none.
    /// The tag picks nothing: every item is replaced (the game passes an empty one).
    void setReplacementShader(std::string shader, std::string replacementTag) {
        replacementShader_ = std::move(shader);
        replacementTag_ = std::move(replacementTag);
    }
    void resetReplacementShader() {
        replacementShader_.clear();
        replacementTag_.clear();
    }
    const std::string& replacementShader() const { return replacementShader_; }

    // ---- screen and matrices -------------------------------------------------------------------
    /// The pixel size of what it draws into.
    int pixelWidth() const;
    int pixelHeight() const;
    /// Width over height of that.
    float aspect() const;

    /// The projection in use: the override if one is set, else the one its settings give.
    /// Left-handed view space in, OpenGL-style clip space out (z from -1 near to 1 far).
    Mat4 projectionMatrix() const;
    /// Uses `m` until resetProjectionMatrix(); field of view and sizes no longer change it.
    void setProjectionMatrix(const Mat4& m) { projectionOverride_ = m; }
    void resetProjectionMatrix() { projectionOverride_.reset(); }
    bool hasProjectionOverride() const { return projectionOverride_.has_value(); }
    /// World to where it draws: x / w and y / w are texture coordinates (0..1) of its target, so a
    /// shader can look up, for a point of the world, what this camera painted there.
    Mat4 worldToTextureMatrix() const;
    /// World to view space (left-handed, +z forward); the object's scale does not count.
    Mat4 worldToCameraMatrix() const;
    Mat4 cameraToWorldMatrix() const;

    /// (x, y) in pixels, z = distance in front of the camera along its forward axis.
    Vec3 worldToScreenPoint(const Vec3& world) const;
    /// (x, y) in pixels and z = distance along the forward axis, to the world point there.
    Vec3 screenToWorldPoint(const Vec3& screen) const;
    /// (x, y) in 0..1 across the view, z = distance along the forward axis.
    Vec3 worldToViewportPoint(const Vec3& world) const;
    Vec3 viewportToWorldPoint(const Vec3& viewport) const;
    /// From the near plane through the screen point, unit direction.
    Ray screenPointToRay(const Vec2& screen) const;
    Ray viewportPointToRay(const Vec2& viewport) const;

    // ---- rendering -----------------------------------------------------------------------------
    /// Renders once now into its target texture, outside the frame's own rendering (a camera
    /// without one is drawn by the window, every frame).
    void Render();
    /// Calls of Render() so far.
    int renderCount() const { return renderCount_; }
    /// Frames the frame's own rendering drew it into its target texture.
    int targetFrames() const { return targetFrames_; }

    // ---- all cameras ---------------------------------------------------------------------------
    /// The first enabled camera whose object has the tag "MainCamera", or nullptr.
    static Camera* main();
    /// Enabled cameras, lowest depth first (enable order among equals).
    static std::vector<Camera*> allCameras();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    friend class RenderWorld;
    /// Clip space of a viewport point (x, y in 0..1) at NDC depth ndcZ, back to view space.
    Vec3 viewportToView(const Vec2& viewport, float ndcZ) const;
    void drawFrame();

    float fieldOfView_ = 60.0f;
    float lensShift_ = 0.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float depth_ = 0.0f;
    ClearFlags clearFlags_ = ClearFlags::Skybox;
    Color backgroundColor_{0.19f, 0.30f, 0.47f, 0.0f};
    int cullingMask_ = -1;
    Ref<RenderTexture> targetTexture_;
    bool targetsTexture_ = false;
    std::string replacementShader_;
    std::string replacementTag_;
    std::optional<Mat4> projectionOverride_;
    int renderCount_ = 0;
    int targetFrames_ = 0;
};

/// The enabled cameras, renderers, projectors, particle systems and interface canvases, kept as
/// they switch on and off so that no one who draws has to search the scenes each frame, and the
/// frame's rendering of the cameras that draw into render textures; added to the runtime on first
/// use.
class RenderWorld : public Service {
public:
    RenderWorld();
    ~RenderWorld() override;

    /// Enabled cameras in enable order.
    const std::vector<Camera*>& cameras() const { return cameras_; }
    Camera* mainCamera();
    /// Enabled renderers in enable order.
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    /// Enabled projectors in enable order.
    const std::vector<Projector*>& projectors() const { return projectors_; }
    /// Enabled particle systems in enable order.
    const std::vector<ParticleSystem*>& particleSystems() const { return particleSystems_; }
    /// Enabled canvases in enable order (nested ones too: those draw nothing of their own).
    const std::vector<ui::Canvas*>& canvases() const { return canvases_; }
    /// Selectables not yet destroyed, switched on or off, in creation order: their state tints
    /// the graphic they target.
    const std::vector<Ref<ui::Selectable>>& selectables();

    /// Draws every enabled camera that has a target texture, lowest depth first.
    void render() override;

    /// See RenderTexture::active().
    RenderTexture* activeTexture() const { return active_.get(); }
    void setActiveTexture(RenderTexture* t) { active_ = t; }

private:
    friend class Camera;
    friend class Renderer;
    friend class Projector;
    friend class ParticleSystem;
    friend class ui::Canvas;
    friend class ui::Selectable;
    void add(Camera& c);
    void remove(Camera& c);
    void add(Renderer& r);
    void remove(Renderer& r);
    void add(Projector& p);
    void remove(Projector& p);
    void add(ParticleSystem& p);
    void remove(ParticleSystem& p);
    void add(ui::Canvas& c);
    void remove(ui::Canvas& c);
    void add(ui::Selectable& s);
    void draw(Camera& c);

    std::vector<Camera*> cameras_;
    std::vector<Renderer*> renderers_;
    std::vector<Projector*> projectors_;
    std::vector<ParticleSystem*> particleSystems_;
    std::vector<ui::Canvas*> canvases_;
    std::vector<Ref<ui::Selectable>> selectables_;
    size_t selectablesPruneAt_ = 64;
    Ref<Camera> main_;
    Ref<RenderTexture> active_;
    std::unique_ptr<Rasterizer> rasterizer_;
};

/// The runtime's render world, added to it on first use.
RenderWorld& renderWorld();

}  // namespace engine
