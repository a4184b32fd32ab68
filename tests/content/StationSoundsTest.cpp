// Each station's action has its own sound: a level of the shipped game played by the autoplay asks
// for every station's clip in that station's phase only, the continuous actions no closer together
// than their throttle; the full bar's fanfare comes once a phase, with its swell and burst, however
// long the bar stays full. A station at rest, or a
// tool held still under the finger, is silent.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "content/autoplay/GesturePlayer.h"
#include "content/autoplay/LevelTrace.h"
#include "content/scenes/GarmentByName.h"
#include "content/scenes/LevelScene.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/EngineServices.h"
#include "engine/backend/headless/headless.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/render.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/Playbook.h"
#include "game/ui/ActionSound.h"
#include "game/ui/FullBarCelebration.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

// Plays the shipped level frame by frame against a recording audio output and keeps the one-shot
// clips it was asked for, stamped with time and with the phase before and after the frame. The
// tests then query that list: an autoplayed level for where and how often station clips sound,
// idle stations for silence, and a bar held full for a single celebration. Frames have to go
// through step for their sounds to be collected. Tests that look at one phase clear the list after
// the camera has settled, so earlier sounds do not count.
struct Heard {
    std::string clip;
    Phases phase;   // when the frame ended
    Phases before;  // when it began: an action that ends its phase is heard in the frame it does
    double time;
};

struct Station {
    const char* phasePrefix;  // the phases it works in
    const char* clip;
    float throttle;  // least seconds between two plays
    int atLeast;     // plays the autoplayed phase asks for
};
// A throttle of 0 allows plays in the same frame. The prefix Sewing_ takes in all the sewing
// phases with one row, for example Sewing_1 and Sewing_5.
const Station kStations[] = {
    {"Sewing_", "Audio/needle", 0.0f, 3},      {"Cleaning", "Audio/water", 0.18f, 3},
    {"StainRemoval", "Audio/scrub", 0.12f, 3}, {"Ironing", "Audio/steam", 0.2f, 3},
    {"Patterns", "Audio/print", 0.0f, 2},      {"Decorate", "Audio/stick", 0.0f, 1},
};

// Searching backwards from position 0 can only match at the start, so this is a starts-with test:
// Sewing_5 matches Sewing_, while a name with the prefix further in does not.
bool inPhase(Phases phase, const char* prefix) {
    return PhasesName(phase).rfind(prefix, 0) == 0;
}

class StationSoundsTest : public ContentFixture {
protected:
    StationSoundsTest() : ContentFixture(7) {}
    /// Steps one frame (through the runner's scripted pointer, or bare for the autoplay, which
    /// drives the pointer itself) and notes the one-shots it asked for.
    void step(bool scripted = true) {
        const GameManager* was = GameManager::instance();
        const Phases before = was ? was->currentPhase : Phases::Intro;
        if (scripted)
            runner.run(1);
        else
            rt.step(1.0f / 60.0f);
        const GameManager* gm = GameManager::instance();
        for (size_t i = seen; i < audio->calls().size(); ++i)
            if (audio->calls()[i].kind == engine::platform::AudioCall::Kind::OneShot)
                heard.push_back(
                    {audio->calls()[i].clip, gm ? gm->currentPhase : Phases::Intro, before, rt.time().time});
        seen = audio->calls().size();
    }
    static bool isStationClip(const std::string& clip) {
        for (const Station& s : kStations)
            if (clip == s.clip) return true;
        return clip == FullBarCelebration::kClip;
    }

    engine::headless::HeadlessRunner runner{rt};
    engine::platform::RecordingAudioOutput* audio = fakes.audio;
    std::vector<Heard> heard;
    size_t seen = 0;
};

TEST_F(StationSoundsTest, APlayedLevelAsksForEachStationsClipInItsOwnPhaseThrottled) {
    loadLevel("Clothes/02_Dress");
    const Playbook* playbook = engine::assets::database().load<Playbook>("Autoplay/Playbook");
    engine::GameObject* autoplay = rt.scenes().activeScene().createObject("Autoplay");
    auto* trace = autoplay->addComponent<LevelTrace>([](const std::string&) {});
    autoplay->addComponent<GesturePlayer>(playbook, [](const std::string&) {});
    for (int frame = 0; frame < 60 * 600 && !trace->gameEnded(); ++frame) step(false);
    ASSERT_TRUE(trace->gameEnded());

    for (const Station& s : kStations) {
        SCOPED_TRACE(s.clip);
        int plays = 0;
        double last = -1e9;
        for (const Heard& h : heard) {
            if (h.clip != s.clip) continue;
            EXPECT_TRUE(inPhase(h.phase, s.phasePrefix) || inPhase(h.before, s.phasePrefix))
                << "heard in " << PhasesName(h.phase);
            EXPECT_GE(h.time - last, s.throttle - 1e-4) << "at " << h.time;
            last = h.time;
            ++plays;
        }
        EXPECT_GE(plays, s.atLeast);
    }
    std::map<Phases, int> fanfares;
    for (const Heard& h : heard)
        if (h.clip == FullBarCelebration::kClip) ++fanfares[h.before];
    EXPECT_FALSE(fanfares.empty()) << "the autoplay fills bars";
    for (const auto& [phase, count] : fanfares) EXPECT_EQ(count, 1) << PhasesName(phase);
}

