// The tool stations at a slow phone's frame rate: a level played by the autoplay at 8 frames a
// second scrubs and irons in about the game time it takes at 60, because each stroke presses the
// mask all along its way rather than at the few places its frames found the tool.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "content/autoplay/GesturePlayer.h"
#include "content/autoplay/LevelTrace.h"
#include "engine/assets/assets.h"
#include "game/levelflow/Playbook.h"
#include "game/stations/masks/MaskStroke.h"
#include "tests/content/ContentFixture.h"

namespace thimble::testing {
namespace {

/// Seconds of game time each phase lasted, from the trace's "[ t ] phase X begins / ends" lines.
std::map<std::string, float> phaseSeconds(const std::vector<std::string>& lines) {
    std::map<std::string, float> begun, lasted;
    for (const std::string& l : lines) {
        float at = 0.0f;
        char name[64] = {};
        char what[16] = {};
        if (std::sscanf(l.c_str(), "[ %f s] phase %63s %15s", &at, name, what) != 3) continue;
        if (std::string(what) == "begins") begun[name] = at;
        if (std::string(what).rfind("ends", 0) == 0 && begun.count(name)) lasted[name] = at - begun[name];
    }
    return lasted;
}

struct Played {
    std::map<std::string, float> seconds;
    int extraPrints = 0;
    bool ended = false;
};

Played playJeans(float dt) {
    ShippedGame game(1);
    game.loadLevel("Clothes/01_Jeans");
    std::vector<std::string> lines;
    const Playbook* playbook = engine::assets::database().load<Playbook>("Autoplay/Playbook");
    engine::GameObject* autoplay = game.rt.scenes().activeScene().createObject("Autoplay");
    auto* trace = autoplay->addComponent<LevelTrace>([&lines](const std::string& l) { lines.push_back(l); });
    autoplay->addComponent<GesturePlayer>(playbook, [&lines](const std::string& l) { lines.push_back(l); });
    const std::vector<MaskStroke*> strokes = game.rt.scenes().findObjectsOfType<MaskStroke>(true);
    for (int frame = 0; frame < static_cast<int>(600.0f / dt) && !trace->gameEnded(); ++frame)
        game.rt.step(dt);
    Played p;
    p.ended = trace->gameEnded();
    p.seconds = phaseSeconds(lines);
    for (const MaskStroke* s : strokes) p.extraPrints += s->prints();
    return p;
}

TEST(LowFrameRate, StrokesScrubAndIronAtEightFramesASecondAsAtSixty) {
    const Played smooth = playJeans(1.0f / 60.0f);
    const Played slow = playJeans(1.0f / 8.0f);
    ASSERT_TRUE(smooth.ended);
    ASSERT_TRUE(slow.ended);
    for (const char* phase : {"StainRemoval", "Ironing"}) {
        SCOPED_TRACE(phase);
        ASSERT_TRUE(smooth.seconds.count(phase) && slow.seconds.count(phase)) << "the level has the phase";
        // Eight frames a second cut the corners of the autoplay's turns, so a second stroke may be
        // needed; printed only where its frames found it, the tool leaves bare bands between its
        // prints and the autoplay scrubs and irons for minutes (and gives the iron up at 0.96).
        EXPECT_LT(slow.seconds.at(phase), smooth.seconds.at(phase) * 2.0f + 2.0f)
            << "60 fps: " << smooth.seconds.at(phase) << " s, 8 fps: " << slow.seconds.at(phase) << " s";
    }
    EXPECT_GT(slow.extraPrints, 0) << "the strokes were pressed along their way";
    EXPECT_EQ(smooth.extraPrints, 0) << "at 60 frames a second the frames' own prints already touch";
}

}  // namespace
}  // namespace thimble::testing
