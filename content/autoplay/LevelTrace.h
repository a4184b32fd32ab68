#pragma once
// Writes a readable trace of a level as it plays: phase begins and ends, the overall progress
// handed to the HUD, stars, and the end of the game.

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

    Writer write_;
    bool ended_ = false;
    int phasesEnded_ = 0;
};

}  // namespace thimble
