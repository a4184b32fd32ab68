#pragma once
// A decoration button: each tap spawns one more of its decoration in front of the garment, under
// the garment's object, tells the order which decoration it was, and hands it to the size slider.

#include "engine/core/PrefabRef.h"
#include "engine/core/core.h"
#include "engine/ui/Image.h"

namespace thimble {

class InstantiateDecoration : public engine::Component {
public:
    /// The pop heard as a decoration goes on.
    static constexpr const char* kStickClip = "Audio/stick";
    /// The template spawned.
    engine::PrefabRef decoration;
    /// The button's picture; its texture tells the order which decoration was chosen.
    engine::Ref<engine::ui::Image> icon;

    /// The button's click (bound in content). Returns the new decoration (nullptr when none could
    /// be made: no garment, or no such template).
    engine::GameObject* NewDeco();
};

}  // namespace thimble
