#pragma once
// Draws one frame of the running scene with OpenGL ES 3: the screen cameras' scene, then the
// interface on top. The runner calls it after Runtime::step (so the frame shows the state at the
// end of the frame, render textures included) and before presenting. Any windowing layer
// that gives it a current GL ES 3 context and a glyph source can use it.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/backend/gles/GlScene.h"
#include "engine/backend/gles/GlShaders.h"
#include "engine/backend/gles/GlText.h"
#include "engine/backend/gles/GlTextures.h"
#include "engine/backend/gles/GlUi.h"
#include "engine/backend/gles/Glyphs.h"
#include "engine/backend/gles/SceneTarget.h"
#include "engine/input/ScreenColumn.h"
#include "engine/math/Color.h"

namespace engine::gles {

class GlRenderer {
public:
    using Warn = std::function<void(const std::string&)>;

    /// Needs a current GL context, and draws text with `fonts`; the pictures come from the
    /// runtime's texture library. Loads the built-in shaders from `shaderDir`, taking linked
    /// programs from `programCacheDir` when they are kept there and keeping them there otherwise
    /// (empty: no cache); nullptr with `error` naming the shader file and the compiler's complaint
    /// when one cannot be built.
    static std::unique_ptr<GlRenderer> create(const std::string& shaderDir,
                                              const std::filesystem::path& programCacheDir,
                                              std::shared_ptr<GlyphSource> fonts, Warn warn,
                                              std::string& error);
    ~GlRenderer();

    /// Moves the renderer's own animation (particles) on by `dt` seconds of game time.
    void simulate(float dt);
    /// Draws the frame into the default framebuffer of `width` × `height` pixels.
    void draw(int width, int height);
    /// Draws the frame into `column` of a default framebuffer of `width` × `height` pixels, the rest
    /// of it in `barColour` (the game on a window wider than it is laid out for).
    void draw(int width, int height, const input::ScreenColumn& column, const Color& barColour);

    /// How the 3D scene's edges are smoothed (`samples` a pixel when multisampled); the
    /// interface is drawn without.
    void setEdgeSmoothing(EdgeSmoothing how, int samples = 4) { sceneTarget_.setSmoothing(how, samples); }
    /// How the last frame's scene was smoothed (Off also when the GL could not give the way asked
    /// for), and with how many samples a pixel (0 unless multisampled).
    EdgeSmoothing edgeSmoothing() const { return sceneTarget_.smoothing(); }
    int sceneSamples() const { return sceneTarget_.samples(); }

    TextureCache& textures() { return textures_; }
    ShaderLibrary& shaders() { return shaders_; }
    const ProgramCache& programCache() const { return *programCache_; }
    /// Draw calls of the last frame.
    int drawCalls() const { return scene_->drawCalls() + ui_->drawCalls(); }
    const ParticleSim& particles() const { return scene_->particles(); }
    const SceneDrawer& scene() const { return *scene_; }

private:
    GlRenderer(const std::string& shaderDir, std::shared_ptr<GlyphSource> fonts, Warn warn);

    Warn warn_;
    std::unique_ptr<ProgramCache> programCache_;
    ShaderLibrary shaders_;
    TextureCache textures_;
    std::shared_ptr<GlyphSource> fonts_;
    GlyphAtlases atlases_;
    std::unique_ptr<SceneDrawer> scene_;
    std::unique_ptr<UiDrawer> ui_;
    SceneTarget sceneTarget_;
    int64_t framesDrawn_ = 0;
    // A frame's share of the warm-up draws (one that makes the driver build code takes what it takes).
    static constexpr double kWarmUpMsPerFrame = 3.0;
};

}  // namespace engine::gles
