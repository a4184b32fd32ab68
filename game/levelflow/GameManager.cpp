/*
 * Builds a level's list of phase controllers from its garment and walks it from Intro to End,
 * telling the rest of the game through events. Creation picks a garment if none is set and runs
 * Setup; enabling queues InitGame for the end of the frame, and CompleteCurrentPhase then makes
 * each step. startError_ links the stages: once a content problem fills it, the later ones do not
 * start the level. currentPhase and currentPhaseInShortList describe the same phase in two ways
 * and have to move together.
 */
#include "game/levelflow/GameManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "game/levelflow/LevelManager.h"
#include "game/levelflow/PhaseInfo.h"
#include "game/ui/InGamePanels.h"
#include "game/ui/PanelsManager.h"
#include "game/ui/VFXManager.h"

namespace thimble {

namespace {

// Catalogues set in code have no file; name them by their position instead.
std::string describe(const PhaseInfo& info, size_t position) {
    return info.path().empty() ? "the phase at position " + std::to_string(position) + " of the catalogue"
                               : "phase " + info.path();
}

}  // namespace

PhaseController* GameManager::currentPhaseController() const {
    // An empty list, as a refused Setup leaves it, also lands here: position 0 is not below size
    // 0. Callers therefore have to expect nullptr.
    if (currentPhaseInShortList < 0 || static_cast<size_t>(currentPhaseInShortList) >= phases.size())
        return nullptr;
    return phases[static_cast<size_t>(currentPhaseInShortList)].get();
}

void GameManager::onCreate() {
    instanceR.claim(*this);
    // The clothes display, once it exists, chooses the garment in an earlier creation step.
    if (!currentClothingArticle) currentClothingArticle = ChooseClothingArticle();
    // Setup begins by clearing startError_, so running it after a failed choice would replace the
    // real reason with the vaguer "no garment was chosen".
    if (startError_.empty()) Setup();
}

void GameManager::onEnable() {
    instanceR.claim(*this);
    if (startError_.empty()) startTask(InitGameDelayed());
}

// Only records and logs the problem; it does not stop the caller, which has to return by itself. A
// non-empty startError_ is what onCreate, onEnable and InitGame test, so the text must not be
// empty.
void GameManager::refuseStart(const std::string& problem) {
    startError_ = problem;
    engine::log().error("levelflow: " + problem + "; the level cannot start");
}

ClothingArticle* GameManager::ChooseClothingArticle() {
    const std::vector<ClothingArticle*>& all = ClothingArticle::clothes();
    std::vector<ClothingArticle*> offered;
    // A garment without unlockInfo counts as unlocked; null entries are passed over.
    for (ClothingArticle* garment : all)
        if (garment && (!garment->unlockInfo || garment->unlockInfo->isUnlock())) offered.push_back(garment);
    if (offered.empty()) {
        refuseStart(all.empty() ? std::string("the resource folder \"Clothes\" holds no garment that loads")
                                : "no garment of \"Clothes\" is unlocked at level " +
                                      std::to_string(LevelManager::currentLevel()));
        return nullptr;
    }
    return offered[static_cast<size_t>(engine::random().range(0, static_cast<int>(offered.size())))];
}

void GameManager::Setup() {
    startError_.clear();
    // Setup can run again, so the controllers of an earlier run go first. Emptying the list before
    // the checks below means that a refusal leaves no phases rather than stale ones.
    for (const engine::Ref<PhaseController>& old : phases)
        if (old) engine::destroy(old->gameObject());
    phases.clear();

    const ClothingArticle* garment = currentClothingArticle;
    if (!garment) {
        refuseStart("no garment was chosen for the level");
        return;
    }
    const std::string garmentName = "garment " + garment->path();
    bool listsIntro = false;
    bool listsEnd = false;
    // An unknown name has to be caught here: the later search looks only for the names of real
    // members and would silently drop a misspelt phase.
    for (const std::string& name : garment->possiblePhases) {
        try {
            const Phases member = TorvelUtils::ToPhase(name);
            listsIntro = listsIntro || member == Phases::Intro;
            listsEnd = listsEnd || member == Phases::End;
        } catch (const std::invalid_argument&) {
            refuseStart(garmentName + " lists \"" + name + "\" in possiblePhases, which names no phase");
            return;
        }
    }
    // The level starts at Intro, and only the ending of End ends it.
    if (!listsIntro) {
        refuseStart(garmentName + " lists no \"Intro\" phase");
        return;
    }
    if (!listsEnd) {
        refuseStart(garmentName + " lists no \"End\" phase");
        return;
    }

    const std::vector<PhaseInfo*>* catalogue = nullptr;
    try {
        catalogue = &PhaseInfo::phases();
    } catch (const engine::assets::AssetError& e) {
        refuseStart(std::string("the phase catalogue did not load (") + e.what() + ")");
        return;
    }

    // Every member needs its tuning, whether this garment plays it or not: content missing one is
    // a mistake to report now rather than on the level that first plays it. The short list follows
    // member order whatever the order of possiblePhases.
    std::vector<Phases> members;
    for (size_t i = 0; i < catalogue->size(); ++i) {
        const PhaseInfo* info = (*catalogue)[i];
        if (!info) {
            refuseStart("the phase catalogue has no asset at position " + std::to_string(i));
            return;
        }
        try {
            (void)TorvelUtils::ToPhase(info->phaseName);
        } catch (const std::invalid_argument&) {
            refuseStart(describe(*info, i) + " has phaseName \"" + info->phaseName +
                        "\", which names no phase");
            return;
        }
    }
    // Walking the members rather than the garment's list sorts the phases and takes each at most
    // once. A garment listing End, Sewing_1, Intro, Intro yields Intro, Sewing_1, End.
    for (int v = 0; v < kPhasesCount; ++v) {
        const auto member = static_cast<Phases>(v);
        if (!PhaseInfo::of(member)) {
            refuseStart("the phase catalogue has no asset for \"" + PhasesName(member) +
                        "\" (no file of \"Phases\" describes it)");
            return;
        }
        const std::vector<std::string>& listed = garment->possiblePhases;
        if (std::find(listed.begin(), listed.end(), PhasesName(member)) != listed.end())
            members.push_back(member);
    }

    // Scene objects are created only after every check has passed, so a refusal leaves no
    // half-built list behind.
    engine::Scene& scene = gameObject().scene();
    for (const Phases member : members) {
        engine::GameObject* object = scene.createObject("Phase" + PhasesName(member));
        auto* controller = object->addComponent<PhaseController>();
        controller->Setup(member);
        phases.emplace_back(controller);
        object->transform().setParent(&transform(), false);
    }
}

engine::Task GameManager::InitGameDelayed() {
    // By the end of the first frame every component active at load has subscribed.
    co_await engine::endOfFrame();
    InitGame();
}

void GameManager::InitGame() {
    if (!startError_.empty()) {
        engine::log().error("levelflow: the level cannot start: " + startError_);
        return;
    }
    engine::log().info("Init Game");
    // Reopens CompleteCurrentPhase after an earlier ending. Phase and position are both set before
    // the event, so listeners already find Intro's state.
    levelEnded_ = false;
    currentPhase = Phases::Intro;
    currentPhaseInShortList = 0;
    NotifyInitPhase(Phases::Intro);
}

void GameManager::CompleteCurrentPhase() {
    // Ending the level twice would pay it twice and skip a level.
    if (levelEnded_) return;
    PhaseController* controller = currentPhaseController();
    if (!controller) {
        engine::log().warning("levelflow: CompleteCurrentPhase was called while no phase runs; ignored");
        return;
    }

    // The share of the phases between Intro and End that are done; End itself hands more than 1,
    // which the slider shows as full.
    const size_t listed = currentClothingArticle ? currentClothingArticle->possiblePhases.size() : 0;
    // The count is raised only further down, so it leaves out the phase now ending. With 5 phases
    // listed the divisor is 3: Intro hands 0/3, the next three 1/3, 2/3 and 3/3, and End 4/3. With
    // just Intro and End there is nothing between them to divide by, hence the fixed 1.
    const float progress =
        listed > 2 ? static_cast<float>(currentAmountOfPhases) / static_cast<float>(listed - 2) : 1.0f;
    if (PanelsManager* panels = PanelsManager::instance())
        if (InGamePanel* strip = panels->inGamePanel.get()) strip->SetInGameProgress(progress);

    const PhaseInfo* info = controller->phaseInfo();
    const InGamePanels* hud = InGamePanels::instance();
    // The star is granted before OnEndPhase is raised, so its listeners see the new total. The bar
    // counts as full from 0.99, and a missing HUD or bar earns no star.
    if (info && info->starIfCompleted && hud && hud->fillBar && hud->fillBar->fillAmount() >= 0.99f)
        currentStars = std::min(currentStars + 1, 3);

    const Phases ended = currentPhase;
    ++currentAmountOfPhases;
    // Listeners run while currentPhase and the position still point at the ending phase, though
    // currentAmountOfPhases already includes it.
    NotifyEndPhase(ended);

    if (static_cast<int>(currentPhase) >= kPhasesCount - 1) {
        // Set before EndGame so that an OnEndGame listener calling CompleteCurrentPhase returns at
        // once instead of ending the level again.
        levelEnded_ = true;
        EndGame();
        return;
    }

    ++currentPhaseInShortList;
    PhaseController* next = currentPhaseController();
    if (!next) {
        engine::log().error("levelflow: no phase follows " + PhasesName(ended) + " in the level's list");
        return;
    }
    try {
        // Updated before NotifyInitPhase, so that listeners reading currentPhase or
        // currentPhaseController() get the phase that is starting.
        currentPhase = TorvelUtils::ToPhase(next->phase);
    } catch (const std::invalid_argument& e) {
        engine::log().error(std::string("levelflow: the next phase controller ") + e.what());
        return;
    }
    NotifyInitPhase(currentPhase);
}

void GameManager::EndGame() {
    engine::log().info("End Game");
    NotifyEndGame();
}

void GameManager::Replay() {
    engine::scenes().loadScene(sceneToLoad);
}

void GameManager::NotifyInitPhase(Phases phase) {
    if (OnInitPhase.hasListeners()) OnInitPhase.raise(phase);
}

void GameManager::NotifyEndPhase(Phases phase) {
    if (VFXManager* vfx = VFXManager::instance()) vfx->DoStars();
    if (OnEndPhase.hasListeners()) OnEndPhase.raise(phase);
    // The instance is fetched again because the listeners have run in between and the earlier
    // pointer may no longer hold.
    if (VFXManager* vfx = VFXManager::instance()) vfx->DoSparks(false);
}

void GameManager::NotifyEndGame() {
    if (OnEndGame.hasListeners()) OnEndGame.raise();
}

void GameManager::NotifyChangePhase() {
    if (OnChangePhase.hasListeners()) OnChangePhase.raise();
}

}  // namespace thimble
