// The autoplay's playbook: the shipped one reads, with its end-screen steps; a malformed one says
// which file and field are wrong.

#include <gtest/gtest.h>

#include <string>

#include "content/autoplay/Playbook.h"
#include "engine/assets/assets.h"
#include "engine/core/core.h"

namespace thimble::testing {
namespace {

TEST(Playbook, TheShippedPlaybookLeavesTheEndScreenByNextCustomer) {
    engine::Runtime rt;
    rt.addService(std::make_unique<engine::assets::AssetDatabase>(THIMBLE_CONTENT_DIR));
    const Playbook* playbook = engine::assets::database().load<Playbook>("Autoplay/Playbook");
    ASSERT_NE(playbook, nullptr);
    ASSERT_FALSE(playbook->afterLevel.empty());
    EXPECT_EQ(playbook->afterLevel.back().action, PlaybookStep::Action::Tap);
    EXPECT_EQ(playbook->afterLevel.back().target, "ButtonNextCustomer");
    for (size_t i = 0; i + 1 < playbook->afterLevel.size(); ++i)
        EXPECT_EQ(playbook->afterLevel[i].action, PlaybookStep::Action::TapIfShown) << "offers come and go";
}

TEST(Playbook, AMalformedVisitOrStepNamesItsField) {
    struct Case {
        const char* json;
        const char* field;
    };
    const Case cases[] = {
        {R"({"phases": [], "beforeStart": [{"everyLevels": 0, "steps": []}]})", "everyLevels"},
        {R"({"phases": [], "afterLevel": [{"action": "Swipe", "target": "X"}]})", "action"},
    };
    for (const Case& c : cases) {
        engine::Runtime rt;
        rt.addService(engine::assets::AssetDatabase::inMemory({{"Autoplay/Playbook.json", c.json}}));
        try {
            engine::assets::database().load<Playbook>("Autoplay/Playbook");
            ADD_FAILURE() << c.json << " loaded";
        } catch (const engine::assets::AssetError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("Autoplay/Playbook.json"), std::string::npos) << what;
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
        }
    }
}

}  // namespace
}  // namespace thimble::testing
