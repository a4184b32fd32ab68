// The autoplay's playbook: what it accepts at load, and the values it refuses because the level
// could not be played to its end with them.

#include <gtest/gtest.h>

#include "content/autoplay/Playbook.h"
#include "engine/assets/assets.h"

namespace thimble::testing {
namespace {

constexpr const char* kFile = "Autoplay/Playbook.json";

std::string playbook(const std::string& reaction, const std::string& phases) {
    return "{" + reaction + "\"phases\": " + phases + "}";
}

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
        auto db = engine::assets::AssetDatabase::inMemory({{kFile, c.json}});
        try {
            db->load<Playbook>("Autoplay/Playbook");
            ADD_FAILURE() << "loaded";
        } catch (const engine::assets::AssetError& e) {
            EXPECT_EQ(e.file(), kFile);
            EXPECT_EQ(e.field(), c.field);
            EXPECT_NE(e.expected().find(c.expected), std::string::npos) << e.what();
        }
    }
    for (const char* reaction : {R"("reactionSeconds": 0, )", R"("reactionSeconds": 10, )", ""}) {
        auto db = engine::assets::AssetDatabase::inMemory({{kFile, playbook(reaction, kOnePhase)}});
        const Playbook* p = db->load<Playbook>("Autoplay/Playbook");
        ASSERT_NE(p, nullptr) << reaction;
        ASSERT_NE(p->find("Intro"), nullptr);
        EXPECT_EQ(p->find("Intro")->steps[0].target, "ButtonStart");
    }
}

}  // namespace
}  // namespace thimble::testing