TEST_F(StationSoundsTest, AStationAtRestAndAToolHeldStillAreSilent) {
    loadLevel("Clothes/02_Dress");
    runner.run(2);
    GameManager* gm = GameManager::instance();
    const struct {
        Phases phase;
        const char* tool;  // held still under the finger; none: no touch at all
    } cases[] = {
        {Phases::Sewing_5, nullptr}, {Phases::Cleaning, "WashGarment"}, {Phases::StainRemoval, "Sponge"},
        {Phases::Ironing, "Iron"},   {Phases::Patterns, nullptr},       {Phases::Decorate, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(PhasesName(c.phase));
        for (int guard = 0; gm->currentPhase != c.phase && guard < kPhasesCount; ++guard)
            gm->CompleteCurrentPhase();
        ASSERT_EQ(gm->currentPhase, c.phase);
        OverButton::setIsOver(false);
        for (int i = 0; i < 120; ++i) step();  // the camera arrives
        heard.clear();
        if (c.tool) {
            engine::GameObject* tool = rt.scenes().findObject(c.tool);
            ASSERT_NE(tool, nullptr);
            const engine::Vec3 p = engine::Camera::main()->worldToScreenPoint(tool->transform().position());
            runner.pointer().hold({p.x, p.y}, 90);
        }
        for (int i = 0; i < 100; ++i) {
            step();
            if (c.tool && i == 30) {
                const auto* sound = rt.scenes().findObject(c.tool)->getComponent<ActionSound>();
                ASSERT_NE(sound, nullptr);
                EXPECT_TRUE(sound->acting()) << "the finger holds the tool";
            }
        }
        for (const Heard& h : heard) EXPECT_FALSE(isStationClip(h.clip)) << h.clip;
    }
}

TEST_F(StationSoundsTest, AFullBarCelebratesOnceAPhaseHoweverLongItStaysFull) {
    loadLevel("Clothes/02_Dress");
    runner.run(2);
    GameManager* gm = GameManager::instance();
    auto* celebration = rt.scenes().findObjectOfType<FullBarCelebration>(true);
    ASSERT_NE(celebration, nullptr);
    engine::GameObject* bar = celebration->bar.get();
    ASSERT_NE(bar, nullptr);
    int expected = 0;
    for (const Phases phase : {Phases::Sewing_5, Phases::StainRemoval}) {
        SCOPED_TRACE(PhasesName(phase));
        for (int guard = 0; gm->currentPhase != phase && guard < kPhasesCount; ++guard)
            gm->CompleteCurrentPhase();
        ASSERT_EQ(gm->currentPhase, phase);
        for (int i = 0; i < 120; ++i) step();
        const engine::Vec3 rest = bar->transform().localScale();
        heard.clear();
        gm->currentPhaseController()->FillTo(0.5f);
        step();
        EXPECT_EQ(celebration->celebrations(), expected) << "not before the bar is full";
        float widest = 0.0f;
        for (int i = 0; i < 60; ++i) {
            gm->currentPhaseController()->FillTo(i % 2 ? 1.0f : 0.995f);  // a station that keeps writing
            step();
            widest = std::max(widest, bar->transform().localScale().x);
            if (i == 5) {
                EXPECT_TRUE(celebration->bursting());
            }
        }
        ++expected;
        EXPECT_EQ(celebration->celebrations(), expected);
        int fanfares = 0;
        for (const Heard& h : heard) fanfares += h.clip == FullBarCelebration::kClip;
        EXPECT_EQ(fanfares, 1);
        EXPECT_GT(widest, rest.x * 1.05f) << "the bar swelled";
        EXPECT_EQ(bar->transform().localScale(), rest) << "and settled back";
        EXPECT_FALSE(celebration->bursting());
        for (const auto& star : celebration->burst) EXPECT_FALSE(star->gameObject().activeSelf());
    }
}

}  // namespace
}  // namespace thimble::testing
