#pragma once
// The level's celebration effects: a burst of stars at the end of every phase, and sparks while a
// phase may be completed.

#include "engine/core/core.h"
#include "engine/render/ParticleSystem.h"

namespace thimble {

class VFXManager : public engine::Component {
public:
    /// The scene's effects (the rule of engine::SceneSingleton: the one created or enabled last);
    /// nullptr when the scene has none.
    static VFXManager* instance() { return instanceR.get(); }
    static void setInstance(VFXManager* manager) { instanceR.set(manager); }

    /// The effects (authored).
    engine::Ref<engine::ParticleSystem> starsVFX;
    engine::Ref<engine::ParticleSystem> sparksVFX;

    /// Plays the stars burst.
    void DoStars();
    /// Starts the sparks (no further effect while they play) or stops them.
    void DoSparks(bool spark);

    /// Calls of DoStars so far.
    int starsPlayed() const { return starsPlayed_; }
    /// Whether the sparks play: the effect's own state, or what was asked when there is no effect.
    bool sparksPlaying() const;
    /// Times the sparks went from stopped to playing.
    int sparksStarted() const { return sparksStarted_; }

protected:
    void onCreate() override { instanceR.claim(*this); }
    void onEnable() override { instanceR.claim(*this); }

private:
    static inline engine::SceneSingleton<VFXManager> instanceR;
    int starsPlayed_ = 0;
    int sparksStarted_ = 0;
    bool sparksAsked_ = false;
};

}  // namespace thimble
