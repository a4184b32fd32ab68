#pragma once
// The spine of a level: builds the level's short list of phases from its garment, starts the
// level at Intro at the end of the first frame, and moves it one phase on with every
// CompleteCurrentPhase until End ends the game. Owns the game events the rest subscribes to.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/render/Camera.h"
#include "game/levelflow/ClothingArticle.h"
#include "game/levelflow/PhaseController.h"
#include "game/levelflow/Phases.h"
#include "game/util/GameStatics.h"

namespace thimble {

class GameManager : public engine::Component {
public:
    using EventHandler = std::function<void()>;
    using EventHandlerPhases = std::function<void(Phases)>;

    /// The scene's manager (the rule of engine::SceneSingleton); nullptr if none.
    static GameManager* instance() { return instanceR.get(); }
    static void setInstance(GameManager* manager) { instanceR.set(manager); }

    /// The phase now running.
    Phases currentPhase = Phases::Intro;
    /// Phases completed so far in this level.
    int32_t currentAmountOfPhases = 0;
    /// The short list: one controller per phase of this level, in Phases order.
    std::vector<engine::Ref<PhaseController>> phases;
    /// Stars earned in this level, at most 3.
    int32_t currentStars = 0;

    /// No step of the level flow raises it.
    static inline StaticEvent<> OnChangePhase;
    /// Raised when a phase ends.
    static inline StaticEvent<Phases> OnEndPhase;
    /// Raised when a phase begins.
    static inline StaticEvent<Phases> OnInitPhase;
    /// Raised once when the level ends.
    static inline StaticEvent<> OnEndGame;

    /// Prices of the price tag (the customer's offer and what is paid at the end).
    float initialPrice = 0.0f;
    float endPrice = 0.0f;
    /// The mended garment's scene object (authored); decorations go under it.
    engine::Ref<engine::GameObject> fixedCloth;
    /// The staging camera, handed over by the camera staging when it is enabled.
    engine::Ref<engine::Camera> currentCam;
    /// Build index of the scene a replay loads (authored).
    int32_t sceneToLoad = 0;
    /// The garment of this level. When nothing has chosen one by the manager's creation step,
    /// the manager picks one of the unlocked garments of "Clothes" itself.
    ClothingArticle* currentClothingArticle = nullptr;
    /// Position of the running phase in `phases`.
    int32_t currentPhaseInShortList = 0;

    /// phases[currentPhaseInShortList]; nullptr when the level has no such controller.
    PhaseController* currentPhaseController() const;
    /// Whether End has ended: until InitGame starts the level again, completing does nothing.
    bool levelEnded() const { return levelEnded_; }

    /// Why the level could not start (empty when it started): a content problem, also logged.
    const std::string& startError() const { return startError_; }

    /// Builds the short list from the catalogue and the garment.
    void Setup();
    /// Waits for the end of the frame, then starts the level.
    engine::Task InitGameDelayed();
    /// Starts the level at Intro.
    void InitGame();
    /// Ends the running phase and starts the next one, or ends the game after End. Does nothing
    /// once End has ended (a late Done, a prompt hiding, a stale fill), so a level ends once.
    void CompleteCurrentPhase();
    void EndGame();
    /// Reloads the level scene (sceneToLoad) at the end of the frame.
    void Replay();

    void NotifyInitPhase(Phases phase);
    /// Stars effect, then OnEndPhase, then the sparks stop.
    void NotifyEndPhase(Phases phase);
    void NotifyEndGame();
    void NotifyChangePhase();

protected:
    void onCreate() override;
    void onEnable() override;

private:
    static inline engine::SceneSingleton<GameManager> instanceR;

    /// One of the unlocked garments of "Clothes", picked at random; nullptr (with startError_
    /// set) when there is none.
    ClothingArticle* ChooseClothingArticle();
    /// Reports a content problem that keeps the level from starting.
    void refuseStart(const std::string& problem);

    std::string startError_;
    bool levelEnded_ = false;
};

}  // namespace thimble
