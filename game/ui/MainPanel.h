#pragma once
// The main menu, shown over the level while its Intro runs: the level label, the sub-level
// strip, a pointing-hand hint, and the Start, Customize and Settings buttons.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/LevelProgressSetter.h"

namespace thimble {

class TextDisplay;

class MainPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Text> levelNameLabel;
    engine::Ref<engine::ui::Button> buttonCustomize;
    engine::Ref<engine::ui::Button> buttonSettings;
    engine::Ref<engine::ui::Button> buttonStart;
    engine::Ref<LevelProgressSetter> levelProgress;
    engine::Ref<engine::GameObject> handIcon;
    engine::Ref<engine::GameObject> handPositionCustomize;
    engine::Ref<engine::GameObject> handPositionStart;
    engine::Ref<TextDisplay> textDisplay;

    void SetLevelName(const std::string& levelName);
    void ActionCustomize();
    void ActionSettings();
    void ActionStart();

    /// True when some category can unlock an item by the coin roulette and the player can pay for it.
    static bool SomeRandomUnlockIsAffordable();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDestroy() override;

private:
    void bind(const engine::Ref<engine::ui::Button>& button, void (MainPanel::*action)());
    void unbindAll();
};

}  // namespace thimble
