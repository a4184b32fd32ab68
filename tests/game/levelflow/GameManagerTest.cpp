// The level's phase sequence: the short list, the events of each completion, stars, the start at
// the end of the first frame, and the content problems that keep a level from starting.

#include <string>
#include <vector>

#include "tests/game/levelflow/LevelflowFixture.h"

namespace thimble::testing {
namespace {

/// Subscribes when enabled, like every phase-bound component, and records what it hears.
class PhaseListener : public engine::Component {
public:
    // Entries from all three events go into one list in order of arrival, so comparing the whole
    // list also checks how inits, ends and the end of the game interleave.
    std::vector<std::string> heard;

protected:
    // The events belong to the GameManager class and not to one manager, so the subscriptions are
    // not tied to the life of a single level. Passing this with the handler gives onDisable() the
    // same pair to remove.
    void onEnable() override {
        GameManager::OnInitPhase.add(this, &PhaseListener::onInit);
        GameManager::OnEndPhase.add(this, &PhaseListener::onEnd);
        GameManager::OnEndGame.add(this, &PhaseListener::onEndGame);
    }
    // Must mirror onEnable() handler for handler: one left behind would still be registered on a
    // shared event after the listener is disabled.
    void onDisable() override {
        GameManager::OnInitPhase.remove(this, &PhaseListener::onInit);
        GameManager::OnEndPhase.remove(this, &PhaseListener::onEnd);
        GameManager::OnEndGame.remove(this, &PhaseListener::onEndGame);
    }

private:
    void onInit(Phases p) { heard.push_back("init " + PhasesName(p)); }
    void onEnd(Phases p) { heard.push_back("end " + PhasesName(p)); }
    void onEndGame() { heard.push_back("end game"); }
};

class GameManagerTest : public LevelflowFixture {};

// The content lists the phases out of order on purpose. The list is checked straight after
// loading, with no frame stepped by the test, so it has to be built during the load and sorted
// there.
TEST_F(GameManagerTest, ShortListFollowsPhaseOrderAsChildrenOfTheManager) {
    useLevelContent();  // listed as End, Ironing, Intro, Sewing_1, Order
    loadLevel();
    ASSERT_TRUE(manager->startError().empty()) << manager->startError();
    const std::vector<std::string> expected{"PhaseIntro", "PhaseOrder", "PhaseSewing_1", "PhaseIroning",
                                            "PhaseEnd"};
    ASSERT_EQ(manager->phases.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        PhaseController* pc = manager->phases[i].get();
        ASSERT_NE(pc, nullptr);
        EXPECT_EQ(pc->gameObject().name, expected[i]);
        // The controller's phase is the bare name, such as "Sewing_1", and its object's name is
        // that with "Phase" in front; both are compared with the same expected entry.
        EXPECT_EQ("Phase" + pc->phase, expected[i]);
        EXPECT_EQ(pc->transform().parent(), &manager->transform());
        EXPECT_EQ(pc->amountComplete(), 0.0f);
    }
    EXPECT_EQ(GameManager::instance(), manager);
}

TEST_F(GameManagerTest, LevelRunsEachPhaseOnceAndHandsTheStripItsProgress) {
    useLevelContent();
    PhaseListener* listener = nullptr;
    std::vector<float> progress;
    // The strip is read while OnEndPhase is being raised, so each recorded value is what the strip
    // holds at that moment of the completion, not what it settles on afterwards.
    GameManager::OnEndPhase.add([&](Phases) { progress.push_back(strip->inGameProgressValue()); });
    loadLevel(
        [&](engine::Scene& s) { listener = s.createObject("Listener")->addComponent<PhaseListener>(); });

    EXPECT_TRUE(listener->heard.empty()) << "the level starts at the end of the first frame, not at load";
    runtime.step(kFrame);
    // The listener was enabled in the same frame as the manager and still hears the start.
    ASSERT_EQ(listener->heard, std::vector<std::string>{"init Intro"});
    EXPECT_TRUE(runtime.log().contains("Init Game"));
    // The start must happen once and not on every frame end, so three more frames may add nothing
    // to the list.
    runtime.run(3, kFrame);
    EXPECT_EQ(listener->heard.size(), 1u) << "Intro begins once";

    // One completion for each of the five listed phases. The first four each end a phase and begin
    // the next; the fifth ends End, which has no successor, and so brings "end game" in place of
    // another init.
    for (int i = 0; i < 5; ++i) manager->CompleteCurrentPhase();
    const std::vector<std::string> expected{"init Intro",    "end Intro",    "init Order",   "end Order",
                                            "init Sewing_1", "end Sewing_1", "init Ironing", "end Ironing",
                                            "init End",      "end End",      "end game"};
    EXPECT_EQ(listener->heard, expected);
    // k / (n - 2) with n = 5 listed phases; End hands more than 1 (a full slider).
    ASSERT_EQ(progress.size(), 5u);
    // Here k counts the phases completed before this one. Intro's completion has k = 0 and gives
    // 0/3, Order's has k = 1 and gives 1/3, and End's has k = 4 and gives 4/3, which is not
    // clamped in the value handed over.
    const float want[] = {0.0f, 1.0f / 3.0f, 2.0f / 3.0f, 1.0f, 4.0f / 3.0f};
    for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(progress[i], want[i]) << "completion " << i + 1;
    // Completing End leaves it as the current phase, while the counter still moves on to 5, one
    // past the last index of the short list.
    EXPECT_EQ(manager->currentPhase, Phases::End);
    EXPECT_EQ(manager->currentAmountOfPhases, 5);
    EXPECT_TRUE(runtime.log().contains("End Game"));
}

// The rows pin the bar's threshold between 0.98, which earns nothing, and 0.99, which earns a
// star. They also show that the count stays at 3 when it is already there, and that a full bar
// earns nothing in a phase without starIfCompleted.
TEST_F(GameManagerTest, StarNeedsAStarPhaseAndAFullBar) {
    const struct {
        bool starPhase;
        int starsBefore;
        float fill;
        int starsAfter;
    } cases[] = {
        {true, 0, 0.98f, 0}, {true, 0, 0.99f, 1}, {true, 1, 1.0f, 2}, {true, 3, 1.0f, 3}, {false, 0, 1.0f, 0},
    };
    for (const auto& c : cases) {
        PhaseTuning tuning;
        if (c.starPhase) tuning[Phases::Sewing_1] = R"("starIfCompleted": true)";
        useLevelContent(tuning);
        startLevel();
        advanceTo(Phases::Sewing_1);
        // Set only after advanceTo(), so that the completions made on the way to Sewing_1 cannot
        // disturb the row's starting count.
        manager->currentStars = c.starsBefore;
        // The bar is set directly and not through the controller's FillTo(), so the star is tested
        // against what the bar shows at the moment of completion.
        fillBar->setFillAmount(c.fill);
        manager->CompleteCurrentPhase();
        EXPECT_EQ(manager->currentStars, c.starsAfter)
            << "star phase " << c.starPhase << ", " << c.starsBefore << " stars, bar " << c.fill;
    }
}

TEST_F(GameManagerTest, StarsPlayBeforeEndPhaseSubscribersAndSparksStopAfter) {
    useLevelContent();
    startLevel();
    running()->FillTo(0.6f);  // past the threshold: sparks play
    ASSERT_TRUE(vfx->sparksPlaying());
    // Both starting values differ from the expected ones, so the test also fails if the subscriber
    // is never called.
    int starsSeen = -1;
    bool sparksSeen = false;
    GameManager::OnEndPhase.add([&](Phases) {
        starsSeen = vfx->starsPlayed();
        sparksSeen = vfx->sparksPlaying();
    });
    manager->CompleteCurrentPhase();
    EXPECT_EQ(starsSeen, 1);
    EXPECT_TRUE(sparksSeen);
    // No frame is stepped after the completion, so the sparks have to stop within the
    // CompleteCurrentPhase() call itself.
    EXPECT_FALSE(vfx->sparksPlaying());
}

TEST_F(GameManagerTest, GarmentIsChosenAmongTheUnlockedOnes) {
    engine::assets::MemoryFiles files = phaseFiles();
    files["UnlokableElements/Dress.json"] = R"({"id": "dress", "unlockAtLevel": 3})";
    files["Clothes/00_Dress.json"] = garmentJson(shirtPhases(), "UnlokableElements/Dress");
    files["Clothes/01_Shirt.json"] = garmentJson(shirtPhases());
    useContent(files);
    // The choice varies between loads, so one load would prove little. If the dress were wrongly
    // offered with equal odds, six shirts in a row would come up once in 64 tries.
    for (int i = 0; i < 6; ++i) {
        loadLevel();
        ASSERT_NE(manager->currentClothingArticle, nullptr);
        EXPECT_EQ(manager->currentClothingArticle->path(), "Clothes/01_Shirt");
    }
    // The level equals unlockAtLevel, which tests the boundary: 3 is enough for an element
    // unlocked at 3. The content is not set again, so the stored level must be read at load time.
    engine::prefs::store().setInt("currentLevel", 3);
    bool dressChosen = false;
    // Stops at the first dress. With equal odds, twenty loads without one would happen about once
    // in a million runs.
    for (int i = 0; i < 20 && !dressChosen; ++i) {
        loadLevel();
        dressChosen = manager->currentClothingArticle->path() == "Clothes/00_Dress";
    }
    EXPECT_TRUE(dressChosen) << "once unlocked, the dress is offered too";
}

TEST_F(GameManagerTest, ContentThatCannotRunStopsTheStartWithAReadableReason) {
    const std::vector<std::string> noEnd{"Intro", "Ironing"};
    const std::vector<std::string> noIntro{"Ironing", "End"};
    const std::vector<std::string> badName{"Intro", "Sewing_9", "End"};
    engine::assets::MemoryFiles malformed = phaseFiles();
    // The name differs from a real phase only in its capital letter, and that is enough for the
    // file to be refused.
    malformed[phaseFile(Phases::Order)] = R"({"phaseName": "order"})";
    engine::assets::MemoryFiles missing = phaseFiles();
    missing.erase(phaseFile(Phases::Ironing));
    engine::assets::MemoryFiles twice = phaseFiles();
    // The usual Ironing file stays in place, so this one is the second claim to the phase, and the
    // error is expected to name it and not the first.
    twice["Phases/99_Ironing.json"] = R"({"phaseName": "Ironing"})";
    engine::assets::MemoryFiles locked = phaseFiles();
    locked["UnlokableElements/Shirt.json"] = R"({"id": "shirt", "unlockAtLevel": 9})";
    locked["Clothes/01_Shirt.json"] = garmentJson(shirtPhases(), "UnlokableElements/Shirt");

    // Takes the files by value, so every case gets its own copy and the maps prepared above stay
    // unchanged.
    auto withGarment = [](engine::assets::MemoryFiles files, const std::vector<std::string>& phases) {
        files["Clothes/01_Shirt.json"] = garmentJson(phases);
        return files;
    };
    const struct {
        const char* what;
        engine::assets::MemoryFiles files;
        std::string reason;
    } cases[] = {
        {"no garment", phaseFiles(), "the resource folder \"Clothes\" holds no garment"},
        {"no End", withGarment(phaseFiles(), noEnd), "garment Clothes/01_Shirt lists no \"End\" phase"},
        {"no Intro", withGarment(phaseFiles(), noIntro), "garment Clothes/01_Shirt lists no \"Intro\" phase"},
        {"bad name", withGarment(phaseFiles(), badName),
         "garment Clothes/01_Shirt lists \"Sewing_9\" in possiblePhases, which names no phase"},
        {"malformed phase", withGarment(malformed, shirtPhases()), "Phases/01_Order.json"},
        {"a phase missing", withGarment(missing, shirtPhases()),
         "the phase catalogue has no asset for \"Ironing\""},
        {"two files for one phase", withGarment(twice, shirtPhases()),
         "Phases/99_Ironing.json: field 'phaseName'"},
        {"no phase assets", withGarment({}, shirtPhases()), "the phase catalogue has no asset for \"Intro\""},
        {"all locked", locked, "no garment of \"Clothes\" is unlocked at level 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, an error logged by an earlier case could satisfy the log check of a later
        // one.
        runtime.log().clear();
        useContent(c.files);
        int initPhases = 0;
        // The lambda has no owner object, so its id is kept for removal. It refers to a counter
        // local to this pass of the loop and must be removed before the pass ends, or later loads
        // would call it with a dead reference.
        const engine::ListenerId id = GameManager::OnInitPhase.add([&](Phases) { ++initPhases; });
        loadLevel();
        // A healthy level starts at the end of its first frame, so the checks below mean something
        // only once that moment has passed.
        runtime.run(3, kFrame);
        EXPECT_NE(manager->startError().find(c.reason), std::string::npos) << manager->startError();
        EXPECT_TRUE(logHas(engine::LogLevel::Error,
                           "levelflow: " + manager->startError() + "; the level cannot start"));
        EXPECT_FALSE(runtime.log().contains("Init Game"));
        EXPECT_EQ(initPhases, 0);
        EXPECT_EQ(running(), nullptr);
        manager->CompleteCurrentPhase();  // the Done button of a level that never started: ignored
        EXPECT_EQ(manager->currentAmountOfPhases, 0);
        GameManager::OnInitPhase.remove(id);
    }
}

TEST_F(GameManagerTest, PhaseFilesInAnyOrderTuneTheirOwnPhases) {
    // Ironing's file sorts last and Intro's has no number: each controller still reads its own.
    engine::assets::MemoryFiles files = phaseFiles();
    files.erase(phaseFile(Phases::Ironing));
    files.erase(phaseFile(Phases::Intro));
    files["Phases/99_Ironing.json"] = R"({"phaseName": "Ironing", "fillTime": 7})";
    // This file gives no phaseName, yet its asset must come out as Intro: the name is then taken
    // from the file's own name.
    files["Phases/Intro.json"] = R"({"fillTime": 3})";
    files["Clothes/01_Shirt.json"] = garmentJson(shirtPhases());
    useContent(files);
    loadLevel();
    ASSERT_TRUE(manager->startError().empty()) << manager->startError();
    ASSERT_EQ(manager->phases.size(), 5u);
    for (const auto& pc : manager->phases) {
        ASSERT_NE(pc->phaseInfo(), nullptr) << pc->phase;
        EXPECT_EQ(pc->phaseInfo()->phaseName, pc->phase);
    }
    EXPECT_EQ(manager->phases.front()->phaseInfo()->fillTime, 3.0f);
    // Index 3 follows from the phase order Intro, Order, Sewing_1, Ironing, End, and not from
    // where the file sorts.
    EXPECT_EQ(manager->phases[3]->phase, "Ironing");
    EXPECT_EQ(manager->phases[3]->phaseInfo()->fillTime, 7.0f);
}

// The table of failing content looks for the reason as a part of the error; this fixes the
// complete log line, with its prefix and its ending.
TEST_F(GameManagerTest, ExactMessageForAGarmentWithoutEnd) {
    useLevelContent({}, {"Intro", "Order"});
    loadLevel();
    EXPECT_TRUE(logHas(engine::LogLevel::Error,
                       "levelflow: garment Clothes/01_Shirt lists no \"End\" phase; the level cannot start"));
}

TEST_F(GameManagerTest, ReplayBuildsTheLevelAfreshWithTheSameCatalogue) {
    useLevelContent();
    // The scene is registered under index 0 and the manager's sceneToLoad is 0 too, so Replay()
    // loads this same scene again.
    runtime.scenes().registerScene(0, "Level", [&](engine::Scene& s) {
        s.createObject("GameManager")->addComponent<GameManager>()->sceneToLoad = 0;
    });
    runtime.scenes().loadSceneNow(0);
    runtime.step(kFrame);
    GameManager* first = GameManager::instance();
    ASSERT_NE(first, nullptr);
    // The raw pointer dangles once the old scene is gone. The Ref can still be tested then, so it
    // is what shows that the manager was destroyed.
    const engine::Ref<GameManager> firstRef(first);
    // Holds pointers, so the comparison at the end demands the very same PhaseInfo objects after
    // the reload and not merely equal ones.
    const std::vector<PhaseInfo*> catalogue = PhaseInfo::phases();
    // Moves the first level off its starting state, so that a count of 0 after the replay can only
    // come from a fresh start.
    first->CompleteCurrentPhase();
    std::vector<Phases> inits;
    // Added after the first level's Intro and Order have begun, so only phases begun from here on
    // are recorded.
    GameManager::OnInitPhase.add([&](Phases p) { inits.push_back(p); });

    first->Replay();
    EXPECT_EQ(GameManager::instance(), first) << "the reload happens at the end of the frame";
    runtime.step(kFrame);  // the old scene goes, the new one is built
    runtime.step(kFrame);  // its first frame ends: Intro again
    EXPECT_FALSE(firstRef) << "the old manager went with its scene";
    GameManager* second = GameManager::instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->currentAmountOfPhases, 0);
    EXPECT_EQ(inits, std::vector<Phases>{Phases::Intro});
    EXPECT_EQ(PhaseInfo::phases(), catalogue);
}

}  // namespace
}  // namespace thimble::testing

