/*
 * Draws the interface in list order, gathering triangles into batches that share a texture and a
 * clip. draw() sets the GL state and hands each element to the code for its type, which calls
 * use() and then quad() or polygon() to append vertices. use() sends the waiting batch off before
 * switching texture or clip, so the order on screen is kept. An element with a material of its own
 * flushes that batch, draws alone with its own program and then puts the interface's program back.
 * Vertices, indices, current texture and current clip are shared by these steps, so nothing may be
 * appended before use() has been called for it.
 */
#include "engine/backend/gles/GlUi.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/backend/gles/GlValues.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine::gles {

namespace {

constexpr float kPi = 3.14159265358979f;

ui::Rect inflate(const ui::Rect& r, Vec2 by) {
    return {r.x - by.x, r.y - by.y, r.width + 2 * by.x, r.height + 2 * by.y};
}

/// Radial fill outline: the centre, then the rect's edge from the start angle through `amount` of a turn.
std::vector<Vec2> radialFan(const ui::Rect& r, float amount, int origin, bool clockwise) {
    const Vec2 c = r.center(), h = r.size() * 0.5f;
    // Origin 1 starts at the right, 2 at the top, 3 at the left and other values at the bottom, as
    // angles counter-clockwise from the x axis.
    const float start = (origin == 1   ? 0.0f
                         : origin == 2 ? 90.0f
                         : origin == 3 ? 180.0f
                                       : -90.0f) *
                        kPi / 180.0f;
    const float dir = clockwise ? -1.0f : 1.0f;
    const float sweep = amount * 2.0f * kPi;
    auto edge = [&](float a) {
        const Vec2 d(std::cos(a), std::sin(a));
        const float tx = std::abs(d.x) > 1e-6f ? h.x / std::abs(d.x) : 1e30f;
        const float ty = std::abs(d.y) > 1e-6f ? h.y / std::abs(d.y) : 1e30f;
        return c + d * std::min(tx, ty);
    };
    std::vector<float> offsets = {0.0f, sweep};
    // Corners inside the sweep must be points of the outline, or the fan would cut straight across
    // them. A quarter turn clockwise from the top of a square has its corner at offset 45 of 90
    // degrees, giving centre, top middle, corner, right middle.
    for (const Vec2 corner : {Vec2(h.x, h.y), Vec2(-h.x, h.y), Vec2(-h.x, -h.y), Vec2(h.x, -h.y)}) {
        float off = dir * (std::atan2(corner.y, corner.x) - start);
        off = std::fmod(off, 2.0f * kPi);
        // fmod keeps the sign, so a negative offset needs a whole turn added before it can be
        // compared with the sweep.
        if (off < 0) off += 2.0f * kPi;
        if (off > 0.0f && off < sweep) offsets.push_back(off);
    }
    // The corners were added in a fixed order; the fan needs its points in the order of the sweep.
    std::sort(offsets.begin(), offsets.end());
    std::vector<Vec2> fan = {c};
    for (const float off : offsets) fan.push_back(edge(start + dir * off));
    return fan;
}

}  // namespace

UiDrawer::UiDrawer(ShaderLibrary& shaders, TextureCache& textures, GlyphSource& fonts, GlyphAtlases& atlases)
    : shaders_(shaders), textures_(textures), fonts_(fonts), atlases_(atlases) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // The index buffer binding is part of the vertex array's state, so binding the array brings it
    // back. The GL_ARRAY_BUFFER binding is not, which is why submit() binds that one itself.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    glEnableVertexAttribArray(3);
    // Four floats from lx on: the position relative to the shape's centre, then the shape's half
    // size. The next attribute takes radius, mask flag and softness; polygon() fills the vertices
    // in this same order.
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, lx)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, radius)));
    glBindVertexArray(0);
}

UiDrawer::~UiDrawer() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
}

