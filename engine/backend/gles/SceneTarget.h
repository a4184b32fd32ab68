#pragma once
// Where the 3D scene is drawn before it reaches the screen, so that the edges of heads, hair and
// garments come out smooth rather than stair-stepped; the interface is drawn afterwards straight
// onto the screen, where its text and shapes are smooth already. Two ways, both core GL ES 3.0
// (and WebGL 2), so neither needs anything of the window system:
//  - a smoothing pass: the scene is drawn onto the screen as without smoothing, copied into a
//    texture, and one pass over the game's column blends across the edges it finds
//    (edge_smoothing.frag), writing only those pixels. It also smooths the steps a garment's
//    printed hem makes, which multisampling leaves alone (they are inside its triangles).
//  - multisampling: the scene goes into a framebuffer of several samples a pixel, resolved into
//    the screen with glBlitFramebuffer. Nearly free on a phone's GPU; a software GL stores every
//    sample and reads them all back in the resolve.
// When the GL cannot give what is asked for, the scene is drawn straight onto the screen, as with
// smoothing off, and the log says why once.
// On a screen of many more pixels than a phone's (a tablet, a large window) the scene is drawn
// into a buffer of about a phone's pixels and scaled up onto the screen with filtering, smoothed
// (the pass) before it is scaled: there a 3D pixel is too small to see, and a software GL shades
// every one. The interface is drawn after it at the screen's own pixels, sharp.

#include <functional>
#include <string>
#include <vector>

#include "engine/backend/gles/EdgeSmoothing.h"
#include "engine/backend/gles/Gl.h"
#include "engine/backend/gles/SmoothedRegions.h"
#include "engine/input/ScreenColumn.h"
#include "engine/math/Color.h"

namespace engine::gles {

class ShaderLibrary;

/// Samples a pixel to ask the GL for: 0 (no multisampling) when fewer than two are asked for or
/// the GL offers fewer than two (GL_MAX_SAMPLES), else the number asked for, at most the maximum.
int samplesToAskFor(int requested, int maxSamples);

/// The multisampled colour format whose resolve GL ES 3.0 allows into a screen of these bit
/// depths: the two must be the same format. 0 when the screen has none of the usual layouts.
GLenum resolvableColourFormat(int red, int green, int blue, int alpha);

/// The pixels the 3D is drawn at for a column of `width` × `height`: the column's own when it has
/// no more than `most` (give or take an eighth), else the same shape scaled down to about `most`.
struct SceneSize {
    int width = 0, height = 0;
    friend bool operator==(const SceneSize&, const SceneSize&) = default;
};
SceneSize sceneSizeFor(int width, int height, long long most);

/// About the pixels of a 720 × 1280 phone, a little more.
constexpr long long kMostScenePixels = 1'100'000;

class SceneTarget {
public:
    using Warn = std::function<void(const std::string&)>;

    SceneTarget(ShaderLibrary& shaders, Warn warn);
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    /// How the scene's edges are smoothed from the next begin() on; `samples` counts for
    /// multisampling only.
    void setSmoothing(EdgeSmoothing how, int samples = 4);
    /// How the last frame's scene was smoothed: Off when it was drawn straight onto the screen
    /// (asked for, or the GL could not give the way asked for).
    EdgeSmoothing smoothing() const { return active_ ? how_ : EdgeSmoothing::Off; }
    /// Samples a pixel of the last frame's scene: 0 unless it was multisampled.
    int samples() const { return active_ && how_ == EdgeSmoothing::Multisample ? samples_ : 0; }

    /// Binds the framebuffer the scene is to be drawn into, for a screen of `width` × `height`
    /// pixels: for multisampling its own, whose part under the game's `column` is cleared to
    /// `clear` (colour and depth) and where the scene is drawn at the column's own place; else the
    /// screen, which the caller has cleared.
    void begin(int width, int height, const input::ScreenColumn& column, const Color& clear);
    /// Brings the column onto the screen (the pass, or the resolve) and binds the screen again for
    /// the interface; false when that failed (smoothing is given up, and the scene is to be drawn
    /// again straight onto the screen).
    /// The pass goes over `regions` of the column only (SmoothedRegions.h); multisampling resolves
    /// the whole column.
    bool end(const input::ScreenColumn& column, const std::vector<PixelRect>& regions);
    bool end(const input::ScreenColumn& column) { return end(column, {{0, 0, column.width, column.height}}); }
    /// Where this frame's scene is to be drawn (after begin()): the column itself, or, when it is
    /// drawn at fewer pixels than the screen's, the whole of the smaller buffer. The regions given
    /// to end() are in its pixels.
    const input::ScreenColumn& sceneArea() const { return area_; }
    /// How many pixels the 3D is drawn at at most (for a column of more, it is scaled up).
    void setMostScenePixels(long long most) { most_ = most; }

private:
    bool build(int width, int height);
    bool buildMultisample(int width, int height);
    bool buildPass(int width, int height);
    bool buildSmall(int width, int height);
    void releaseSmall();
    void release();
    /// Gives up smoothing until it is asked for again, saying why once.
    void refuse(const std::string& why);

    ShaderLibrary& shaders_;
    Warn warn_;
    EdgeSmoothing how_ = EdgeSmoothing::Off;
    int requested_ = 0;
    bool dirty_ = true;         // the buffers are to be (re)built at the next begin()
    bool refused_ = false;      // the GL would not give them: draw straight onto the screen
    bool active_ = false;       // this frame's scene goes into the buffers
    bool checkFinish_ = false;  // the first end() after a build is checked for an error
    int samples_ = 0;
    int width_ = 0, height_ = 0;
    GLuint fbo_ = 0, colour_ = 0, depth_ = 0;
    bool colourIsTexture_ = false;  // the pass's copy; multisampling's is a renderbuffer
    GLuint vao_ = 0;                // the pass's triangle has no vertex data
    // The smaller buffer the scene is drawn into on a screen of many pixels.
    long long most_ = kMostScenePixels;
    bool small_ = false;  // this frame's scene goes into it
    input::ScreenColumn area_;
    GLuint smallFbo_ = 0, smallColour_ = 0, smallDepth_ = 0;
    int smallWidth_ = 0, smallHeight_ = 0;
};

}  // namespace engine::gles
