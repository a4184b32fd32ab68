#pragma once
// Draws the interface over the scene, in the toolkit's draw list order (ui::collectDrawList):
// images (simple, sliced, filled horizontally, vertically or radially; a sprite without art is a
// plain rounded rectangle so controls still read as controls), raw images, and text from glyph
// atlases, ringed by their outlines. Masks clip (scissor), canvas groups fade, selectables tint
// their target graphic by state. A graphic with a material made for interface quads is drawn with that
// material's shader and values instead.

#include <unordered_map>
#include <vector>

#include "engine/backend/gles/GlShaders.h"
#include "engine/backend/gles/GlText.h"
#include "engine/backend/gles/GlTextures.h"
#include "engine/backend/gles/Glyphs.h"
#include "engine/input/ScreenColumn.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/ui/Geometry.h"

namespace engine::ui {
class Graphic;
class Image;
class RawImage;
class Text;
}  // namespace engine::ui

namespace engine::gles {

class UiDrawer {
public:
    UiDrawer(ShaderLibrary& shaders, TextureCache& textures, GlyphSource& fonts, GlyphAtlases& atlases);
    ~UiDrawer();
    UiDrawer(const UiDrawer&) = delete;
    UiDrawer& operator=(const UiDrawer&) = delete;

    /// Draws into `area` of the current framebuffer (the game's screen).
    void draw(const input::ScreenColumn& area);
    int drawCalls() const { return drawCalls_; }

    /// Corner radius of art-less sprites, in canvas units (capped at 0.3 of the shorter side).
    float placeholderRadius = 22.0f;

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a, lx, ly, hx, hy, radius, mask, soft;
    };
    struct Clip {
        int x = 0, y = 0, w = 0, h = 0;
        bool on = false;
        friend bool operator==(const Clip&, const Clip&) = default;
    };
    /// How an element's local space maps to its rounded shape in pixels.
    struct Shape {
        Vec2 centre{0.0f};
        Vec2 half{0.0f};
        Vec2 pixelsPerUnit{1.0f};
        float radius = 0.0f;  // pixels
        float soft = 1.0f;
    };

    void drawImage(const ui::Image& image, const ui::RectFrame& frame, const Color& color);
    void drawRawImage(const ui::RawImage& image, const ui::RectFrame& frame, const Color& color);
    void drawText(const ui::Text& text, const ui::RectFrame& frame, const Color& color);
    /// False when the material's shader is not one for interface quads (the default look then).
    bool drawWithMaterial(const ui::Graphic& g, const Material& m, const ui::RectFrame& frame,
                          const Color& color);
    Color tinted(const ui::Graphic& g, float alpha) const;

    void use(GLuint texture, const Clip& clip);
    void polygon(const ui::Affine2& toScreen, const std::vector<Vec2>& fan, const ui::Rect& uvSpace,
                 const ui::Rect& uvRect, const Color& c, const Shape& shape, bool mask);
    void quad(const ui::Affine2& toScreen, const ui::Rect& local, const ui::Rect& uv, const Color& c,
              const Shape& shape, bool mask);
    void flush();
    /// Draws the batched vertices with the bound program and textures, within `clip`, and empties the batch.
    void submit(const Clip& clip);

    ShaderLibrary& shaders_;
    TextureCache& textures_;
    GlyphSource& fonts_;
    GlyphAtlases& atlases_;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    std::vector<Vertex> verts_;
    std::vector<uint32_t> idx_;
    GLuint texture_ = 0;
    GlProgram* program_ = nullptr;                // the interface's own
    const GlProgram* materialProgram_ = nullptr;  // a material's, while its quad is drawn
    Clip clip_, currentClip_;
    int width_ = 0, height_ = 0;
    int originX_ = 0, originY_ = 0;  // of the screen in the framebuffer, for the scissor
    int drawCalls_ = 0;
    std::unordered_map<const ui::Graphic*, int> states_;  // Selectable::State of target graphics
    std::unordered_map<const ui::Graphic*, bool> buttons_;
};

}  // namespace engine::gles
