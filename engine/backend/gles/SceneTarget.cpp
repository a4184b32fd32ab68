#include "engine/backend/gles/SceneTarget.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/gles/GlShaders.h"

namespace engine::gles {

namespace {

constexpr const char* kPass = "edge_smoothing";
// How far from its own pixel the pass reads at most (its reads along an edge go 8 pixels and a half).
constexpr int kPassReach = 10;

int screenBits(GLenum which) {
    GLint v = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, which, &v);
    return v;
}

}  // namespace

int samplesToAskFor(int requested, int maxSamples) {
    if (requested < 2 || maxSamples < 2) return 0;
    return std::min(requested, maxSamples);
}

GLenum resolvableColourFormat(int red, int green, int blue, int alpha) {
    if (red == 8 && green == 8 && blue == 8) return alpha == 8 ? GL_RGBA8 : alpha == 0 ? GL_RGB8 : 0;
    if (red == 5 && green == 6 && blue == 5 && alpha == 0) return GL_RGB565;
    if (red == 4 && green == 4 && blue == 4 && alpha == 4) return GL_RGBA4;
    if (red == 5 && green == 5 && blue == 5 && alpha == 1) return GL_RGB5_A1;
    return 0;
}

SceneSize sceneSizeFor(int width, int height, long long most) {
    const long long pixels = static_cast<long long>(std::max(0, width)) * std::max(0, height);
    // A little over is not worth the scaling's blur.
    if (most <= 0 || pixels <= most + most / 8) return {width, height};
    const double scale = std::sqrt(static_cast<double>(most) / static_cast<double>(pixels));
    return {std::max(1, static_cast<int>(std::lround(width * scale))),
            std::max(1, static_cast<int>(std::lround(height * scale)))};
}

SceneTarget::SceneTarget(ShaderLibrary& shaders, Warn warn) : shaders_(shaders), warn_(std::move(warn)) {}

SceneTarget::~SceneTarget() {
    release();
    releaseSmall();
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void SceneTarget::setSmoothing(EdgeSmoothing how, int samples) {
    if (how == how_ && samples == requested_ && !refused_) return;
    how_ = how;
    requested_ = samples;
    refused_ = false;
    dirty_ = true;
}

void SceneTarget::release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    // By what was built, not by what is asked for now: a change of the way releases the old one.
    if (colour_ && colourIsTexture_) glDeleteTextures(1, &colour_);
    if (colour_ && !colourIsTexture_) glDeleteRenderbuffers(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = colour_ = depth_ = 0;
    width_ = height_ = samples_ = 0;
}

void SceneTarget::releaseSmall() {
    if (smallFbo_) glDeleteFramebuffers(1, &smallFbo_);
    if (smallColour_) glDeleteTextures(1, &smallColour_);
    if (smallDepth_) glDeleteRenderbuffers(1, &smallDepth_);
    smallFbo_ = smallColour_ = smallDepth_ = 0;
    smallWidth_ = smallHeight_ = 0;
}

void SceneTarget::refuse(const std::string& why) {
    release();
    releaseSmall();
    refused_ = true;
    active_ = false;
    if (warn_) warn_("window: the 3D's edges are drawn unsmoothed: " + why);
}

bool SceneTarget::build(int width, int height) {
    release();
    dirty_ = false;
    glErrorText();  // what came before is not this build's
    const bool built =
        how_ == EdgeSmoothing::Pass ? buildPass(width, height) : buildMultisample(width, height);
    if (!built) return false;
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (const std::string e = glErrorText(); !e.empty() || status != GL_FRAMEBUFFER_COMPLETE) {
        refuse("its framebuffer was refused (" + (e.empty() ? "status " + std::to_string(status) : e) + ")");
        return false;
    }
    width_ = width;
    height_ = height;
    checkFinish_ = true;
    return true;
}

bool SceneTarget::buildMultisample(int width, int height) {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    const int ask = samplesToAskFor(requested_, maxSamples);
    if (ask == 0) {
        refuse("multisampling takes two samples a pixel or more (asked for: " + std::to_string(requested_) +
               "; the GL offers up to " + std::to_string(maxSamples) + ")");
        return false;
    }
    // The resolve copies into the screen, which GL ES allows only between equal formats.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const GLenum format = resolvableColourFormat(
        screenBits(GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE), screenBits(GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE),
        screenBits(GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE), screenBits(GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE));
    if (format == 0) {
        refuse("the screen's colour format has no multisampled match");
        return false;
    }
    glGenRenderbuffers(1, &colour_);
    colourIsTexture_ = false;
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, ask, format, width, height);
    // The GL may round the count up (a software GL gives 4 for 2), which the resolve does not mind.
    GLint got = 0;
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_SAMPLES, &got);
    samples_ = got;
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, ask, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    return true;
}

bool SceneTarget::buildPass(int width, int height) {
    GlProgram* p = shaders_.get(kPass);
    if (!p) {
        refuse(std::string("its shader ") + kPass + " did not build");
        return false;
    }
    if (!vao_) glGenVertexArrays(1, &vao_);
    glGenTextures(1, &colour_);
    colourIsTexture_ = true;
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    return true;
}

