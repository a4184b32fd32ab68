// A component's phase named as text: resolved once, a bad name said once; and the gate that
// subscribes a component to the phase events while it runs, tells its own phase from the others
// and switches its collider.

#include <string>
#include <vector>

#include "engine/physics/physics.h"
#include "game/levelflow/PhaseGate.h"
#include "game/stations/washing/WashDepth.h"
#include "tests/game/levelflow/LevelflowFixture.h"

namespace thimble::testing {
namespace {

/// A phase-bound component as the game's inputs are made: its field, its gate with a collider
/// that its listeners open and close, and a note of every phase event it hears.
class GateProbe : public engine::Component {
public:
    // The text is the label that log messages print before the object's name, as in
    // "GateProbe.phase on object ...".
    PhaseField phase{*this, "GateProbe.phase"};
    // Filled by the gate in onCreate; it stays empty when the object has no BoxCollider.
    engine::Ref<engine::BoxCollider> collider;
    // Holds the events of all phases heard, not just the probe's own, so the tests can see exactly
    // when it was subscribed.
    std::vector<std::string> heard;
    // Declared after phase and collider because members are initialised in declaration order and
    // the gate is handed both.
    PhaseGate gate{*this, phase, &collider};

    // The event is noted before the gate is asked, and for every phase: the gate itself decides
    // whether p is its own and the collider should open.
    void begins(Phases p) {
        heard.push_back("begins " + PhasesName(p));
        gate.opens(p);
    }
    void ends(Phases p) {
        heard.push_back("ends " + PhasesName(p));
        gate.closes(p);
    }

protected:
    // The two texts become the start and the end of the message logged when the collider is
    // missing.
    void onCreate() override { gate.takeCollider("test: GateProbe", "it takes no touches"); }
    // Paired with stopListening in onDisable. Without that call, each switch off and on would add
    // a second subscription and events would be heard twice.
    void onEnable() override { gate.listen(&GateProbe::begins, &GateProbe::ends); }
    void onDisable() override { gate.stopListening(); }
};

class PhaseGateTest : public LevelflowFixture {
protected:
    // Installs the content before any test loads the level. The default garment plays Intro,
    // Order, Sewing_1, Ironing and End, in that order, although it lists them differently.
    PhaseGateTest() { useLevelContent(); }

    /// The log's lines at `level` that contain `text`.
    size_t logCount(engine::LogLevel level, const std::string& text) {
        size_t n = 0;
        for (const engine::LogLine& l : runtime.log().lines())
            if (l.level == level && l.text.find(text) != std::string::npos) ++n;
        return n;
    }

