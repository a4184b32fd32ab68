// What the level's objects do as the phases go by: ActiveManager's groups by their rule (during a
// phase, from a phase on, off from a phase on, only in levels that list a phase), and PhasePlace,
// which moves an element while its phase runs.

#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/levelflow/ActiveManager.h"
#include "game/levelflow/PhasePlace.h"
#include "tests/game/levelflow/LevelflowFixture.h"

namespace thimble::testing {
namespace {

using Rule = ActiveManager::Rule;

class ShowByPhaseTest : public LevelflowFixture {
protected:
    // The shirt: Intro, Order, Sewing_1, Ironing, End.
    ShowByPhaseTest() { useLevelContent(); }

    /// Whether `o` is on after the first frame (Intro has begun), after each later phase has
    /// begun, and after the level has ended.
    std::string timeline(const engine::GameObject& o) {
        std::string out = o.activeSelf() ? "1" : "0";
        for (Phases p : {Phases::Order, Phases::Sewing_1, Phases::Ironing, Phases::End}) {
            advanceTo(p);
            out += o.activeSelf() ? "1" : "0";
        }
        manager->CompleteCurrentPhase();
        return out + (o.activeSelf() ? "1" : "0");
    }
};

TEST_F(ShowByPhaseTest, EachRuleSwitchesItsGroupAsTheOldComponentsDid) {
    const struct {
        const char* what;
        Rule rule;
        const char* phase;
        bool startsOn;
        bool onItself;  // the group's element is the manager's own object (a seam's root)
        const char* expected;
    } cases[] = {
        // During its phase (the level's tools and props).
        {"during, off until its phase", Rule::During, "Sewing_1", false, false, "001000"},
        {"during, on before its phase: untouched until it ends", Rule::During, "Sewing_1", true, false,
         "111000"},
        {"during End: stays on after the level", Rule::During, "End", false, false, "000011"},
        // From its phase on (the printed layers).
        {"from its phase", Rule::From, "Sewing_1", false, false, "001111"},
        {"from Intro: on with the first frame", Rule::From, "Intro", false, false, "111111"},
        // Off from its phase on (the order's reminders at the end).
        {"off from End", Rule::OffFrom, "End", true, false, "111100"},
        {"off from a phase before the end", Rule::OffFrom, "Ironing", true, false, "111000"},
        {"off from its phase, already off", Rule::OffFrom, "Ironing", false, false, "000000"},
        // Only in levels whose garment lists the phase (a torn seam).
        {"listed: left as it is", Rule::OnlyIfListed, "Sewing_1", true, false, "111111"},
        {"listed and off: its phase does not bring it out", Rule::OnlyIfListed, "Sewing_1", false, false,
         "000000"},
        {"not listed: off from the first frame", Rule::OnlyIfListed, "Sewing_2", true, false, "000000"},
        {"not listed, on its own object", Rule::OnlyIfListed, "Sewing_2", true, true, "000000"},
        {"listed, on its own object", Rule::OnlyIfListed, "Sewing_1", true, true, "111111"},
        // A name that names no phase switches nothing.
        {"from no phase", Rule::From, "Sewing_9", false, false, "000000"},
        {"off from no phase", Rule::OffFrom, "Sewing_9", true, false, "111111"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* element = nullptr;
        startLevel([&](engine::Scene& s) {
            element = s.createObject("Element");
            element->setActive(c.startsOn);
            engine::GameObject* holder = c.onItself ? element : s.createObject("Holder");
            auto* groups = holder->addComponent<ActiveManager>();
            groups->phaseActiveObjects.push_back({c.phase, {element}, c.rule});
        });
        EXPECT_EQ(timeline(*element), c.expected);
    }
}

TEST_F(ShowByPhaseTest, GroupsOfSeveralRulesInOneManagerKeepToTheirOwn) {
    engine::GameObject *tool = nullptr, *print = nullptr, *reminder = nullptr;
    startLevel([&](engine::Scene& s) {
        tool = s.createObject("Tool");
        print = s.createObject("Print");
        reminder = s.createObject("Reminder");
        tool->setActive(false);
        print->setActive(false);
        auto* groups = s.createObject("Groups")->addComponent<ActiveManager>();
        groups->phaseActiveObjects = {
            {"Sewing_1", {tool}}, {"Sewing_1", {print}, Rule::From}, {"Sewing_1", {reminder}, Rule::OffFrom}};
    });
    advanceTo(Phases::Sewing_1);
    EXPECT_TRUE(tool->activeSelf());
    EXPECT_TRUE(print->activeSelf());
    EXPECT_FALSE(reminder->activeSelf());
    advanceTo(Phases::Ironing);
    EXPECT_FALSE(tool->activeSelf()) << "a During group goes with its phase";
    EXPECT_TRUE(print->activeSelf());
    EXPECT_FALSE(reminder->activeSelf());
}

TEST_F(ShowByPhaseTest, ABadGroupNameIsSaidOnceHoweverManyPhasesGoBy) {
    startLevel([&](engine::Scene& s) {
        auto* groups = s.createObject("Groups")->addComponent<ActiveManager>();
        groups->phaseActiveObjects = {{"Intro", {}}, {"Ironing_2", {}}};
    });
    advanceTo(Phases::End);
    size_t said = 0;
    for (const engine::LogLine& l : runtime.log().lines())
        if (l.text.find("names no phase") != std::string::npos) ++said;
    EXPECT_EQ(said, 1u);
    EXPECT_TRUE(
        logHas(engine::LogLevel::Error,
               "levelflow: ActiveManager.phaseActiveObjects[1].phase on object \"Groups\" is \"Ironing_2\", "
               "which names no phase; it is ignored"));
}

TEST_F(ShowByPhaseTest, PhasePlaceMovesItsElementWhileItsPhaseRunsAndBackAfter) {
    engine::ui::RectTransform* rect = nullptr;
    PhasePlace* place = nullptr;
    startLevel([&](engine::Scene& s) {
        engine::GameObject* done = s.createObject("Done");
        rect = &engine::ui::RectTransform::of(*done);
        rect->anchorMin = rect->anchorMax = {0.5f, 0.0f};
        rect->anchoredPosition = {0.0f, 120.0f};
        rect->sizeDelta = {200.0f, 80.0f};
        place = done->addComponent<PhasePlace>();
        place->phase = Phases::Sewing_1;
        place->anchor = {1.0f, 0.0f};
        place->position = {-92.0f, 240.0f};
        place->size = {148.0f, 112.0f};
    });
    const auto placed = [&](engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
        return rect->anchorMin == anchor && rect->anchorMax == anchor && rect->anchoredPosition == position &&
               rect->sizeDelta == size;
    };
    const engine::Vec2 homeAnchor{0.5f, 0.0f}, homePosition{0.0f, 120.0f}, homeSize{200.0f, 80.0f};
    const engine::Vec2 awayAnchor{1.0f, 0.0f}, awayPosition{-92.0f, 240.0f}, awaySize{148.0f, 112.0f};
    EXPECT_EQ(place->phase.text(), "Sewing_1");

    const struct {
        Phases phase;
        bool away;
    } steps[] = {{Phases::Order, false}, {Phases::Sewing_1, true}, {Phases::Ironing, false}};
    for (const auto& step : steps) {
        SCOPED_TRACE(PhasesName(step.phase));
        advanceTo(step.phase);
        runtime.step(kFrame);  // it follows the phase on its every-frame step
        if (step.away)
            EXPECT_TRUE(placed(awayAnchor, awayPosition, awaySize));
        else
            EXPECT_TRUE(placed(homeAnchor, homePosition, homeSize));
    }

    // Hidden during its phase, it is back home; shown again, away again.
    advanceTo(Phases::End);
    place->phase = "End";
    runtime.step(kFrame);
    EXPECT_TRUE(placed(awayAnchor, awayPosition, awaySize));
    place->gameObject().setActive(false);
    EXPECT_TRUE(placed(homeAnchor, homePosition, homeSize));
    place->gameObject().setActive(true);
    EXPECT_TRUE(placed(awayAnchor, awayPosition, awaySize));
}

}  // namespace
}  // namespace thimble::testing
