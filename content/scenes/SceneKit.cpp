/*
 * Turns short descriptions into scene objects. Interface elements all start in uiObject, which
 * applies the Layout; uiImage, uiRawImage and uiText add a graphic that ignores the pointer, and
 * the buttons build on those, with makeButton switching the pointer back on for the face alone.
 * Props go through createProp, and markers are bare objects with a pose. The returned pointers let
 * the caller adjust an element further after it is built.
 */
#include "content/scenes/SceneKit.h"

#include "engine/assets/assets.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshRenderer.h"

namespace thimble::content {

using namespace engine;

GameObject* uiObject(Scene& s, const std::string& name, GameObject* parent, const Layout& layout) {
    GameObject* o = s.createObject(name, parent);
    ui::RectTransform& rt = ui::RectTransform::of(*o);
    rt.anchorMin = layout.anchorMin;
    rt.anchorMax = layout.anchorMax;
    rt.pivot = layout.pivot;
    rt.anchoredPosition = layout.position;
    // The size adds to the span between the anchors. With both anchors at one point it is the
    // whole size; with anchors 0 to 1, {-24, -12} in a 200 by 80 parent leaves 176 by 68.
    rt.sizeDelta = layout.size;
    return o;
}

ui::Image* uiImage(Scene& s, const std::string& name, GameObject* parent, const Layout& layout,
                   const Color& color, const std::string& sprite) {
    auto* image = uiObject(s, name, parent, layout)->addComponent<ui::Image>();
    image->color = color;
    image->sprite = sprite;
    image->raycastTarget = false;
    return image;
}

ui::RawImage* uiRawImage(Scene& s, const std::string& name, GameObject* parent, const Layout& layout) {
    auto* image = uiObject(s, name, parent, layout)->addComponent<ui::RawImage>();
    image->raycastTarget = false;
    return image;
}

void keepToSafeArea(GameObject* element) {
    if (element) ui::RectTransform::of(*element).setKeepsToSafeArea(true);
}

ui::Image* uiPanel(Scene& s, const std::string& name, GameObject* parent, const Layout& layout,
                   const Color& color) {
    ui::Image* image = uiImage(s, name, parent, layout, color, sprites::rounded);
    image->type = ui::Image::Type::Sliced;
    return image;
}

ui::Text* uiText(Scene& s, const std::string& name, GameObject* parent, const Layout& layout,
                 const std::string& text, int size, const Color& color, ui::FontStyle style,
                 ui::TextAnchor alignment) {
    auto* t = uiObject(s, name, parent, layout)->addComponent<ui::Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->fontStyle = style;
    t->alignment = alignment;
    t->raycastTarget = false;
    t->bestFit = true;
    // Best fit works between minSize and maxSize, both held at 28 or more. Size 70 may shrink to
    // 35; size 44 stops at 28, as its half, 22, is too small; size 20 is raised to 28 and cannot
    // shrink.
    t->fontSize = std::max(kMinTextSize, size);
    t->maxSize = t->fontSize;
    t->minSize = std::max(kMinTextSize, size / 2);
    return t;
}

void outline(ui::Text& text, const Color& color, float width) {
    text.outlineColor = color;
    text.outlineWidth = width;
}

ui::Button* uiButton(Scene& s, const std::string& name, GameObject* parent, const Layout& layout,
                     const Color& color, const std::string& caption, int captionSize) {
    ui::Image* face = uiPanel(s, name, parent, layout, color);
    GameObject* o = &face->gameObject();
    // The panel's image must already be on the object, because makeButton looks for a graphic
    // there to catch presses. The caption stays transparent to the pointer, so a press on the
    // words reaches the face.
    auto* button = makeButton(*o);
    // White words ringed in ink read on every button colour and skin.
    outline(*uiText(s, name + "Caption", o, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-24, -12}}, caption,
                    captionSize, palette::white),
            palette::ink);
    return button;
}

ui::Button* uiIconButton(Scene& s, const std::string& name, GameObject* parent, const Layout& layout,
                         const Color& color, const std::string& icon) {
    ui::Image* face = uiImage(s, name, parent, layout, color, sprites::circle);
    GameObject* o = &face->gameObject();
    auto* button = makeButton(*o);
    // Anchors at 0.2 and 0.8 with size 0 keep the icon at 60% of the button: a 100-unit button
    // shows a 60-unit icon.
    uiImage(s, name + "Icon", o, {{0.2f, 0.2f}, {0.8f, 0.8f}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, palette::white,
            icon);
    return button;
}

ActionSound* dragSound(GameObject& tool, const std::string& clip, float interval, Event<>& initDrag,
                       Event<>& endDrag) {
    auto* sound = tool.addComponent<ActionSound>();
    sound->clip = clip;
    sound->interval = interval;
    sound->mover = &tool;
    // The handlers stay on the events and may be called after the sound is gone, so they hold a
    // Ref and test it instead of keeping the raw pointer.
    const Ref<ActionSound> heard(sound);
    initDrag.add([heard] {
        if (heard) heard->setActing(true);
    });
    endDrag.add([heard] {
        if (heard) heard->setActing(false);
    });
    return sound;
}

std::shared_ptr<Mesh> share(Mesh mesh) {
    return std::make_shared<Mesh>(std::move(mesh));
}

// Callers must be ready for nullptr. An AssetError is logged and goes no further, so a missing
// material does not stop the scene from being built; other exceptions still reach the caller.
std::shared_ptr<Material> materialAsset(const char* path, const std::string& user) {
    try {
        if (const auto* asset = assets::database().load<MaterialAsset>(path)) return asset->material();
    } catch (const assets::AssetError& e) {
        log().error("content: " + user + " goes without " + path + ": " + e.what());
    }
    return nullptr;
}

GameObject* createProp(Scene& s, const PropDef& def) {
    GameObject* o = s.createObject(def.name, def.parent);
    o->transform().setLocalPosition(def.position);
    o->transform().setLocalRotation(euler(def.eulerDegrees));
    o->transform().setLocalScale(def.scale);
    auto* r = o->addComponent<MeshRenderer>();
    r->setSharedMesh(def.mesh);
    Material& m = r->material();
    m.setColor(def.color);
    m.setShader(def.shader);
    return o;
}

// The values fill PropDef by position, so their order must follow its fields. Position, angles and
// scale share one type, and swapping them would still compile. The shader is left out and keeps
// its default, "lit".
GameObject* prop(Scene& s, const std::string& name, GameObject* parent, std::shared_ptr<Mesh> mesh,
                 const Color& color, const Vec3& position, const Vec3& eulerDegrees, const Vec3& scale) {
    return createProp(s, {name, parent, std::move(mesh), color, position, eulerDegrees, scale});
}

GameObject* marker(Scene& s, const std::string& name, const Vec3& position, const Vec3& lookAt) {
    GameObject* o = s.createObject(name);
    o->transform().setPosition(position);
    // Turning comes after placing, since the direction to lookAt depends on where the object
    // stands.
    o->transform().lookAt(lookAt);
    return o;
}

GameObject* markerUnder(Scene& s, const std::string& name, GameObject* parent, const Vec3& localPosition) {
    GameObject* o = s.createObject(name, parent);
    o->transform().setLocalPosition(localPosition);
    return o;
}

}  // namespace thimble::content
