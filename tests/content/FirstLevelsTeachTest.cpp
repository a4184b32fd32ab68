// A new player's first two levels, played in process by the autoplay on one fresh save: the first
// level shows each station's gesture hand once (and the save learns every station it met), the
// second level shows none.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content/autoplay/GesturePlayer.h"
#include "content/autoplay/LevelSeries.h"
#include "content/scenes/GarmentByName.h"
#include "content/scenes/LevelScene.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/EngineServices.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/GestureHint.h"
#include "game/levelflow/Playbook.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

class FirstLevelsTeachTest : public ContentFixture {
protected:
    FirstLevelsTeachTest() : ContentFixture(7) {}
};

TEST_F(FirstLevelsTeachTest, EachStationsHandShowsOnceInTheFirstLevelAndNeverInTheSecond) {
    // The dress meets every station: sewing, washing and dyeing, stains, ironing, patterns, decorating.
    loadLevel("Clothes/02_Dress");
    ASSERT_FALSE(HasFatalFailure());
    const Playbook* shipped = engine::assets::database().load<Playbook>("Autoplay/Playbook");
    ASSERT_NE(shipped, nullptr);
    // A new player looks a while before acting, long enough for the hand to come in.
    Playbook slow;
    slow.phases = shipped->phases;
    slow.afterLevel = shipped->afterLevel;
    slow.reactionSeconds = 1.5f;
    const Playbook* playbook = &slow;
    engine::GameObject* autoplay = rt.scenes().activeScene().createObject("Autoplay");
    auto quiet = [](const std::string&) {};
    autoplay->addComponent<GesturePlayer>(playbook, quiet);
    auto* series = autoplay->addComponent<LevelSeries>(quiet);
    rt.scenes().dontDestroyOnLoad(*autoplay);

    // For each level, the stations whose hand was on screen at some frame.
    std::map<int, std::set<std::string>> shown;
    std::set<std::string> met;
    for (int frame = 0; frame < 60 * 1200 && series->levelsDone() < 2; ++frame) {
        rt.step(1.0f / 60.0f);
        const GameManager* gm = GameManager::instance();
        if (!gm) continue;
        const std::string station = GestureHint::learntKey(gm->currentPhase);
        if (series->levelsDone() == 0 && gm->currentPhase != Phases::Intro &&
            gm->currentPhase != Phases::Order && gm->currentPhase != Phases::End &&
            station.find("Intro") == std::string::npos)
            met.insert(station);
        if (const engine::GameObject* hand = rt.scenes().findObject("GestureHand");
            hand && hand->activeInHierarchy())
            shown[series->levelsDone()].insert(station);
    }
    ASSERT_EQ(series->levelsDone(), 2) << "two levels are played through";

    // Every station the first level met was taught, and is learnt now.
    ASSERT_GE(met.size(), 6u);
    EXPECT_EQ(shown[0], met);
    for (const std::string& key : met) EXPECT_EQ(engine::prefs::store().getInt(key, 0), 1) << key;
    EXPECT_TRUE(shown[1].empty()) << "the second level teaches nothing again, e.g. " << *shown[1].begin();
}

}  // namespace
}  // namespace thimble::testing
