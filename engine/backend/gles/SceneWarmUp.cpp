// The scene drawer's warm-up: each program drawn once with each draw state it will be drawn with,
// out of sight, while the player is not yet playing. A software GL (and many phone drivers) turns
// every new pairing of program and draw state (blending, depth, polygon offset, the kind of texture
// each sampler reads) into machine code at its first draw; met for the first time in the middle of a
// level, that is a frame of 40-90 ms. The draws are the real ones cut to one pixel by the scissor,
// into the framebuffer the scene is drawn into, before the frame's own clear covers that pixel.

#include <algorithm>
#include <chrono>
#include <glm/gtc/type_ptr.hpp>
#include <set>

#include "engine/backend/gles/GlScene.h"
#include "engine/backend/gles/GlValues.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/SpriteRenderer.h"

namespace engine::gles {

namespace {

void setMatrix(const GlProgram& p, const char* name, const Mat4& m) {
    if (const GLint loc = p.location(name); loc >= 0) glUniformMatrix4fv(loc, 1, GL_FALSE, glm::value_ptr(m));
}

/// The draw states of the scene's passes (as drawCamera, drawDecals and drawParticles set them).
void applyState(SceneDrawer::WarmState state) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    const bool blended = state != SceneDrawer::WarmState::Opaque;
    if (blended) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    glDepthMask(blended ? GL_FALSE : GL_TRUE);
    if (state == SceneDrawer::WarmState::Particles)
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    if (state == SceneDrawer::WarmState::Decal) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.0f, -2.0f);
    } else {
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
}

}  // namespace

void SceneDrawer::queueWarmUp() {
    warmQueue_.clear();
    if (!Runtime::exists()) return;
    auto add = [&](GlProgram* p, WarmState state, std::shared_ptr<Material> mat, std::shared_ptr<Mesh> mesh) {
        if (p) warmQueue_.push_back({p, state, std::move(mat), std::move(mesh), false});
    };
    // What the scene holds, shown or not yet: each renderer's materials on its own mesh, with its
    // pictures, in the pass its queue puts it in.
    // Not what only the software rasteriser's cameras see (the stations' paint masks): their
    // shaders are not GL programs, and the screen never draws them.
    uint32_t screenLayers = 0, textureLayers = 0;
    for (Camera* cam : Camera::allCameras())
        if (cam)
            (cam->targetsTexture() ? textureLayers : screenLayers) |=
                static_cast<uint32_t>(cam->cullingMask());
    auto onlyInTextures = [&](int layer) {
        if (layer < 0 || layer > 31) return false;
        const uint32_t bit = 1u << static_cast<uint32_t>(layer);
        return (textureLayers & bit) && !(screenLayers & bit);
    };
    SceneManager& sm = Runtime::current().scenes();
    std::shared_ptr<Mesh> anyMesh;
    for (MeshRenderer* r : sm.findObjectsOfType<MeshRenderer>(true)) {
        if (onlyInTextures(r->gameObject().layer)) continue;
        const std::shared_ptr<Mesh>& mesh = r->sharedMesh();
        if (!mesh || mesh->triangles().empty() || mesh->vertices().empty()) continue;
        if (!anyMesh) anyMesh = mesh;
        for (const std::shared_ptr<Material>& mat : r->sharedMaterials())
            if (mat)
                add(shaders_.forShader(mat->shader()),
                    mat->transparent() ? WarmState::Blended : WarmState::Opaque, mat, mesh);
    }
    for (SpriteRenderer* s : sm.findObjectsOfType<SpriteRenderer>(true)) {
        if (onlyInTextures(s->gameObject().layer)) continue;
        const auto& mats = s->sharedMaterials();
        std::shared_ptr<Material> mat =
            !mats.empty() && mats.front() ? mats.front() : std::make_shared<Material>(defaultSprite_);
        auto withSprite = std::make_shared<Material>(*mat);
        if (!s->sprite.empty()) withSprite->setTexture("_MainTex", s->sprite);
        add(shaders_.forShader(mat->shader()), mat->transparent() ? WarmState::Blended : WarmState::Opaque,
            withSprite, nullptr);
    }
    for (Projector* pr : sm.findObjectsOfType<Projector>(true)) {
        std::shared_ptr<Material> mat =
            pr->material() ? pr->material() : std::make_shared<Material>(defaultDecal_);
        GlProgram* p = shaders_.forShader(mat->shader());
        if (!p || p->location("u_projector") < 0) p = shaders_.get("projector_decal");
        add(p, WarmState::Decal, mat, anyMesh);
    }
    add(shaders_.forShader(defaultParticle_.shader()), WarmState::Particles,
        std::make_shared<Material>(defaultParticle_), nullptr);
    // What may come later (a thing made from a template mid-level, a decal's sticker given when it
    // is stuck): each scene program no material above uses, plain and with a picture, in the passes
    // it may be drawn in. Not every combination: one of the garment's takes a quarter of a second.
    std::set<const GlProgram*> used;
    for (const WarmDraw& w : warmQueue_) used.insert(w.program);
    for (GlProgram* p : shaders_.loaded()) {
        if (p->location("u_screenSize") >= 0 || p->location("u_inverseViewProj") >= 0 ||
            p->location("u_scene") >= 0 || p->location("u_model") < 0)
            continue;  // the interface's, the sky's, the smoothing pass's: drawn at once
        int samplers = 0;
        for (const GlUniform& u : p->valueUniforms()) samplers += u.unit >= 0 ? 1 : 0;
        const bool decal = p->location("u_projector") >= 0;
        if (used.count(p) && !decal) continue;
        for (const bool pictured : {false, true}) {
            if (pictured && samplers != 1) continue;
            if (decal) {
                warmQueue_.push_back({p, WarmState::Decal, nullptr, anyMesh, pictured});
                continue;
            }
            warmQueue_.push_back({p, WarmState::Opaque, nullptr, nullptr, pictured});
            warmQueue_.push_back({p, WarmState::Blended, nullptr, nullptr, pictured});
        }
    }
    std::reverse(warmQueue_.begin(), warmQueue_.end());  // taken from the back: the scene's own first
}