    /// A probe on an object of its own, with a BoxCollider unless told otherwise.
    GateProbe* addProbe(engine::Scene& s, const std::string& phase, bool withCollider = true) {
        engine::GameObject* o = s.createObject("Probe");
        // Added before the probe, so the collider is already on the object when the probe's
        // creation step looks for it.
        if (withCollider) o->addComponent<engine::BoxCollider>();
        auto* probe = o->addComponent<GateProbe>();
        probe->phase = phase;
        return probe;
    }
};

TEST_F(PhaseGateTest, FieldKeepsTheTextAndAnswersForItsMemberAndTheRunningPhase) {
    GateProbe* probe = nullptr;
    // The callback runs while the scene loads, so probe is set by the time startLevel returns.
    startLevel([&](engine::Scene& s) { probe = addProbe(s, "Sewing_1"); });
    EXPECT_EQ(probe->phase.text(), "Sewing_1");
    EXPECT_EQ(probe->phase.member(), Phases::Sewing_1);
    EXPECT_FALSE(probe->phase.running()) << "Intro runs";
    // Completes Intro and Order on the way; advanceTo can only move forward through the garment's
    // phases.
    advanceTo(Phases::Sewing_1);
    EXPECT_TRUE(probe->phase.running());
    advanceTo(Phases::Ironing);
    EXPECT_FALSE(probe->phase.running());

    // Set by member, it reads as content would write it.
    probe->phase = Phases::Ironing;
    EXPECT_EQ(probe->phase.text(), "Ironing");
    // Ironing is already running, so the new value answers at once, with no phase event in
    // between.
    EXPECT_TRUE(probe->phase.running());
    EXPECT_EQ(logCount(engine::LogLevel::Error, "names no phase"), 0u);
}

TEST_F(PhaseGateTest, ABadNameIsSaidOnceNamingObjectFieldAndTextAndMatchesNoPhase) {
    const struct {
        const char* text;
        const char* why;
    } cases[] = {{"Sewing_9", "no such member"}, {"sewing_1", "letter case counts"}, {"", "never named"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The runtime and its log serve all three cases, so the count of one below needs an empty
        // log at the start of each.
        runtime.log().clear();
        GateProbe* probe = nullptr;
        startLevel([&](engine::Scene& s) { probe = addProbe(s, c.text); });
        // Twenty phases with two questions each make forty askings, and the level's own events add
        // more, yet one line is expected.
        for (int v = 0; v < kPhasesCount; ++v) {
            EXPECT_FALSE(probe->gate.isMine(static_cast<Phases>(v)));
            EXPECT_FALSE(probe->phase.running());
        }
        advanceTo(Phases::End);
        EXPECT_EQ(logCount(engine::LogLevel::Error, "names no phase"), 1u);
        EXPECT_TRUE(logHas(engine::LogLevel::Error,
                           std::string("levelflow: GateProbe.phase on object \"Probe\" is \"") + c.text +
                               "\", which names no phase; it is ignored"));
    }
}

TEST_F(PhaseGateTest, ANewTextIsResolvedAgainAndABadOneSaidAgainOnce) {
    GateProbe* probe = nullptr;
    startLevel([&](engine::Scene& s) { probe = addProbe(s, "Sewing_9"); });
    // Asked twice on purpose: the failed lookup has to be remembered, or the second call would log
    // again.
    EXPECT_FALSE(probe->phase.member());
    EXPECT_FALSE(probe->phase.member());
    probe->phase = "Ironing";
    EXPECT_EQ(probe->phase.member(), Phases::Ironing);
    probe->phase = "Ironing_2";
    EXPECT_FALSE(probe->phase.member());
    EXPECT_FALSE(probe->phase.member());
    // One line for "Sewing_9" and one for "Ironing_2"; the valid name between them adds none.
    EXPECT_EQ(logCount(engine::LogLevel::Error, "names no phase"), 2u);
    EXPECT_EQ(logCount(engine::LogLevel::Error, "is \"Ironing_2\""), 1u);
}

TEST_F(PhaseGateTest, AComponentAskingEveryFrameSaysItsBadNameOnce) {
    // The washing asks on every frame whether its phase runs.
    startLevel(
        [](engine::Scene& s) { s.createObject("Washing")->addComponent<WashDepth>()->phase = "Washing"; });
    // 120 frames of 1/50 s are 2.4 seconds of play, each frame a chance to repeat the message.
    runtime.run(120, kFrame);
    advanceTo(Phases::End);
    runtime.run(10, kFrame);
    EXPECT_EQ(logCount(engine::LogLevel::Error, "names no phase"), 1u);
    EXPECT_TRUE(
        logHas(engine::LogLevel::Error,
               "levelflow: WashDepth.phase on object \"Washing\" is \"Washing\", which names no phase; it is "
               "ignored"));
}

TEST_F(PhaseGateTest, ListEntriesResolveOnceEachAndAgainWhenTheirTextChanges) {
    GateProbe* owner = nullptr;
    startLevel([&](engine::Scene& s) { owner = addProbe(s, "Intro"); });
    // The list needs the owner only for the object's name in messages. It builds the field label
    // itself: "GateProbe.points" with entry 2 becomes "GateProbe.points[2].phase".
    PhaseFieldList list(*owner, "GateProbe.points");
    // Three rounds ask for the bad entry three times and expect one line. Entry 1 is skipped, so
    // indexes need not be asked for in sequence.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(list.member(0, "Order"), Phases::Order);
        EXPECT_FALSE(list.member(2, "Nowhere"));
    }
    EXPECT_EQ(logCount(engine::LogLevel::Error, "names no phase"), 1u);
    EXPECT_TRUE(logHas(engine::LogLevel::Error,
                       "levelflow: GateProbe.points[2].phase on object \"Probe\" is "
                       "\"Nowhere\", which names no phase; it is ignored"));
    EXPECT_EQ(list.member(2, "End"), Phases::End);
    // "Nowhere" was already reported for entry 2, but entry 0 reports it again: what is remembered
    // belongs to the entry, not to the text.
    EXPECT_EQ(list.member(0, "Nowhere"), std::nullopt);
    EXPECT_EQ(logCount(engine::LogLevel::Error, "GateProbe.points[0].phase"), 1u);
}

TEST_F(PhaseGateTest, GateTellsItsOwnPhaseFromTheOthers) {
    GateProbe* probe = nullptr;
    startLevel([&](engine::Scene& s) { probe = addProbe(s, "Sewing_1"); });
    for (int v = 0; v < kPhasesCount; ++v) {
        const auto p = static_cast<Phases>(v);
        EXPECT_EQ(probe->gate.isMine(p), p == Phases::Sewing_1) << PhasesName(p);
    }
}

TEST_F(PhaseGateTest, GateListensWhileItsComponentRunsAndStopsOnDisableAndDestroy) {
    GateProbe* probe = nullptr;
    startLevel([&](engine::Scene& s) { probe = addProbe(s, "Sewing_1"); });
    // Intro begins at the end of the first frame, by which time the probe is already listening.
    EXPECT_EQ(probe->heard, std::vector<std::string>{"begins Intro"});

    probe->heard.clear();
    probe->setEnabled(false);
    // "ends Intro" and "begins Order" pass unheard and are not delivered later, so the first event
    // after enabling is "ends Order".
    advanceTo(Phases::Order);
    EXPECT_TRUE(probe->heard.empty()) << "disabled, it hears nothing";

    // Enabled again, it hears each event once: disabling took its subscriptions away.
    probe->setEnabled(true);
    advanceTo(Phases::Sewing_1);
    // The exact list also rules out doubles: a subscription left over from before would repeat
    // both entries.
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"ends Order", "begins Sewing_1"}));

    // Its object switched off and on: the same.
    probe->heard.clear();
    probe->gameObject().setActive(false);
    probe->gameObject().setActive(true);
    advanceTo(Phases::Ironing);
    EXPECT_EQ(probe->heard, (std::vector<std::string>{"ends Sewing_1", "begins Ironing"}));

    // Destroyed, it leaves both events: its disable step runs on the way out.
    const size_t begins = GameManager::OnInitPhase.listenerCount();
    const size_t ends = GameManager::OnEndPhase.listenerCount();
    runtime.scenes().destroy(probe->gameObject());
    runtime.step(kFrame);
    EXPECT_EQ(GameManager::OnInitPhase.listenerCount(), begins - 1);
    EXPECT_EQ(GameManager::OnEndPhase.listenerCount(), ends - 1);
    // Plays the rest of the level with the probe gone; a listener left behind would now be called
    // on a destroyed component.
    advanceTo(Phases::End);
}

