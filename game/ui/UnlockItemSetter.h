#pragma once
// Shows one level-gated element on the end screen: the one this level unlocks ("UNLOCKED"), or the
// next one still to come with the levels left ("NEXT UNLOCK IN 3 LEVELS", "BLOCKED").

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace thimble {

class UnlockableElementInfo;

class UnlockItemSetter : public engine::Component {
public:
    engine::Ref<engine::ui::Text> itemNameLabel;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> unlockLabel;
    engine::Ref<engine::ui::Text> nextUnlockLabel;
    /// Carried; the setter does not change it.
    engine::Ref<engine::ui::Image> lockIcon;

    /// Shows `element` as seen from the level now in the store (the one just played, while the
    /// end screen settles); hides the setter's object when there is no element.
    void Setup(const UnlockableElementInfo* unlockableElement);
    /// The element last shown; nullptr before Setup or when there was none.
    const UnlockableElementInfo* element() const { return element_; }

    /// The levels still to play before `element` unlocks, seen from `level`; 0 when finishing
    /// `level` unlocks it.
    static int LevelsToGo(const UnlockableElementInfo& element, int level);

private:
    const UnlockableElementInfo* element_ = nullptr;
};

}  // namespace thimble
