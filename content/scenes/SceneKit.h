#pragma once
// Small helpers the scene builders use to place interface elements and modelled props, so each
// builder reads as a list of what stands where.
//
// The interface elements they make let the pointer through: most of what a screen shows is words,
// icons and cards that a press should pass on to the control or the station behind. What takes
// presses says so: a control made with makeButton (uiButton, uiIconButton), or an element handed to
// catchesPointer (a list one drags, a panel that keeps presses from what lies behind it).

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/math/math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/ActionSound.h"
#include "game/ui/ButtonFeel.h"
#include "game/ui/OverButton.h"

namespace thimble::content {

/// The game's palette: warm, bright and readable at arm's length.
namespace palette {
inline const engine::Color cream{0.99f, 0.95f, 0.88f, 1.0f};
inline const engine::Color peach{0.99f, 0.83f, 0.72f, 1.0f};
inline const engine::Color wall{0.99f, 0.87f, 0.80f, 1.0f};
inline const engine::Color wood{0.88f, 0.66f, 0.47f, 1.0f};
inline const engine::Color woodDark{0.62f, 0.42f, 0.29f, 1.0f};
inline const engine::Color coral{0.97f, 0.45f, 0.44f, 1.0f};
inline const engine::Color mint{0.42f, 0.82f, 0.70f, 1.0f};
inline const engine::Color sky{0.55f, 0.80f, 0.96f, 1.0f};
inline const engine::Color sun{1.00f, 0.80f, 0.30f, 1.0f};
inline const engine::Color ink{0.30f, 0.20f, 0.18f, 1.0f};
inline const engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
inline const engine::Color green{0.36f, 0.76f, 0.42f, 1.0f};
inline const engine::Color shade{0.10f, 0.07f, 0.06f, 0.55f};
// Deeper kin of coral and green, for words on the pale cards (they keep a readable contrast there).
inline const engine::Color berry{0.72f, 0.20f, 0.20f, 1.0f};
inline const engine::Color leaf{0.13f, 0.45f, 0.22f, 1.0f};
}  // namespace palette

/// Where an element sits in its parent: anchors, pivot, position and size in canvas units.
struct Layout {
    engine::Vec2 anchorMin{0.5f, 0.5f};
    engine::Vec2 anchorMax{0.5f, 0.5f};
    engine::Vec2 pivot{0.5f, 0.5f};
    engine::Vec2 position{0.0f, 0.0f};
    engine::Vec2 size{100.0f, 100.0f};

    /// Anchored at a point of the parent (0..1 each way), centred on it.
    static Layout at(float ax, float ay, engine::Vec2 position, engine::Vec2 size) {
        return {{ax, ay}, {ax, ay}, {0.5f, 0.5f}, position, size};
    }
    /// Filling the parent.
    static Layout fill() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}; }
};

engine::GameObject* uiObject(engine::Scene& s, const std::string& name, engine::GameObject* parent,
                             const Layout& layout);
engine::ui::Image* uiImage(engine::Scene& s, const std::string& name, engine::GameObject* parent,
                           const Layout& layout, const engine::Color& color, const std::string& sprite = {});
/// An element showing a texture given later (a picture made at run time).
engine::ui::RawImage* uiRawImage(engine::Scene& s, const std::string& name, engine::GameObject* parent,
                                 const Layout& layout);
/// Lets `element` take the pointer's presses (and so hide what lies under it from the pointer).
template <class G>
G* catchesPointer(G* element) {
    element->raycastTarget = true;
    return element;
}
/// Lays an element out in the part of its parent clear of the screen's notch, rounded corners and
/// gesture bar: for rows at the screen's edges, never for backgrounds that fill the screen.
void keepToSafeArea(engine::GameObject* element);
/// A panel with rounded corners (a sliced white sprite tinted by `color`).
engine::ui::Image* uiPanel(engine::Scene& s, const std::string& name, engine::GameObject* parent,
                           const Layout& layout, const engine::Color& color);

