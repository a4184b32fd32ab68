#pragma once
// Base of the game's skinnable controls: ties a control to the interface skin. The controls apply
// the skin when the scene is authored (OnSkinUI), not when the game creates them.

#include "engine/core/Component.h"
#include "game/ui/flexible/FlexibleUIData.h"

namespace thimble::UITools {

class FlexibleUI : public engine::Component {
public:
    /// The skin the control was styled from; nullptr when there is none.
    FlexibleUIData* skinData = nullptr;

    /// Restyles the control from skinData; nothing in the base.
    virtual void OnSkinUI() {}

protected:
    /// Takes the skin of the content and applies it. Both controls replace this with an empty
    /// hook, so a running control keeps the look it was authored with.
    void onCreate() override;
};

}  // namespace thimble::UITools