void UiDrawer::draw(const input::ScreenColumn& area) {
    drawCalls_ = 0;
    const int width = area.width, height = area.height;
    width_ = width;
    height_ = height;
    originX_ = area.x;
    originY_ = area.y;
    // The toolkit's own walk: the same order and clipping the pointer routing uses.
    const std::vector<ui::DrawItem> list = ui::collectDrawList();
    // Leaves before any GL state is touched, so an empty interface costs no state changes.
    if (list.empty()) return;
    GlProgram* p = shaders_.get("ui");
    if (!p) return;
    program_ = p;

    // Rebuilt on each draw because the keys are plain pointers to graphics, which may be gone by
    // the next one.
    states_.clear();
    buttons_.clear();
    for (const Ref<ui::Selectable>& s : renderWorld().selectables()) {
        if (!s->gameObject().activeInHierarchy()) continue;
        if (ui::Graphic* g = s->targetGraphic.get()) {
            states_[g] = static_cast<int>(s->currentState());
            buttons_[g] = true;
        }
    }

    glUseProgram(p->id());
    if (const GLint loc = p->location("u_screenSize"); loc >= 0)
        glUniform2f(loc, static_cast<float>(width), static_cast<float>(height));
    // flush() binds to whichever unit is active, so this one has to stay active throughout the
    // walk. A negative unit falls back to 0.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(std::max(0, p->unit("u_texture"))));
    glViewport(area.x, area.y, width, height);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // Clockwise radial fans wind the opposite way to quads, so culling would drop one of the two.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that coverage adds up in the target: 0.5 drawn over 0 leaves
    // 0.5, where the colour factors would leave 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vao_);
    texture_ = textures_.white().id;
    currentClip_ = Clip{};
    for (const ui::DrawItem& item : list) {
        if (item.alpha <= 0.0f || !item.graphic) continue;
        clip_ = Clip{};
        if (item.clipped) {
            // Rounded outwards so that partly covered pixels stay: a clip from 10.4 to 20.2
            // becomes 10 to 21, a width of 11.
            const int x0 = static_cast<int>(std::floor(item.clip.x)),
                      y0 = static_cast<int>(std::floor(item.clip.y));
            const int x1 = static_cast<int>(std::ceil(item.clip.xMax())),
                      y1 = static_cast<int>(std::ceil(item.clip.yMax()));
            if (x1 <= x0 || y1 <= y0) continue;  // masked away entirely
            clip_ = Clip{x0, y0, x1 - x0, y1 - y0, true};
        }
        const Color color = tinted(*item.graphic, item.alpha);
        // A false return means the material's program does not suit interface quads, and the
        // element falls through to the drawing for its type.
        if (const auto& mat = item.graphic->sharedMaterial())
            if (drawWithMaterial(*item.graphic, *mat, item.frame, color)) continue;
        if (auto* img = dynamic_cast<ui::Image*>(item.graphic))
            drawImage(*img, item.frame, color);
        else if (auto* raw = dynamic_cast<ui::RawImage*>(item.graphic))
            drawRawImage(*raw, item.frame, color);
        else if (auto* text = dynamic_cast<ui::Text*>(item.graphic))
            drawText(*text, item.frame, color);
    }
    // The last batch has no later texture or clip change to push it out.
    flush();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // The depth mask governs clears too; left off, a later depth clear would do nothing.
    glDepthMask(GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
}

Color UiDrawer::tinted(const ui::Graphic& g, float alpha) const {
    Color c = g.color;
    // The given alpha takes the place of the graphic's own instead of multiplying it.
    c.a = alpha;
    auto it = states_.find(&g);
    // Just the target graphics of active selectables have an entry; other graphics keep their
    // colour.
    if (it == states_.end()) return c;
    switch (static_cast<ui::Selectable::State>(it->second)) {
        case ui::Selectable::State::Normal:
            break;
        case ui::Selectable::State::Highlighted:
            c = Color{c.r * 0.96f, c.g * 0.96f, c.b * 0.96f, c.a};
            break;
        case ui::Selectable::State::Pressed:
            c = Color{c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, c.a};
            break;
        case ui::Selectable::State::Disabled:
            // Dims and halves the alpha already set above, so 0.8 becomes 0.4.
            c = Color{c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, c.a * 0.5f};
            break;
    }
    return c;
}

void UiDrawer::drawImage(const ui::Image& image, const ui::RectFrame& frame, const Color& color) {
    ui::Rect rect = frame.rect;
    if (rect.width <= 0 || rect.height <= 0) return;
    const GlTexture* tex = textures_.resource(image.sprite);
    // The lengths of the transformed axes give screen pixels per canvas unit on each axis, also
    // when the element is rotated.
    const Vec2 ppu(glm::length(frame.toScreen.xAxis), glm::length(frame.toScreen.yAxis));
    Shape shape{rect.center(), rect.size() * 0.5f, ppu, 0.0f, 1.0f};
    if (!tex && !image.sprite.empty()) {
        // No art yet: a rounded shape, with a soft shadow under controls so they read as pressable.
        const float r = std::min(placeholderRadius, 0.3f * std::min(rect.width, rect.height));
        // The radius was capped at 0.3 of the shorter side, 12 units for a rect of 100 by 40. It
        // becomes pixels here because polygon() passes the shape in pixels, and the smaller scale
        // keeps it within that cap on both axes.
        shape.radius = r * std::min(ppu.x, ppu.y);
        if (buttons_.count(&image) && image.type != ui::Image::Type::Filled) {
            Shape shadow = shape;
            shadow.soft = 9.0f;
            shadow.centre.y -= 5.0f;
            ui::Rect r2 = rect;
            r2.y -= 5.0f;
            // Same texture and clip as the shape drawn over it, so both go in one batch. The quad
            // is grown by 8 units a side while the shadow's shape keeps the control's size, which
            // leaves the soft edge room to fade.
            use(textures_.white().id, clip_);
            quad(frame.toScreen, inflate(r2, Vec2(8.0f)), {0, 0, 1, 1},
                 Color{0.1f, 0.08f, 0.12f, 0.18f * color.a}, shadow, false);
        }
    }
    if (tex && image.preserveAspect && tex->height > 0) {
        const float aspect = static_cast<float>(tex->width) / static_cast<float>(tex->height);
        // Fits the picture inside the rect and centres it: a square picture in a rect of 200 by
        // 100 becomes 100 wide and moves 50 to the right.
        if (rect.width / rect.height > aspect) {
            const float w = rect.height * aspect;
            rect.x += (rect.width - w) * 0.5f;
            rect.width = w;
        } else {
            const float h = rect.width / aspect;
            rect.y += (rect.height - h) * 0.5f;
            rect.height = h;
        }
        // The shape is measured from the rect's centre, so it has to follow the fitted rect.
        shape.centre = rect.center();
        shape.half = rect.size() * 0.5f;
    }
    use(tex ? tex->id : textures_.white().id, clip_);
    const ui::Rect unitUv{0, 0, 1, 1};

    if (image.type == ui::Image::Type::Filled) {
        if (image.fillAmount() <= 0.0f) return;
        if (image.fillMethod == ui::Image::FillMethod::Radial360) {
            if (image.fillAmount() >= 1.0f) {
                quad(frame.toScreen, rect, unitUv, color, shape, false);
                return;
            }
            polygon(frame.toScreen,
                    radialFan(rect, image.fillAmount(), image.fillOrigin, image.fillClockwise), rect, unitUv,
                    color, shape, false);
            return;
        }
        const ui::Rect part = image.filledPart(rect);
        // The filled part as fractions of the whole rect, so the picture is uncovered and not
        // squeezed: the left half gets a uv width of 0.5. The shape stays that of the whole rect.
        const ui::Rect uv{(part.x - rect.x) / rect.width, (part.y - rect.y) / rect.height,
                          part.width / rect.width, part.height / rect.height};
        quad(frame.toScreen, part, uv, color, shape, false);
        return;
    }
    if (image.type == ui::Image::Type::Sliced && tex) {
        // Without authored borders, a third of the sprite's shorter side is the frame.
        const float border = std::min({static_cast<float>(std::min(tex->width, tex->height)) / 3.0f,
                                       rect.width * 0.5f, rect.height * 0.5f});
        // One texel of border covers one canvas unit. A picture of 96 by 48 has a border of 16, so
        // bu is 1/6 and bv 1/3; in a rect 20 wide the border shrinks to 10 and the corners meet.
        const float bu = border / static_cast<float>(tex->width),
                    bv = border / static_cast<float>(tex->height);
        const float xs[4] = {rect.x, rect.x + border, rect.xMax() - border, rect.xMax()};
        const float ys[4] = {rect.y, rect.y + border, rect.yMax() - border, rect.yMax()};
        const float us[4] = {0, bu, 1 - bu, 1};
        const float vs[4] = {0, bv, 1 - bv, 1};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                const ui::Rect cell{xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
                // Where the borders meet, the middle column or row has no extent left.
                if (cell.width <= 0 || cell.height <= 0) continue;
                quad(frame.toScreen, cell, {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, color, shape,
                     false);
            }
        return;
    }
    quad(frame.toScreen, rect, unitUv, color, shape, false);  // Simple, and Tiled drawn stretched
}

void UiDrawer::drawRawImage(const ui::RawImage& image, const ui::RectFrame& frame, const Color& color) {
    if (frame.rect.width <= 0 || frame.rect.height <= 0) return;
    const GlTexture* tex = nullptr;
    if (const Texture* rt = image.renderTexture.get()) tex = &textures_.renderTexture(*rt);
    // The run-time texture wins over the path; with neither, the white texture shows the bare
    // tint.
    if (!tex) tex = textures_.resource(image.texture);
    use(tex ? tex->id : textures_.white().id, clip_);
    const Vec2 ppu(glm::length(frame.toScreen.xAxis), glm::length(frame.toScreen.yAxis));
    quad(frame.toScreen, frame.rect, image.uvRect, color,
         Shape{frame.rect.center(), frame.rect.size() * 0.5f, ppu}, false);
}

// Returns true when the element is dealt with, false to leave it to the drawing for its type.
bool UiDrawer::drawWithMaterial(const ui::Graphic& g, const Material& m, const ui::RectFrame& frame,
                                const Color& color) {
    if (shaderFileStem(m.shader()) == "ui_default") return false;
    GlProgram* p = shaders_.forShader(m.shader());
    if (!p || p->location("u_screenSize") < 0) return false;  // not made for interface quads
    // True and not false: an empty rect needs no drawing, by this program or the built-in one.
    if (frame.rect.width <= 0 || frame.rect.height <= 0) return true;
    // What is waiting lies under this element and belongs to the interface's program. It also has
    // to leave the vertex list, since submit() draws whatever the list holds.
    flush();
    // The element's picture and tint, for the values the material leaves unset.
    ShaderProperties own;
    ui::Rect uv{0, 0, 1, 1};
    if (const auto* raw = dynamic_cast<const ui::RawImage*>(&g)) {
        own.setTexture("_MainTex", raw->renderTexture ? TextureRef{{}, raw->renderTexture}
                                                      : TextureRef{raw->texture, {}});
        uv = raw->uvRect;
    } else if (const auto* img = dynamic_cast<const ui::Image*>(&g)) {
        own.setTexture("_MainTex", img->sprite);
    }
    own.setColor("_Color", color);
    // glUniform calls write to the program in use, so this comes before the values are set.
    glUseProgram(p->id());
    if (const GLint loc = p->location("u_screenSize"); loc >= 0)
        glUniform2f(loc, static_cast<float>(width_), static_cast<float>(height_));
    applyValues(*p, {&m, &own, nullptr, &shaderGlobals().values()}, textures_);
    const Vec2 ppu(glm::length(frame.toScreen.xAxis), glm::length(frame.toScreen.yAxis));
    quad(frame.toScreen, frame.rect, uv, color, Shape{frame.rect.center(), frame.rect.size() * 0.5f, ppu},
         false);
    materialProgram_ = p;
    // Not flush(), which would bind the batch texture over one the material may have set on the
    // active unit. The clip is this element's own, as use() was not called for it; the next batch
    // sets its scissor afresh.
    submit(clip_);
    materialProgram_ = nullptr;
    // Back to the interface's own program for what follows.
    glUseProgram(program_->id());
    // Setting the material's textures may have moved the active unit, and flush() relies on it.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(std::max(0, program_->unit("u_texture"))));
    return true;
}

void UiDrawer::drawText(const ui::Text& text, const ui::RectFrame& frame, const Color& color) {
    if (text.text.empty()) return;
    const float size = static_cast<float>(text.resolvedFontSize());
    const float ppu = glm::length(frame.toScreen.yAxis);
    if (size <= 0.0f || ppu <= 0.0f) return;
    // Rasterise at the text's resting size: a text that pops in by its scale would otherwise open
    // a font and build an atlas for every size it passes through (a stutter on its first show).
    const float restScale = std::abs(text.gameObject().transform().lossyScale().y);
    // Dividing by the scale undoes it: a text of size 20 shown at half scale with 1 pixel per unit
    // is still rasterised at 40 px. Near zero the division is left out, as it would blow the size
    // up.
    const float rasterPpu = restScale > 0.05f ? ppu / restScale : ppu;
    const int px = quantisedPixelSize(size * rasterPpu);
    FontFace* font = fonts_.face(text.font, text.fontStyle, px);
    if (!font) return;
    // The atlas is looked up by face alone, so the size given here must be the one the face was
    // opened at.
    GlyphAtlas& atlas = atlases_.of(font, px);
    const std::vector<std::string> lines = text.lines();
    const ui::Rect& r = frame.rect;
    const float lineStep = fonts_.lineHeight(text.font) * size * text.lineSpacing;
    const float ascent = fonts_.ascent(text.font) * size;
    const float block = static_cast<float>(lines.size()) * lineStep;
    float top = r.yMax();
    switch (text.alignment) {
        case ui::TextAnchor::MiddleLeft:
        case ui::TextAnchor::MiddleCenter:
        case ui::TextAnchor::MiddleRight:
            // Half the block above the centre: three lines with a step of 24 make 72, so with the
            // centre at 100 the first line's top is at 136.
            top = r.center().y + block * 0.5f;
            break;
        case ui::TextAnchor::LowerLeft:
        case ui::TextAnchor::LowerCenter:
        case ui::TextAnchor::LowerRight:
            top = r.y + block;
            break;
        default:
            break;
    }
    // Relies on the enum listing left, centre and right in turn for each row.
    const int column = static_cast<int>(text.alignment) % 3;  // 0 left, 1 centre, 2 right
    // This also evens out the rounding of the raster size: size 35 at 1 pixel per unit is
    // rasterised at 36 px and drawn at 35/36.
    const float k = size / static_cast<float>(px);            // glyph pixels to canvas units
    // Centre the ascent within the line so a single line sits in the middle of its step.
    const float lead = (lineStep - fonts_.lineHeight(text.font) * size) * 0.5f;
    const Shape noShape{};
    // The outline: every glyph drawn in the outline colour at offsets round a circle, under the
    // glyphs themselves. Eight offsets close the ring for widths up to a few pixels; wider rings
    // take a second, inner circle so that no gaps show between the copies.
    std::vector<Vec2> offsets;
    if (text.hasOutline()) {
        const float w = text.outlineWidth;
        // The limit is in screen pixels: a width of 2 units at 2 pixels per unit is 4 px, which
        // gives rings of radius 1 and 2 units.
        const int rings = w * ppu > 3.0f ? 2 : 1;
        for (int ring = 1; ring <= rings; ++ring) {
            const float radius = w * static_cast<float>(ring) / static_cast<float>(rings);
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) * kPi / 4.0f;
                offsets.emplace_back(radius * std::cos(a), radius * std::sin(a));
            }
        }
    }
    Color outline = text.outlineColor;
    // Lets the outline fade along with the text.
    outline.a *= color.a;
    // Pass 0 lays down the outline of the whole text before pass 1 draws the glyphs, so no outline
    // covers a neighbouring letter. Without an outline the loop starts at pass 1.
    for (int pass = offsets.empty() ? 1 : 0; pass < 2; ++pass) {
        for (size_t i = 0; i < lines.size(); ++i) {
            const float width = fonts_.lineWidth(lines[i], text.font, text.fontStyle) * size;
            float pen = column == 0 ? r.x : column == 1 ? r.center().x - width * 0.5f : r.xMax() - width;
            // y points up, so each further line lies one step lower.
            const float baseline = top - lead - ascent - static_cast<float>(i) * lineStep;
            char32_t prev = 0;
            for (const char32_t cp : decodeUtf8(lines[i])) {
                const float plain = fonts_.advance(text.font, text.fontStyle, 0, cp) * size;
                const float withKern = fonts_.advance(text.font, text.fontStyle, prev, cp) * size;
                // The two advances differ by the kerning against the previous character, which has
                // to shift the pen before this glyph is placed. With 10 plain and 9 kerned, the
                // pen goes back 1, the glyph is drawn, then the pen moves on by 10.
                pen += withKern - plain;
                prev = cp;
                if (const GlyphBox* g = atlas.glyph(cp); g && g->visible) {
                    // Called just for glyphs that show, so a text of blanks does not break up the
                    // batch. Blank and undrawable glyphs still move the pen below.
                    use(atlas.texture(), clip_);
                    const ui::Rect box{pen + g->x0 * k, baseline + g->y0 * k, (g->x1 - g->x0) * k,
                                       (g->y1 - g->y0) * k};
                    const ui::Rect uv{g->u0, g->v0, g->u1 - g->u0, g->v1 - g->v0};
                    if (pass == 0) {
                        for (const Vec2 d : offsets)
                            quad(frame.toScreen, {box.x + d.x, box.y + d.y, box.width, box.height}, uv,
                                 outline, noShape, true);
                    } else {
                        quad(frame.toScreen, box, uv, color, noShape, true);
                    }
                }
                pen += plain;
            }
        }
    }
}

