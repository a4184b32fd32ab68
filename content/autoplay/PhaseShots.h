#pragma once
// Plans the pictures of a level for review and store screenshots: for every phase, one when the
// camera has arrived and its prompt is shown (NN_<Phase>_begin.png) and one of the last frame
// before the phase ends (NN_<Phase>_end.png), NN being the phase's position in the level from 00;
// and once the level has ended, the end-of-level screen when its reward has settled
// (NN_EndScreen.png, NN following the last phase).
// The window asks after every frame which pictures are due and takes them; this class only listens
// to the level and decides.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/levelflow/Phases.h"

namespace thimble {

class PhaseShots {
public:
    struct Picture {
        /// Where the picture goes: DIR/NN_<Phase>_begin.png or ..._end.png.
        std::string path;
        /// The frame before this one (the last one drawn before the phase ended), not this one.
        bool previousFrame = false;
    };

    explicit PhaseShots(std::string dir);
    ~PhaseShots();
    PhaseShots(const PhaseShots&) = delete;
    PhaseShots& operator=(const PhaseShots&) = delete;

    /// After a frame's step: the pictures due from this frame's drawing or the one before.
    std::vector<Picture> takeDue();
    /// Pictures planned so far.
    int planned() const { return planned_; }
    /// The end-of-level screen's picture has been planned (the level is over and pictured).
    bool finished() const { return endScreenTaken_; }
    /// Seconds after the level's end at which the end screen is pictured (its coins have flown).
    static constexpr float kEndScreenDelay = 3.0f;

private:
    void onInitPhase(Phases phase);
    void onEndPhase(Phases phase);
    void onCameraArrived();
    void onEndGame();
    std::string pathOf(const char* which) const;
    void plan(const char* which, bool previousFrame);
    bool promptShown();

    std::string dir_;
    engine::ListenerId initId_ = 0, endId_ = 0, arrivedId_ = 0, gameId_ = 0;
    bool gameEnded_ = false;
    bool endScreenTaken_ = false;
    double gameEndedAt_ = 0.0;
    bool running_ = false;  // a phase is running
    int position_ = 0;
    int nextPosition_ = 0;  // without a game manager, phases count from 00
    std::string name_;
    bool arrived_ = false;
    bool beginTaken_ = false;
    float lastPromptScale_ = -1.0f;
    std::vector<Picture> due_;
    int planned_ = 0;
};

}  // namespace thimble
