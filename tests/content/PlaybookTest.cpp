// The autoplay's playbook: what it accepts at load, the values it refuses because the level could
// not be played to its end with them, and the shipped one's end-screen steps.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/assets.h"
#include "engine/core/core.h"
#include "game/levelflow/Playbook.h"

namespace thimble::testing {
namespace {

// Loads playbooks and checks what is accepted and how a refusal is reported. The malformed ones
// are JSON strings served from an in-memory database under this file name, and each must make
// load() throw an AssetError that points at the bad field; the shipped one is read from the
// content directory. Assets are asked for without the .json extension, while errors name the file
// with it. Tests that go through engine::assets::database() first add their database to a Runtime
// as a service.
constexpr const char* kFile = "Autoplay/Playbook.json";

// The reaction text is pasted in front of the phases key as it is, so it must be empty or end with
// a comma: an empty one with "[]" gives {"phases": []}.
std::string playbook(const std::string& reaction, const std::string& phases) {
    return "{" + reaction + "\"phases\": " + phases + "}";
}

// A valid phase list, so that in the reactionSeconds cases nothing but that value can be refused.
const char* kOnePhase = R"([{"phase": "Intro", "steps": [{"action": "Tap", "target": "ButtonStart"}]}])";

TEST(PlaybookAsset, ValuesThatCannotPlayALevelAreReportedWithFileFieldAndRange) {
    const struct {
        std::string json;
        const char* field;
        const char* expected;  // part of
    } bad[] = {
        {playbook(R"("reactionSeconds": 1e9, )", kOnePhase), "reactionSeconds", "from 0 to 10"},
        {playbook(R"("reactionSeconds": -1, )", kOnePhase), "reactionSeconds", "from 0 to 10"},
        {playbook("", "[]"), "phases", "at least one phase"},
        {playbook("", R"([{"phase": "Sewing_9", "steps": []}])"), "phases[0].phase", "the name of a phase"},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.json);
        // A new database for each case, so no case sees the file of another.
        auto db = engine::assets::AssetDatabase::inMemory({{kFile, c.json}});
        try {
            db->load<Playbook>("Autoplay/Playbook");
            // Reached only when load() returns instead of throwing.
            ADD_FAILURE() << "loaded";
        } catch (const engine::assets::AssetError& e) {
            EXPECT_EQ(e.file(), kFile);
            EXPECT_EQ(e.field(), c.field);
            // Only a part of the message is compared, so its wording may change as long as the
            // range or hint stays in it.
            EXPECT_NE(e.expected().find(c.expected), std::string::npos) << e.what();
        }
    }
    // Both ends of the range are allowed, and so is leaving the field out.
    for (const char* reaction : {R"("reactionSeconds": 0, )", R"("reactionSeconds": 10, )", ""}) {
        auto db = engine::assets::AssetDatabase::inMemory({{kFile, playbook(reaction, kOnePhase)}});
        const Playbook* p = db->load<Playbook>("Autoplay/Playbook");
        ASSERT_NE(p, nullptr) << reaction;
        ASSERT_NE(p->find("Intro"), nullptr);
        EXPECT_EQ(p->find("Intro")->steps[0].target, "ButtonStart");
    }
}

TEST(Playbook, TheShippedPlaybookLeavesTheEndScreenByNextCustomer) {
    engine::Runtime rt;
    // Must come before database() is called below, which looks up this service.
    rt.addService(std::make_unique<engine::assets::AssetDatabase>(THIMBLE_CONTENT_DIR));
    const Playbook* playbook = engine::assets::database().load<Playbook>("Autoplay/Playbook");
    ASSERT_NE(playbook, nullptr);
    // back() on an empty list is undefined, so an empty list has to stop the test here.
    ASSERT_FALSE(playbook->afterLevel.empty());
    EXPECT_EQ(playbook->afterLevel.back().action, PlaybookStep::Action::Tap);
    EXPECT_EQ(playbook->afterLevel.back().target, "ButtonNextCustomer");
    // Covers all steps but the last: with three steps, 0 and 1 must be TapIfShown and 2 is the Tap
    // checked above. A single step leaves nothing to loop over.
    for (size_t i = 0; i + 1 < playbook->afterLevel.size(); ++i)
        EXPECT_EQ(playbook->afterLevel[i].action, PlaybookStep::Action::TapIfShown) << "offers come and go";
}

TEST(Playbook, AMalformedVisitOrStepNamesItsField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // The phases lists here are empty, which is refused too, as the first test shows. The error
    // must still name the field given in the case, so the faulty visit or step has to be reported
    // ahead of the empty list. A Drag with both "over" and "path", and one with neither, are both
    // reported under "path".
    const Case cases[] = {
        {R"({"phases": [], "beforeStart": [{"everyLevels": 0, "steps": []}]})", "everyLevels"},
        {R"({"phases": [], "afterLevel": [{"action": "Swipe", "target": "X"}]})", "action"},
        // A sweep over the garment instead of a path: one or the other, rows a sensible way apart.
        {R"({"phases": [], "afterLevel": [{"action": "Drag", "target": "Iron", "over": "IronGarment",
             "path": [[1, 0, 0]]}]})",
         "path"},
        {R"({"phases": [], "afterLevel": [{"action": "Drag", "target": "Iron", "over": "IronGarment",
             "rowSpacing": 0}]})",
         "rowSpacing"},
        {R"({"phases": [], "afterLevel": [{"action": "Drag", "target": "Iron", "over": ""}]})", "over"},
        {R"({"phases": [], "afterLevel": [{"action": "Drag", "target": "Iron"}]})", "path"},
        {R"({"phases": [], "afterLevel": [{"action": "DragDecoration", "target": "GarmentSurface", "spot": -2}]})",
         "spot"},
        {R"({"phases": [], "afterLevel": [{"action": "DragDecoration", "target": "GarmentSurface", "spot": 1,
             "path": [[0, 0, 1]]}]})",
         "spot"},
        {R"({"phases": [], "afterLevel": [{"action": "Tap", "target": "ButtonDone", "spot": 1}]})", "spot"},
    };
    for (const Case& c : cases) {
        // Runtime and database are rebuilt for each case, so every load starts from that case's
        // JSON alone.
        engine::Runtime rt;
        rt.addService(engine::assets::AssetDatabase::inMemory({{"Autoplay/Playbook.json", c.json}}));
        try {
            engine::assets::database().load<Playbook>("Autoplay/Playbook");
            ADD_FAILURE() << c.json << " loaded";
        } catch (const engine::assets::AssetError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("Autoplay/Playbook.json"), std::string::npos) << what;
            // Looks for the field anywhere in the message, which is looser than the exact field()
            // match in the first test.
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
        }
    }
}

}  // namespace
}  // namespace thimble::testing