TEST_F(PhaseGateTest, GateSwitchesTheColliderOnForItsPhaseOnly) {
    GateProbe* probe = nullptr;
    startLevel([&](engine::Scene& s) { probe = addProbe(s, "Sewing_1"); });
    ASSERT_TRUE(probe->collider);
    // The probe never assigns the reference itself, so this shows that takeCollider found the
    // component on the probe's own object.
    EXPECT_EQ(probe->collider.get(), probe->getComponent<engine::BoxCollider>());
    // The rows must follow the order of play, because advanceTo cannot go back. The first one
    // completes nothing, as Intro is already running.
    const struct {
        Phases phase;
        bool on;
    } steps[] = {{Phases::Intro, false},
                 {Phases::Order, false},
                 {Phases::Sewing_1, true},
                 {Phases::Ironing, false},
                 {Phases::End, false}};
    for (const auto& step : steps) {
        advanceTo(step.phase);
        EXPECT_EQ(probe->collider->enabled(), step.on) << "while " << PhasesName(step.phase) << " runs";
    }
    // Told of a phase not its own, it leaves the collider alone.
    probe->collider->setEnabled(true);
    EXPECT_FALSE(probe->gate.closes(Phases::Ironing));
    EXPECT_TRUE(probe->collider->enabled());
    // End is running, yet this succeeds: closes compares the phase it is given with its own, not
    // with the running one.
    EXPECT_TRUE(probe->gate.closes(Phases::Sewing_1));
    EXPECT_FALSE(probe->collider->enabled());
    EXPECT_EQ(logCount(engine::LogLevel::Error, "has no BoxCollider"), 0u);
}

TEST_F(PhaseGateTest, AnObjectWithoutAColliderIsSaidOnceAndItsPhaseStillPlays) {
    GateProbe* probe = nullptr;
    startLevel([&](engine::Scene& s) { probe = addProbe(s, "Sewing_1", false); });
    // With an empty reference, the gate's opens and closes are still called for Sewing_1 while the
    // level plays through to End.
    EXPECT_FALSE(probe->collider);
    advanceTo(Phases::End);
    // Four phases with two events each, plus the beginning of End, make 9.
    EXPECT_EQ(probe->heard.size(), 9u) << "Intro, Order, Sewing_1 and Ironing begin and end, End begins";
    EXPECT_EQ(logCount(engine::LogLevel::Error, "has no BoxCollider"), 1u);
    EXPECT_TRUE(logHas(engine::LogLevel::Error,
                       "test: GateProbe on \"Probe\" has no BoxCollider on its object; it takes no touches"));
}

}  // namespace
}  // namespace thimble::testing
