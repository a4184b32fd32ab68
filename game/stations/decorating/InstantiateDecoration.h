#pragma once
// A decoration button: each tap puts one more of its decoration on the garment, under the
// garment's object, marks it with its kind, and hands it to the size slider; a drag up from it
// carries one out to where the finger lets go.

#include "engine/core/PrefabRef.h"
#include "engine/core/core.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {
class ScrollRect;
}

namespace thimble {

class InstantiateDecoration : public engine::Component, public engine::ui::DragHandler {
public:
    /// The pop heard as a decoration goes on.
    static constexpr const char* kStickClip = "Audio/stick";
    /// The template spawned.
    engine::PrefabRef decoration;
    /// The button's picture; its texture is the kind of decoration it spawns.
    engine::Ref<engine::ui::Image> icon;

    /// The button's click (bound in content). Returns the new decoration (nullptr when none could
    /// be made: no garment, or no such template).
    engine::GameObject* NewDeco();
    /// The button's click as content binds it: a new decoration, unless the press was dragged off
    /// the button (the drag brought its own).
    void OnClick();

    // A drag off the button upwards carries a new decoration out of the tray under the finger and
    // leaves it where the finger lets go (thrown away over the trash); a sideways one scrolls the
    // tray the button sits in.
    void onBeginDrag(const engine::ui::PointerEventData& data) override;
    void onDrag(const engine::ui::PointerEventData& data) override;
    void onEndDrag(const engine::ui::PointerEventData& data) override;

protected:
    void onDisable() override;

private:
    engine::ui::ScrollRect* tray() const;

    engine::Ref<engine::GameObject> carried_;
    bool scrolling_ = false;
    bool dragging_ = false;  // this press became a drag: its click is not a tap
};

}  // namespace thimble