/// The interface's drawn shapes and icons (content/resources/Sprites, made by tools/make_icons.py).
namespace sprites {
inline constexpr const char* rounded = "Sprites/UI/rounded";
inline constexpr const char* soft = "Sprites/UI/soft";
inline constexpr const char* circle = "Sprites/UI/circle";
inline constexpr const char* tick = "Sprites/Icons/tick";
inline constexpr const char* key = "Sprites/Icons/key";
inline constexpr const char* coin = "Sprites/Icons/coin";
inline constexpr const char* hand = "Sprites/Icons/hand";
inline constexpr const char* replay = "Sprites/Icons/replay";
inline constexpr const char* star = "Sprites/Icons/star";
}  // namespace sprites
/// The smallest text a player reads at arm's length, in canvas units of the 720-wide layout; no
/// label is made or best-fitted below it.
inline constexpr int kMinTextSize = 28;

/// A label; best fit shrinks it as far as half its size to fit its rect, never below kMinTextSize.
engine::ui::Text* uiText(engine::Scene& s, const std::string& name, engine::GameObject* parent,
                         const Layout& layout, const std::string& text, int size, const engine::Color& color,
                         engine::ui::FontStyle style = engine::ui::FontStyle::Bold,
                         engine::ui::TextAnchor alignment = engine::ui::TextAnchor::MiddleCenter);
/// Makes `o` something the player presses: the control (an engine button unless told), the touch
/// guard, so stations ignore touches on it, and the feel every button answers a press with. The
/// element already on `o` (its face) is made to catch the pointer, so give `o` its face first.
template <class B = engine::ui::Button>
B* makeButton(engine::GameObject& o) {
    // The control's face is what the finger presses.
    if (auto* face = o.getComponent<engine::ui::Graphic>()) face->raycastTarget = true;
    auto* button = o.addComponent<B>();
    o.addComponent<OverButton>();
    o.addComponent<ButtonFeel>();
    return button;
}

/// Rings `text` with an outline so it reads over the scene behind it, wherever the camera looks.
void outline(engine::ui::Text& text, const engine::Color& color, float width = 3.0f);
/// A rounded button with a caption; it carries the touch guard, so stations ignore touches on it.
engine::ui::Button* uiButton(engine::Scene& s, const std::string& name, engine::GameObject* parent,
                             const Layout& layout, const engine::Color& color, const std::string& caption,
                             int captionSize = 44);
/// A round button showing an icon.
engine::ui::Button* uiIconButton(engine::Scene& s, const std::string& name, engine::GameObject* parent,
                                 const Layout& layout, const engine::Color& color, const std::string& icon);

/// Gives a dragged tool its action's sound: heard in throttled one-shots while the drag moves it,
/// from `initDrag` to `endDrag`.
ActionSound* dragSound(engine::GameObject& tool, const std::string& clip, float interval,
                       engine::Event<>& initDrag, engine::Event<>& endDrag);

/// A built mesh handed over to be shared by the renderers that draw it.
std::shared_ptr<engine::Mesh> share(engine::Mesh mesh);

/// The material of a material asset (such as "Materials/MaskMark"), or nullptr when it does not
/// load; then the log says that `user` (such as "the stain station") goes without it.
std::shared_ptr<engine::Material> materialAsset(const char* path, const std::string& user);

/// What a modelled prop is: a mesh in one colour at a pose under its parent. It takes the scene's
/// light unless it says otherwise: backdrops that should stay one even, bright colour are "unlit".
struct PropDef {
    std::string name;
    engine::GameObject* parent = nullptr;
    std::shared_ptr<engine::Mesh> mesh;
    engine::Color color = engine::Color::white();
    engine::Vec3 position{0.0f};
    engine::Vec3 eulerDegrees{0.0f};
    engine::Vec3 scale{1.0f};
    std::string shader = "lit";
};
engine::GameObject* createProp(engine::Scene& s, const PropDef& def);

/// A lit prop, in short.
engine::GameObject* prop(engine::Scene& s, const std::string& name, engine::GameObject* parent,
                         std::shared_ptr<engine::Mesh> mesh, const engine::Color& color,
                         const engine::Vec3& position, const engine::Vec3& eulerDegrees = engine::Vec3(0.0f),
                         const engine::Vec3& scale = engine::Vec3(1.0f));

/// An empty root object at a world position, looking at a point (camera viewpoints, move targets).
engine::GameObject* marker(engine::Scene& s, const std::string& name, const engine::Vec3& position,
                           const engine::Vec3& lookAt);
/// An empty object at a point of its parent, unturned (the ends of a seam, where stitches start).
engine::GameObject* markerUnder(engine::Scene& s, const std::string& name, engine::GameObject* parent,
                                const engine::Vec3& localPosition);

}  // namespace thimble::content