bool SceneTarget::buildSmall(int width, int height) {
    releaseSmall();
    glErrorText();  // what came before is not this build's
    glGenTextures(1, &smallColour_);
    glBindTexture(GL_TEXTURE_2D, smallColour_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &smallDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, smallDepth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &smallFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, smallFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, smallColour_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, smallDepth_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (const std::string e = glErrorText(); !e.empty() || status != GL_FRAMEBUFFER_COMPLETE) {
        refuse("the buffer it is drawn into before it is scaled up was refused (" +
               (e.empty() ? "status " + std::to_string(status) : e) + ")");
        return false;
    }
    smallWidth_ = width;
    smallHeight_ = height;
    checkFinish_ = true;
    return true;
}

void SceneTarget::begin(int width, int height, const input::ScreenColumn& column, const Color& clear) {
    active_ = false;
    small_ = false;
    area_ = column;
    if (how_ == EdgeSmoothing::Off || refused_) return;
    // Only the pass scales: multisampling resolves onto the screen's own pixels.
    const SceneSize size = how_ == EdgeSmoothing::Pass ? sceneSizeFor(column.width, column.height, most_)
                                                       : SceneSize{column.width, column.height};
    const bool small = size != SceneSize{column.width, column.height};
    if (small && (size.width != smallWidth_ || size.height != smallHeight_))
        if (!buildSmall(size.width, size.height)) return;
    if (!small && smallFbo_) releaseSmall();
    // The pass's copy is as big as what the scene is drawn onto: the screen or the smaller buffer.
    const int w = small ? size.width : width, h = small ? size.height : height;
    if (dirty_ || w != width_ || h != height_)
        if (!build(w, h)) return;
    active_ = true;
    if (small) {
        small_ = true;
        area_ = {0, 0, size.width, size.height};
        glBindFramebuffer(GL_FRAMEBUFFER, smallFbo_);
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClearColor(clear.r, clear.g, clear.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    if (how_ == EdgeSmoothing::Pass) return;  // the scene goes onto the screen; end() copies it
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glEnable(GL_SCISSOR_TEST);
    glScissor(column.x, column.y, column.width, column.height);
    glDepthMask(GL_TRUE);
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

bool SceneTarget::end(const input::ScreenColumn& column, const std::vector<PixelRect>& regions) {
    if (!active_) return true;
    if (checkFinish_) glErrorText();  // what the scene left is not this step's
    glDisable(GL_SCISSOR_TEST);
    const int x1 = column.x + column.width, y1 = column.y + column.height;
    if (how_ == EdgeSmoothing::Multisample) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // From a multisampled buffer GL ES resolves only onto the very same rectangle, which is why
        // the buffers are the screen's size and the scene keeps the column's place in them.
        glBlitFramebuffer(column.x, column.y, x1, y1, column.x, column.y, x1, y1, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        // Nothing of the samples is needed after the resolve: a tiled GPU need not write them out.
        const GLenum gone[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
        glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, gone);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else if (GlProgram* p = shaders_.get(kPass); p && !regions.empty()) {
        // The pass reads the scene from a copy and writes only the pixels it smooths, in the regions
        // given; the copy of each takes a margin as wide as the pass reads. All of it happens where
        // the scene was drawn: the screen's column, or the smaller buffer.
        const input::ScreenColumn& a = area_;
        const GLuint drawnInto = small_ ? smallFbo_ : 0;
        glBindFramebuffer(GL_READ_FRAMEBUFFER, drawnInto);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, fbo_);
        for (const PixelRect& r : regions) {
            const int cx0 = a.x + std::max(0, r.x0 - kPassReach), cy0 = a.y + std::max(0, r.y0 - kPassReach);
            const int cx1 = a.x + std::min(a.width, r.x1 + kPassReach);
            const int cy1 = a.y + std::min(a.height, r.y1 + kPassReach);
            if (cx1 > cx0 && cy1 > cy0)
                glBlitFramebuffer(cx0, cy0, cx1, cy1, cx0, cy0, cx1, cy1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, drawnInto);
        glViewport(a.x, a.y, a.width, a.height);
        glUseProgram(p->id());
        if (const GLint loc = p->location("u_texel"); loc >= 0)
            glUniform2f(loc, 1.0f / static_cast<float>(width_), 1.0f / static_cast<float>(height_));
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(std::max(0, p->unit("u_scene"))));
        glBindTexture(GL_TEXTURE_2D, colour_);
        glDisable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glBindVertexArray(vao_);
        glEnable(GL_SCISSOR_TEST);
        for (const PixelRect& r : regions) {
            const int rx0 = std::max(0, r.x0), ry0 = std::max(0, r.y0);
            const int rx1 = std::min(a.width, r.x1), ry1 = std::min(a.height, r.y1);
            if (rx1 <= rx0 || ry1 <= ry0) continue;
            glScissor(a.x + rx0, a.y + ry0, rx1 - rx0, ry1 - ry0);
            shaders_.drawStates().note(*p);
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
        glDisable(GL_SCISSOR_TEST);
        glBindVertexArray(0);
        glBindTexture(GL_TEXTURE_2D, 0);
        glActiveTexture(GL_TEXTURE0);
    }
    if (small_) {
        // Scaled up over the column, filtered; the smaller buffer is not needed after.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, smallFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, area_.width, area_.height, column.x, column.y, x1, y1, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
        const GLenum gone[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
        glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, gone);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    if (checkFinish_) {
        checkFinish_ = false;
        if (const std::string e = glErrorText(); !e.empty()) {
            refuse("bringing it onto the screen failed (" + e + ")");
            return false;
        }
    }
    return true;
}

}  // namespace engine::gles
