#pragma once
// Writes a readable trace of a level as it plays: phase begins and ends, the overall progress
// handed to the HUD, the customer's order, each star as it is earned with its reason, and the end of
// the game.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "game/levelflow/Phases.h"

namespace thimble {

class LevelTrace : public engine::Component {
public:
    using Writer = std::function<void(const std::string&)>;
    explicit LevelTrace(Writer writer) : write_(std::move(writer)) {}

    bool gameEnded() const { return ended_; }
    int phasesEnded() const { return phasesEnded_; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void OnInitPhase(Phases phase);
    void OnEndPhase(Phases phase);
    void OnEndGame();
    void OnCameraMovementEnded();
    std::string stamp() const;
    /// One line per star earned since the last look: "star: <reason>".
    void noteStars(const std::string& reason);

protected:
    void onUpdate() override;

private:
    Writer write_;
    bool ended_ = false;
    int phasesEnded_ = 0;
    // What the trace has told of the stars and the wishes met in this level.
    int stars_ = 0;
    bool colorMatched_ = false;
    bool decorationMatched_ = false;
};

}  // namespace thimble