void UiDrawer::use(GLuint texture, const Clip& clip) {
    if (texture == texture_ && clip == currentClip_) return;
    // The waiting triangles belong to the old texture and clip, so they are drawn before either is
    // overwritten.
    flush();
    texture_ = texture;
    currentClip_ = clip;
}

void UiDrawer::polygon(const ui::Affine2& toScreen, const std::vector<Vec2>& fan, const ui::Rect& uvSpace,
                       const ui::Rect& uvRect, const Color& c, const Shape& shape, bool mask) {
    if (fan.size() < 3) return;
    // The batch may already hold other shapes, so indices count from here: a quad added after
    // another has base 4 and triangles 4, 5, 6 and 4, 6, 7.
    const auto base = static_cast<uint32_t>(verts_.size());
    for (const Vec2& p : fan) {
        const Vec2 s = toScreen.apply(p);
        // The texture coordinate follows from where the point lies in uvSpace: a quarter of the
        // way across gives uvRect.x plus a quarter of its width. The lower bound avoids dividing
        // by zero for a flat rect.
        const Vec2 t = (p - uvSpace.min()) / glm::max(uvSpace.size(), Vec2(1e-6f));
        const Vec2 local = (p - shape.centre) * shape.pixelsPerUnit;
        const Vec2 half = shape.half * shape.pixelsPerUnit;
        verts_.push_back({s.x, s.y, uvRect.x + t.x * uvRect.width, uvRect.y + t.y * uvRect.height, c.r, c.g,
                          c.b, c.a, local.x, local.y, half.x, half.y, shape.radius, mask ? 1.0f : 0.0f,
                          shape.soft});
    }
    // Each triangle shares the first point, so n points give n - 2 triangles. That point must see
    // the whole outline; a radial fill of more than half a turn works because its first point is
    // the centre.
    for (uint32_t i = 1; i + 1 < fan.size(); ++i) idx_.insert(idx_.end(), {base, base + i, base + i + 1});
}

