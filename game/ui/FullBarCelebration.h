#pragma once
// The moment a phase's bar fills: a little fanfare, the bar swells and settles, and a handful of
// stars fly out from its end. Once a phase, however long the bar then stays full, and only in
// phases that show their bar.

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/ui/Image.h"
#include "game/levelflow/Phases.h"
#include "game/ui/ScalePunch.h"

namespace thimble {

class FullBarCelebration : public engine::Component {
public:
    static constexpr const char* kClip = "Audio/fanfare";
    /// Fill that counts as full (the star's own threshold).
    static constexpr float kFullAt = 0.99f;
    static constexpr float kBurstSeconds = 0.7f;
    /// Canvas units the farthest burst star travels (each goes its own share of it).
    static constexpr float kBurstReach = 120.0f;

    /// What swells: the bar with its back (authored).
    engine::Ref<engine::GameObject> bar;
    /// The burst's stars, at rest where they start and hidden (authored).
    std::vector<engine::Ref<engine::ui::Image>> burst;

    /// Times the bar has celebrated.
    int celebrations() const { return celebrations_; }
    /// Whether the burst is flying.
    bool bursting() const { return burstLeft_ > 0.0f; }

    /// The celebration itself (the bar's filling calls it once a phase).
    void Celebrate();

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onLateUpdate() override;

private:
    void OnChangeCompleted(float amount);
    void OnInitPhase(Phases phase);
    void placeBurst(float progress);
    /// Where each burst star rests, taken before it first flies.
    void captureRest();

    /// One burst star's way out, drawn when the burst starts.
    struct Flight {
        float angle = 0.0f;  // radians, from the bar's end
        float reach = 0.0f;  // canvas units
        float size = 1.0f;
        float spin = 0.0f;   // degrees over the flight
        float delay = 0.0f;  // share of the burst before it sets off
    };

    ScalePunch pulse_{0.14f, 0.08f, 0.32f};
    std::vector<engine::Vec2> burstRest_;
    std::vector<Flight> flights_;
    float burstLeft_ = 0.0f;
    bool celebrated_ = false;
    int celebrations_ = 0;
};

}  // namespace thimble
