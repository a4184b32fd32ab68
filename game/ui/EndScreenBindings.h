#pragma once
// Where the end screen's buttons lead, as authored: "Next customer" starts the next level (the
// scene reloads with the advanced counters), the video button says its videos are coming soon (no
// advert is shown, so it grants nothing), and on every third level a chest button opens the chest screen
// (every fifth, a gift button the gift screen), once each.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace thimble {
class EndGamePanel;
}

namespace thimble {

class EndScreenBindings : public engine::Component {
public:
    engine::Ref<EndGamePanel> panel;
    engine::Ref<engine::ui::Button> nextButton;
    engine::Ref<engine::ui::Button> claimButton;
    /// The video button's caption.
    engine::Ref<engine::ui::Text> claimCaption;
    static constexpr const char* kVideoCaption = "Coming soon";
    engine::Ref<engine::ui::Button> chestButton;
    engine::Ref<engine::ui::Button> giftButton;
    /// The two unlock boxes; one shown alone moves to the middle, and with neither the note shows.
    engine::Ref<engine::GameObject> currentBox;
    engine::Ref<engine::GameObject> nextBox;
    engine::Ref<engine::GameObject> allUnlockedNote;
    /// Levels that offer the chest screen and the gift screen: the multiples of these.
    int chestEvery = 3;
    int giftEvery = 5;

    /// Whether finishing `level` offers a screen given every `every` levels.
    static bool Offers(int level, int every) { return every > 0 && level > 0 && level % every == 0; }

protected:
    void onCreate() override;
    void onEnable() override;

private:
    void Next();
    void OpenChests();
    void OpenGift();

    void arrangeUnlockBoxes();

    bool chestsVisited_ = false;
    bool giftVisited_ = false;
};

}  // namespace thimble
