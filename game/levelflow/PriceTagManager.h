#pragma once
// The price tag that pops up twice a level: when the customer arrives (the price offered for the
// job) and when the job is done (the price earned, by the stars). It writes both prices into the
// game manager; the cash display reads them.

#include "engine/core/core.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "game/levelflow/Phases.h"

namespace thimble {

class PriceTagManager : public engine::Component {
public:
    /// Seconds of the tag's growth as ShowPriceTag starts it.
    static constexpr float kTime = 0.7f;
    /// The price the customer offers.
    static constexpr float kIntroPrice = 5.0f;

    /// Scale of the tag over 0..1 while it grows (played backwards as it shrinks).
    engine::AnimationCurve tweenCurve;
    /// Scale over 0..1 of the bump that presents the earned price.
    engine::AnimationCurve tweenCurve2;
    /// The tag; its object is shown and hidden, its local scale animated.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::ui::Text> price;
    /// Sparkles while the earned price is presented.
    engine::Ref<engine::ParticleSystem> sparkles;

    /// Intro and End settle their price at once and start the tag's animation; any other phase
    /// hides it at once.
    void ShowPriceTag(Phases phase);
    /// The tag's animation: a delay of time / 2, growth over `time`, for End the earned price with
    /// a bump, then it waits for the running phase to reach half progress and shrinks away. A tag
    /// whose phase ended during the delay does not show.
    engine::Task BumpScale(float time, Phases phase);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void setScale(float factor);
};

}  // namespace thimble