void UiDrawer::quad(const ui::Affine2& toScreen, const ui::Rect& local, const ui::Rect& uv, const Color& c,
                    const Shape& shape, bool mask) {
    // The corners go round the rect in turn; in any crossing order the two triangles would overlap
    // and leave a gap.
    polygon(toScreen, {local.min(), {local.xMax(), local.y}, local.max(), {local.x, local.yMax()}}, local, uv,
            c, shape, mask);
}

void UiDrawer::flush() {
    if (idx_.empty()) return;
    // Bound here and not in use(), because uploads of pictures and new glyphs bind their own
    // textures while a batch is waiting.
    glBindTexture(GL_TEXTURE_2D, texture_);
    submit(currentClip_);
}

void UiDrawer::submit(const Clip& clip) {
    if (clip.on) {
        glEnable(GL_SCISSOR_TEST);
        // The scissor box is in window coordinates and ignores the viewport, so the area's origin
        // is added to the clip.
        glScissor(originX_ + clip.x, originY_ + clip.y, clip.w, clip.h);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Specifying the whole store anew lets the driver hand out fresh memory instead of waiting for
    // an earlier draw that still reads the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts_.size() * sizeof(Vertex)), verts_.data(),
                 GL_STREAM_DRAW);
    // Goes to the buffer recorded in the bound vertex array, so that array must be bound by now.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx_.size() * sizeof(uint32_t)),
                 idx_.data(), GL_STREAM_DRAW);
    if (const GlProgram* drawing = materialProgram_ ? materialProgram_ : program_)
        shaders_.drawStates().note(*drawing);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(idx_.size()), GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
    // Emptied after each draw so that the next batch's indices start at 0 again; clear() keeps the
    // capacity for reuse.
    verts_.clear();
    idx_.clear();
}

}  // namespace engine::gles
