#pragma once
// The bar under an element on the end screen: how far the levels played have come from the last
// unlock towards this element's level (full for the element this level unlocked).

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace thimble {
class UnlockItemSetter;
class UnlockableElementInfo;
}  // namespace thimble

namespace thimble {

class UnlockProgress : public engine::Component {
public:
    engine::Ref<engine::ui::Image> fill;

    /// The share 0..1 of the way to `element` once `levelsDone` levels are finished.
    static float Share(const UnlockableElementInfo& element, int levelsDone);

protected:
    void onEnable() override;
};

}  // namespace thimble
