#pragma once
// Tells the player how a phase earns its star: in star phases a star sits at the end of the phase
// bar, dim until the bar reaches it and golden once it has; and the first time a star phase ends
// short of it, a brief word says so ("Fill the bar for a star"). The save remembers that the word
// was seen ("learnt_StarBar").

#include <string>

#include "engine/core/core.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/levelflow/Phases.h"

namespace thimble {

class StarMark : public engine::Component {
public:
    /// The star at the end of the bar (authored).
    engine::Ref<engine::ui::Image> star;
    /// The word shown once (authored), and what is switched on and scaled while it shows (its
    /// backing panel; the text's own object when none).
    engine::Ref<engine::ui::Text> tip;
    engine::Ref<engine::GameObject> tipPanel;

    static constexpr const char* kTipText = "Fill the bar for a star";
    /// Bar fill that earns the star (the game manager's own test).
    static constexpr float kStarFill = 0.99f;
    static constexpr float kTipSeconds = 2.4f;

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void OnInitPhase(Phases phase);
    void OnEndPhase(Phases phase);
    engine::Task ShowTip();
    engine::GameObject* tipObject() const;

    bool starPhase_ = false;
};

}  // namespace thimble
