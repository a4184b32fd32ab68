#pragma once
// The decorating station's row of decoration buttons (one a decoration of the catalogue, shown
// while its item is unlocked) and the size slider, which resizes the decoration spawned or touched
// last.

#include <vector>

#include "engine/core/core.h"
#include "engine/ui/Slider.h"

namespace thimble {

class InstantiateDecoration;

class DecorationManager : public engine::Component {
public:
    /// The scene's station (the rule of engine::SceneSingleton); nullptr when there is none.
    static DecorationManager* instance() { return instanceR.get(); }

    /// Resizes the last decoration; its value is that decoration's local scale.
    engine::Ref<engine::ui::Slider> sizeSlider;
    /// The decoration spawned or touched last; none until then (and once it is thrown away).
    engine::Ref<engine::GameObject> lastDecoration;
    /// The buttons, authored; button k offers decoration k of the catalogue.
    std::vector<engine::Ref<InstantiateDecoration>> decorationButtons;
    /// Where new decorations appear, facing the way this object faces (authored): in front of the
    /// garment, towards the camera. Without one they appear at the world point (0, 2, -1), turned
    /// half round the vertical.
    engine::Ref<engine::GameObject> spawnPoint;

    /// Shows the button of every unlocked decoration and gives each button its decoration.
    void Setup();
    /// Makes `newDeco` the one the slider acts on, and the slider show its size.
    void SetNewDeco(engine::GameObject* newDeco);
    /// The slider's value-changed action: the last decoration takes its value as its scale, moving
    /// in to stay whole on the garment; a size at which it fits nowhere there is refused.
    void ChangeDecoSize();

protected:
    void onCreate() override { instanceR.claim(*this); }
    void onEnable() override;

private:
    static inline engine::SceneSingleton<DecorationManager> instanceR;
};

}  // namespace thimble
