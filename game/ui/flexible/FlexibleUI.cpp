/*
 * Loads the skin before applying it, since OnSkinUI overrides may read skinData.
 */
#include "game/ui/flexible/FlexibleUI.h"

namespace thimble::UITools {

void FlexibleUI::onCreate() {
    skinData = FlexibleUIData::Load();
    OnSkinUI();
}

}  // namespace thimble::UITools
