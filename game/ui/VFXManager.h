#pragma once
// The level's celebration effects: a burst of stars at the end of every phase, and sparks while
// a phase may be completed. For now it records what it was asked to play; the particle systems
// come with the effects.

#include "engine/core/core.h"

namespace thimble {

class VFXManager : public engine::Component {
public:
    /// The most recently enabled manager; nullptr when the scene has none.
    static VFXManager* instance();
    static void setInstance(VFXManager* manager) { instanceR = manager; }

    /// Plays the stars burst.
    void DoStars() { ++starsPlayed_; }
    /// Starts the sparks (no further effect while they play) or stops them.
    void DoSparks(bool spark);

    int starsPlayed() const { return starsPlayed_; }
    bool sparksPlaying() const { return sparksPlaying_; }
    /// Times the sparks went from stopped to playing.
    int sparksStarted() const { return sparksStarted_; }

protected:
    void onEnable() override { instanceR = this; }

private:
    static inline engine::Ref<VFXManager> instanceR;
    int starsPlayed_ = 0;
    int sparksStarted_ = 0;
    bool sparksPlaying_ = false;
};

}  // namespace thimble
