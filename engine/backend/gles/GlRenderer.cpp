#include "engine/backend/gles/GlRenderer.h"

namespace engine::gles {

GlRenderer::GlRenderer(const std::string& shaderDir, std::shared_ptr<GlyphSource> fonts, Warn warn)
    : warn_(std::move(warn)),
      shaders_(shaderDir),
      fonts_(std::move(fonts)),
      atlases_(*fonts_),
      sceneTarget_(shaders_, warn_) {
    shaders_.setWarn(warn_);
}

GlRenderer::~GlRenderer() = default;

std::unique_ptr<GlRenderer> GlRenderer::create(const std::string& shaderDir,
                                               const std::filesystem::path& programCacheDir,
                                               std::shared_ptr<GlyphSource> fonts, Warn warn,
                                               std::string& error) {
    std::unique_ptr<GlRenderer> r(new GlRenderer(shaderDir, std::move(fonts), std::move(warn)));
    r->programCache_ = std::make_unique<ProgramCache>(programCacheDir);
    r->shaders_.setCache(r->programCache_.get());
    // The built-in looks must all build: a broken one is a broken install, reported now, not mid-game.
    for (const char* stem : {"lit", "unlit", "sprite", "particle", "sky", "ui"})
        if (!r->shaders_.load(stem, error)) return nullptr;
    r->shaders_.loadAll();  // the others too, rather than at their first draw in the middle of play
    r->scene_ = std::make_unique<SceneDrawer>(r->shaders_, r->textures_);
    r->ui_ = std::make_unique<UiDrawer>(r->shaders_, r->textures_, *r->fonts_, r->atlases_);
    if (const std::string e = glErrorText(); !e.empty()) {
        error = "renderer: setting up failed with " + e;
        return nullptr;
    }
    return r;
}

void GlRenderer::simulate(float dt) {
    scene_->simulate(dt);
}

void GlRenderer::draw(int width, int height) {
    draw(width, height, {0, 0, width, height}, Color{0.16f, 0.15f, 0.18f, 1.0f});
}

void GlRenderer::draw(int width, int height, const input::ScreenColumn& column, const Color& barColour) {
    // Not before the first frame: the start waits for nothing it does not show. The warm-up's
    // pixel is under the clear below.
    if (framesDrawn_++ > 0) scene_->warmUp(column, kWarmUpMsPerFrame);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(barColour.r, barColour.g, barColour.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Inside the column, what shows where no camera draws.
    const Color columnColour = column.pillarboxed(width) ? Color{0.16f, 0.15f, 0.18f, 1.0f} : barColour;
    if (column.pillarboxed(width)) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(column.x, column.y, column.width, column.height);
        glClearColor(columnColour.r, columnColour.g, columnColour.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
    sceneTarget_.begin(width, height, column, columnColour);
    const input::ScreenColumn area = sceneTarget_.sceneArea();
    scene_->draw(area);
    if (!sceneTarget_.end(column, smoothedRegions(scene_->drawnRects(), area.width, area.height)))
        scene_->draw(column);  // smoothing failed: again, straight onto the screen
    ui_->draw(column);
    textures_.endFrame();
}

}  // namespace engine::gles