bool SceneDrawer::warmUp(const input::ScreenColumn& area, double budgetMs) {
    using Clock = std::chrono::steady_clock;
    if (!Runtime::exists()) return false;
    SceneManager& scenes = Runtime::current().scenes();
    scenes.activeScene();
    if (scenes.scenesMade() != warmedScene_) {
        warmedScene_ = scenes.scenesMade();
        queueWarmUp();
    }
    if (warmQueue_.empty()) return false;
    const auto start = Clock::now();
    glViewport(area.x, area.y, area.width, area.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, 1, 1);
    const Mat4 identity(1.0f);
    bool drew = false;
    while (!warmQueue_.empty()) {
        if (drew && std::chrono::duration<double, std::milli>(Clock::now() - start).count() >= budgetMs)
            break;
        WarmDraw w = std::move(warmQueue_.back());
        warmQueue_.pop_back();
        GlProgram& p = *w.program;
        glUseProgram(p.id());
        applyState(w.state);
        glFrontFace(GL_CW);
        setMatrix(p, "u_model", identity);
        setMatrix(p, "u_viewProj", identity);
        setMatrix(p, "u_projector", identity);
        applyValues(p,
                    {nullptr, nullptr, w.material ? w.material.get() : &noValues_, &shaderGlobals().values()},
                    textures_);
        if (w.pictured) {
            const GlTexture* picture = textures_.anyPicture();
            if (!picture) continue;
            for (const GlUniform& u : p.valueUniforms()) {
                if (u.unit < 0) continue;
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(u.unit));
                glBindTexture(GL_TEXTURE_2D, picture->id);
            }
        }
        // Told apart by what the driver tells them apart by: two draws with the same program, state
        // and kinds of texture are one piece of machine code.
        const std::string key = DrawStateLog::describe(p);
        if (!warmed_.insert(key).second) continue;
        GLsizei count = 6;
        if (w.mesh) {
            const GpuMesh* g = meshBuffers(w.mesh);
            glBindVertexArray(g->vao);
            count = static_cast<GLsizei>(std::min<size_t>(3, w.mesh->triangles().size()));
        } else {
            glBindVertexArray(quadVao_);
        }
        shaders_.drawStates().note(p);
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
        ++warmDraws_;
        drew = true;
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
    return drew;
}

}  // namespace engine::gles
