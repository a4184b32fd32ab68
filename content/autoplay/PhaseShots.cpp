/*
 * Decides which pictures of a level are due and names their files, leaving the taking to the
 * caller of takeDue(). Events mark a phase as begun, reached by the camera or ended, and takeDue()
 * turns that state into begin and end-screen pictures. It should be called every frame, because
 * the prompt's growth is judged from one call to the next.
 */
#include "content/autoplay/PhaseShots.h"

#include <cstdio>

#include "engine/core/Runtime.h"
#include "game/levelflow/CameraMovement.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/TextDisplay.h"

namespace thimble {

// The handlers capture this, so the object must stay at its address until the destructor removes
// them by their ids.
PhaseShots::PhaseShots(std::string dir) : dir_(std::move(dir)) {
    initId_ = GameManager::OnInitPhase.add([this](Phases p) { onInitPhase(p); });
    endId_ = GameManager::OnEndPhase.add([this](Phases p) { onEndPhase(p); });
    arrivedId_ = CameraMovement::OnCameraMovementEnded.add([this] { onCameraArrived(); });
    gameId_ = GameManager::OnEndGame.add([this] { onEndGame(); });
}

PhaseShots::~PhaseShots() {
    GameManager::OnInitPhase.remove(initId_);
    GameManager::OnEndPhase.remove(endId_);
    CameraMovement::OnCameraMovementEnded.remove(arrivedId_);
    GameManager::OnEndGame.remove(gameId_);
}

void PhaseShots::onEndGame() {
    if (gameEnded_) return;
    gameEnded_ = true;
    gameEndedAt_ = engine::time().time;
}

// Position 3 and the name Intro give "03_Intro_begin.png" for "begin".
std::string PhaseShots::pathOf(const char* which) const {
    char nn[16];
    std::snprintf(nn, sizeof nn, "%02d", position_);
    return dir_ + "/" + nn + "_" + name_ + "_" + which + ".png";
}

void PhaseShots::plan(const char* which, bool previousFrame) {
    // The path is fixed here, so the next phase may change name_ and position_ before the picture
    // is taken.
    due_.push_back({pathOf(which), previousFrame});
    ++planned_;
}

void PhaseShots::onInitPhase(Phases phase) {
    const GameManager* gm = GameManager::instance();
    running_ = true;
    // Without a manager the phases are numbered by counting on from the last one.
    position_ = gm ? gm->currentPhaseInShortList : nextPosition_;
    nextPosition_ = position_ + 1;
    name_ = PhasesName(phase);
    arrived_ = false;
    beginTaken_ = false;
    // Below any real scale, so the first look at a growing prompt never passes for its peak.
    lastPromptScale_ = -1.0f;
}

void PhaseShots::onEndPhase(Phases) {
    if (!running_) return;
    // A phase that ended before its begin picture (a glide replaced before it arrived) gets it now.
    if (!beginTaken_) plan("begin", true);
    plan("end", true);
    running_ = false;
}

void PhaseShots::onCameraArrived() {
    if (running_) arrived_ = true;
}

bool PhaseShots::promptShown() {
    const auto* prompt = engine::scenes().findObjectOfType<TextDisplay>();
    const engine::ui::Text* text = prompt ? prompt->canvasText.get() : nullptr;
    if (!text) return true;  // nothing to wait for
    // Under the main menu the prompt is off until Start is pressed.
    if (!text->gameObject().activeInHierarchy()) return false;
    if (text->text.empty()) return true;
    // Shown once it has grown in: its scale stops rising.
    const float scale = text->transform().localScale().x;
    // Scales of 0.4, 0.8, 1.0 and 1.0 give true on the fourth look.
    const bool peaked = scale > 0.0f && scale <= lastPromptScale_;
    lastPromptScale_ = scale;
    return peaked;
}

std::vector<PhaseShots::Picture> PhaseShots::takeDue() {
    if (running_ && arrived_ && !beginTaken_ && promptShown()) {
        plan("begin", false);
        beginTaken_ = true;
    }
    if (gameEnded_ && !endScreenTaken_ && engine::time().time - gameEndedAt_ >= kEndScreenDelay) {
        char nn[16];
        // Numbered one past the last phase, so it sorts after that phase's pictures.
        std::snprintf(nn, sizeof nn, "%02d", position_ + 1);
        due_.push_back({dir_ + "/" + nn + "_EndScreen.png", false});
        ++planned_;
        endScreenTaken_ = true;
    }
    std::vector<Picture> out;
    // Swapping empties the list, so each picture is handed out once.
    out.swap(due_);
    return out;
}

}  // namespace thimble
