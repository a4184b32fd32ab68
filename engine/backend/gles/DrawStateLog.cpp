/*
 * Builds a text key from a program and the GL state it is about to draw with, and collects the
 * keys not met before. For each noted draw, record first closes the timing of the previous new
 * key, then describes the state and starts the clock again. takeNew hands over the collected keys
 * while seen_ keeps them, so a key is reported once.
 */
#include "engine/backend/gles/DrawStateLog.h"

#include <chrono>
#include <cstdio>

#include "engine/backend/gles/GlShaders.h"

namespace engine::gles {

std::string DrawStateLog::describe(const GlProgram& program) {
    std::string key = program.stem();
    char buf[160];
    GLint fbo = 0, srcRgb = 0, dstRgb = 0, srcA = 0, dstA = 0, depthFunc = 0, cullFace = 0;
    GLboolean depthMask = GL_FALSE;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &fbo);
    std::snprintf(buf, sizeof buf, " fbo%d", fbo);
    key += buf;
    if (glIsEnabled(GL_BLEND)) {
        glGetIntegerv(GL_BLEND_SRC_RGB, &srcRgb);
        glGetIntegerv(GL_BLEND_DST_RGB, &dstRgb);
        glGetIntegerv(GL_BLEND_SRC_ALPHA, &srcA);
        glGetIntegerv(GL_BLEND_DST_ALPHA, &dstA);
        // The factors print in hex: the blending SceneDrawer sets for transparent things reads
        // blend(302,303,1,303).
        std::snprintf(buf, sizeof buf, " blend(%x,%x,%x,%x)", srcRgb, dstRgb, srcA, dstA);
        key += buf;
    }
    if (glIsEnabled(GL_DEPTH_TEST)) {
        glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthMask);
        std::snprintf(buf, sizeof buf, " depth(%x%s)", depthFunc, depthMask ? ",write" : "");
        key += buf;
    }
    if (glIsEnabled(GL_CULL_FACE)) {
        glGetIntegerv(GL_CULL_FACE_MODE, &cullFace);
        std::snprintf(buf, sizeof buf, " cull(%x)", cullFace);
        key += buf;
    }
    if (glIsEnabled(GL_POLYGON_OFFSET_FILL)) key += " offset";
    // The textures the program samples: their shape and filtering belong to the compiled code too.
    GLint active = 0, unitCount = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    glGetIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &unitCount);
    std::set<int> units;
    for (const GlUniform& u : program.valueUniforms())
        if (u.unit >= 0) units.insert(u.unit);
    for (const char* own : {"u_texture", "u_scene", "u_mask"})
        if (const int unit = program.unit(own); unit >= 0) units.insert(unit);
    for (const int unit : units) {
        // A unit past the GL's limit is skipped, since selecting it would raise a GL error.
        if (unit >= unitCount) continue;
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        GLint tex = 0, minFilter = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &tex);
        if (tex) glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
        std::snprintf(buf, sizeof buf, " t%d(%s,%x)", unit, tex ? "bound" : "none", minFilter);
        key += buf;
    }
    // The loop moved the active unit; it goes back so that the coming draw finds the state it was
    // given.
    glActiveTexture(static_cast<GLenum>(active));
    return key;
}

void DrawStateLog::closeLast() {
    // A new pair's cost shows in its own draw call, up to the next draw (or the frame's end).
    if (lastNew_ < new_.size()) {
        char buf[48];
        std::snprintf(buf, sizeof buf, " [%.1f ms]",
                      std::chrono::duration<double, std::milli>(Clock::now() - lastAt_).count());
        new_[lastNew_] += buf;
    }
    // The largest size_t is never below new_.size(), so it means that no key awaits its time.
    lastNew_ = static_cast<size_t>(-1);
}

void DrawStateLog::record(const GlProgram& program) {
    closeLast();
    std::string key = describe(program);
    if (seen_.insert(key).second) {
        lastNew_ = new_.size();
        new_.push_back(std::move(key));
    }
    // Read after describe, so that the state queries are not counted in the draw's time.
    lastAt_ = Clock::now();
}

std::vector<std::string> DrawStateLog::takeNew() {
    closeLast();
    std::vector<std::string> out;
    out.swap(new_);
    return out;
}

}  // namespace engine::gles