namespace thimble::testing {
namespace {

TEST_F(GameManagerTest, ALevelEndsOnceUntilItIsStartedAgain) {
    useLevelContent();
    PhaseListener* listener = nullptr;
    startLevel(
        [&](engine::Scene& s) { listener = s.createObject("Listener")->addComponent<PhaseListener>(); });
    advanceTo(Phases::End);
    manager->CompleteCurrentPhase();
    ASSERT_TRUE(manager->levelEnded());
    // A copy, because the listener keeps appending to its own list while the extra completions
    // run.
    const std::vector<std::string> once = listener->heard;
    ASSERT_EQ(once.back(), "end game");

    // A late Done, a prompt hiding, a stale fill: none of them ends the level again.
    manager->CompleteCurrentPhase();
    manager->CompleteCurrentPhase();
    EXPECT_EQ(listener->heard, once);

    // A level started again ends again, once.
    listener->heard.clear();
    // Restarts the same manager without loading a scene, so the mark that the level has ended must
    // be cleared here for a second "end game" to be possible.
    manager->InitGame();
    EXPECT_FALSE(manager->levelEnded());
    advanceTo(Phases::End);
    manager->CompleteCurrentPhase();
    manager->CompleteCurrentPhase();
    ASSERT_FALSE(listener->heard.empty());
    EXPECT_EQ(listener->heard.front(), "init Intro");
    EXPECT_EQ(std::count(listener->heard.begin(), listener->heard.end(), "end game"), 1);
}

TEST_F(GameManagerTest, OnlyTheRunningControllerRaisesShowsAndCompletes) {
    useLevelContent({{Phases::Order, R"("autoComplete": true)"}});
    startLevel();
    advanceTo(Phases::Order);
    // Kept in a variable because running() changes with the phase; after the completion below it
    // would no longer give Order's controller.
    PhaseController* order = running();
    PhaseController* intro = manager->phases.front().get();
    int changes = 0;
    PhaseController::OnChangeCompleted.add([&](float) { ++changes; });

    // The ended Intro's controller stores what it is given and does nothing else.
    intro->FillTo(1.0f);
    EXPECT_EQ(intro->amountComplete(), 1.0f);
    EXPECT_EQ(changes, 0);
    // The amount is full, so what holds canDone() back here is that Intro is no longer the running
    // phase.
    EXPECT_FALSE(intro->canDone());
    EXPECT_EQ(manager->currentPhase, Phases::Order);
    // So does a later phase's controller before its phase begins.
    manager->phases[2]->FillTo(1.0f);
    EXPECT_EQ(manager->currentPhase, Phases::Order);
    EXPECT_EQ(changes, 0);

    // The running one completes its phase as before.
    order->FillTo(1.0f);
    // Exactly one change: filling Order reports once, and moving on to Sewing_1 as part of the
    // same call adds no report of its own.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(manager->currentPhase, Phases::Sewing_1);

    // After the level ends, End's own controller no longer completes anything.
    advanceTo(Phases::End);
    manager->CompleteCurrentPhase();
    // Reset because the completions on the way to End may have raised the event themselves.
    changes = 0;
    running()->FillTo(0.5f);
    EXPECT_EQ(changes, 0);
}

TEST_F(GameManagerTest, AGarmentWithOnlyIntroAndEndRunsAndFillsTheStrip) {
    // With two listed phases the usual k / (n - 2) would be 0 / 0 at Intro's completion. The strip
    // is expected to get 1, a full one, instead.
    useLevelContent({}, {"Intro", "End"});
    PhaseListener* listener = nullptr;
    startLevel(
        [&](engine::Scene& s) { listener = s.createObject("Listener")->addComponent<PhaseListener>(); });
    manager->CompleteCurrentPhase();
    EXPECT_FLOAT_EQ(strip->inGameProgressValue(), 1.0f) << "no work phases: nothing divides by zero";
    manager->CompleteCurrentPhase();
    const std::vector<std::string> expected{"init Intro", "end Intro", "init End", "end End", "end game"};
    EXPECT_EQ(listener->heard, expected);
}

}  // namespace
}  // namespace thimble::testing
