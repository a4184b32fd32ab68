#pragma once
// A particle effect's state: the game plays, stops and tunes it; the window backend draws it.
// Headless runs keep the state (and a count of plays) so tests can check what the game asked for.

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class ParticleSystem : public Component {
public:
    /// The settings that shape every particle the system emits.
    struct MainModule {
        /// Seconds one cycle of emission lasts.
        float duration = 5.0f;
        /// Starts a new cycle when one ends, until stopped.
        bool looping = true;
        /// Seconds each particle lives.
        float startLifetime = 5.0f;
        /// World units per second at emission.
        float startSpeed = 5.0f;
        /// World units across at emission.
        float startSize = 1.0f;
        Color startColor = Color::white();
        /// Plays each time the component is enabled.
        bool playOnAwake = true;
    };

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }

    /// Particles emitted per second while playing.
    float emissionRate() const { return emissionRate_; }
    void setEmissionRate(float perSecond) { emissionRate_ = perSecond; }

    /// Starts playing (a system already playing keeps its place in the cycle); withChildren plays
    /// the systems on active objects below too.
    void play(bool withChildren = true);
    /// Stops emitting; particles already out would live on in the window.
    void stop(bool withChildren = true);

    /// From play() until stop(), or until a non-looping cycle and its last particles are over.
    bool isPlaying() const { return playing_; }
    /// Playing and still within its emission time.
    bool isEmitting() const { return playing_ && emitting_; }
    /// Seconds into the current cycle.
    float time() const { return time_; }
    /// Calls of play() and stop() so far (tests, and the backend noticing a restart).
    int playCount() const { return playCount_; }
    int stopCount() const { return stopCount_; }

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void playSelf();
    void stopSelf();

    MainModule main_;
    float emissionRate_ = 10.0f;
    bool playing_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    int playCount_ = 0;
    int stopCount_ = 0;
};

}  // namespace engine
