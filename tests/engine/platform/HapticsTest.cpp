// Haptics: values clamped before they reach the device, and the continuous buzz's state counted
// down in unscaled frame time.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "engine/core/core.h"
#include "engine/platform/VibratorHaptics.h"
#include "engine/platform/platform.h"

namespace engine::platform {
namespace {

// Checks haptics at two levels: the values and state every implementation shares, and the patterns
// an on-off motor is given. The first fixture installs recording services in a runtime, so
// stepping frames runs down the buzz while calls() shows what would reach a device. The second
// registers a VibratorHaptics whose callback stores each pattern with the stepped time at which it
// was handed over. From those times and lengths the tests work out whether pieces overlap and when
// a buzz ends.
class HapticsTest : public ::testing::Test {
protected:
    // Uses `runtime` while initialising the reference, so `runtime` has to stay declared before
    // `haptics`.
    HapticsTest() : haptics(*installRecordingServices(runtime).haptics) {}
    engine::Runtime runtime;
    RecordingHaptics& haptics;
};

struct Clamp {
    float in;
    float out;
};

TEST_F(HapticsTest, IntensityAndSharpnessReachTheDeviceClampedToUnit) {
    const float inf = std::numeric_limits<float>::infinity();
    // NaN is expected to become 0, the silent end, and the infinities land on the nearer bound.
    // Values already in range must come through exactly, hence the plain equality below.
    const Clamp cases[] = {{0.02f, 0.02f}, {-0.5f, 0.0f}, {1.5f, 1.0f}, {std::nanf(""), 0.0f},
                           {inf, 1.0f},    {-inf, 0.0f},  {0.0f, 0.0f}, {1.0f, 1.0f}};
    for (const Clamp& c : cases) {
        // Makes index 0 the tick and index 1 the buzz in each round.
        haptics.clearCalls();
        haptics.transient(c.in, c.in);
        haptics.continuous(c.in, 0.5f, 1.0f);
        ASSERT_EQ(haptics.calls().size(), 2u);
        EXPECT_EQ(haptics.calls()[0].intensity, c.out) << c.in;
        EXPECT_EQ(haptics.calls()[0].sharpness, c.out) << c.in;
        EXPECT_EQ(haptics.calls()[1].intensity, c.out) << c.in;
    }
    haptics.clearCalls();
    // Durations follow the same idea: negative and NaN become 0, and infinity becomes the longest
    // buzz allowed.
    haptics.continuous(0.1f, 0.1f, -3.0f);
    haptics.continuous(0.1f, 0.1f, std::nanf(""));
    haptics.continuous(0.1f, 0.1f, inf);
    EXPECT_EQ(haptics.calls()[0].seconds, 0.0f);
    EXPECT_EQ(haptics.calls()[1].seconds, 0.0f);
    EXPECT_EQ(haptics.calls()[2].seconds, kMaxContinuousSeconds);
}

TEST_F(HapticsTest, ContinuousPlaysForItsSecondsOfRealTimeUnlessStopped) {
    EXPECT_FALSE(haptics.isContinuousPlaying());
    haptics.continuous(0.2f, 0.05f, 0.2f);
    EXPECT_TRUE(haptics.isContinuousPlaying());
    runtime.time().timeScale = 0.0f;  // a paused game does not stretch the buzz
    // 11 frames of 0.01 s make 0.11 s of the 0.2 s, so it still plays. Ten more make 0.21 s, one
    // frame past the end, which leaves room for float rounding.
    runtime.run(11, 0.01f);
    EXPECT_TRUE(haptics.isContinuousPlaying());
    runtime.run(10, 0.01f);
    EXPECT_FALSE(haptics.isContinuousPlaying());
    runtime.time().timeScale = 1.0f;

    haptics.continuous(0.01f, 0.01f, 10.0f);
    // Half a second goes by first, so the 10.0 expected below shows that time starts afresh rather
    // than staying at 9.5 or adding up.
    runtime.run(5, 0.1f);
    haptics.continuous(0.01f, 0.01f, 10.0f);  // a new burst replaces the old one
    EXPECT_FLOAT_EQ(haptics.continuousSecondsLeft(), 10.0f);
    haptics.stopContinuous();
    EXPECT_FALSE(haptics.isContinuousPlaying());
    haptics.stopContinuous();  // stopping twice is harmless and still asks the device
    EXPECT_EQ(haptics.calls().back().kind, HapticCall::Kind::Stop);

    haptics.continuous(1.0f, 1.0f, 0.0f);
    EXPECT_FALSE(haptics.isContinuousPlaying());
    // Four bursts and two stops. The first burst ran out by itself, and that added no Stop call.
    EXPECT_EQ(haptics.calls().size(), 6u);
}

TEST_F(HapticsTest, DesktopKeepsTheSameState) {
    DesktopHaptics desktop;
    desktop.continuous(2.0f, 2.0f, 1.0f);
    EXPECT_TRUE(desktop.isContinuousPlaying());
    desktop.transient(1.0f, 1.0f);
    EXPECT_TRUE(desktop.isContinuousPlaying()) << "a tick does not end the buzz";
    desktop.stopContinuous();
    EXPECT_FALSE(desktop.isContinuousPlaying());
}

// An on-off vibrator (a browser's): what patterns each call hands it.
class VibratorHapticsTest : public ::testing::Test {
protected:
    struct Played {
        double at;  // seconds of stepped time
        std::vector<int> pattern;
        // Adds pulses and pauses alike, giving the length of the whole piece; an empty pattern
        // gives 0.
        int ms() const { return std::accumulate(pattern.begin(), pattern.end(), 0); }
    };
    // The callback needs `runtime` and `played`, so both are declared before `haptics`. The
    // runtime takes over the service, and the fixture keeps a reference.
    VibratorHapticsTest()
        : haptics(runtime.addService<Haptics>(
              std::make_unique<VibratorHaptics>([this](const std::vector<int>& p) {
                  played.push_back({runtime.time().time, p});
              }))) {}

    engine::Runtime runtime;
    std::vector<Played> played;
    Haptics& haptics;
};

TEST_F(VibratorHapticsTest, ATickLastsLongerTheStrongerAndTheLessSharpItIs) {
    struct Tick {
        float intensity;
        float sharpness;
        int ms;  // 0: nothing played
    };
    // Halving the intensity shortens the tick from 40 to 24 ms, and full sharpness from 40 to 27.
    // The pair 2.0 and -1.0 plays like 1.0 and 0.0 because it is clamped first. Between 0.05 and
    // 0.04 the tick goes from 10 ms to nothing.
    const Tick ticks[] = {{1.0f, 0.0f, 40},  {1.0f, 1.0f, 27}, {0.5f, 0.0f, 24}, {2.0f, -1.0f, 40},
                          {0.05f, 0.0f, 10}, {0.04f, 0.0f, 0}, {0.0f, 1.0f, 0}};
    for (const Tick& t : ticks) {
        played.clear();
        haptics.transient(t.intensity, t.sharpness);
        if (t.ms == 0) {
            EXPECT_TRUE(played.empty()) << t.intensity;
        } else {
            ASSERT_EQ(played.size(), 1u) << t.intensity;
            EXPECT_EQ(played[0].pattern, std::vector<int>{t.ms}) << t.intensity << " " << t.sharpness;
        }
    }
}

TEST_F(VibratorHapticsTest, ALongBuzzIsHandedOverInPiecesWithoutAGapAndEndsWithItsTime) {
    struct Buzz {
        float intensity;
        float seconds;
        int firstPulseMs;  // the pulse of each period; the whole piece when solid
    };
    // The first two pulse on and off, while full intensity is solid: its first piece is a single
    // 5000 ms pulse, so 12 s needs several.
    for (const Buzz b : {Buzz{0.5f, 5.0f, 25}, Buzz{0.1f, 4.3f, 8}, Buzz{1.0f, 12.0f, 5000}}) {
        SCOPED_TRACE(b.intensity);
        played.clear();
        // Time runs on from one case to the next, so the end is measured from here.
        const double start = runtime.time().time;
        haptics.continuous(b.intensity, 0.0f, b.seconds);
        // The 20 extra frames add a second, enough to cover the truncated division and to show the
        // buzz has ended.
        runtime.run(static_cast<int>(b.seconds / 0.05f) + 20, 0.05f);
        EXPECT_FALSE(haptics.isContinuousPlaying());
        ASSERT_GE(played.size(), 2u);
        EXPECT_EQ(played[0].pattern[0], b.firstPulseMs);
        for (size_t i = 0; i < played.size(); ++i) {
            const std::vector<int>& p = played[i].pattern;
            // What browsers take: up to about a hundred entries, ten seconds each.
            EXPECT_LE(p.size(), 99u) << i;
            for (int ms : p) EXPECT_TRUE(ms > 0 && ms <= 10000) << i;
            if (i + 1 < played.size()) {
                // The next piece must come while the current one still runs, or the motor would
                // pause between them.
                EXPECT_LT(played[i + 1].at, played[i].at + played[i].ms() / 1000.0)
                    << "piece " << i + 1 << " starts before piece " << i << " ends";
            }
        }
        const double end = played.back().at + played.back().ms() / 1000.0;
        // The end may be off by up to one on-off period.
        EXPECT_NEAR(end - start, b.seconds, VibratorHaptics::kPeriodMs / 1000.0);
    }
}

TEST_F(VibratorHapticsTest, StoppingAFaintBuzzOrATickDuringABuzz) {
    haptics.continuous(1.0f, 0.0f, 2.0f);
    // Drops the buzz's own first piece, so what follows counts from zero.
    played.clear();
    haptics.transient(1.0f, 0.0f);
    EXPECT_TRUE(played.empty()) << "a tick does not cut a buzz short";
    haptics.stopContinuous();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_TRUE(played[0].pattern.empty()) << "an empty pattern stops the motor";

    haptics.continuous(1.0f, 0.0f, 2.0f);
    haptics.continuous(0.01f, 0.0f, 2.0f);
    EXPECT_TRUE(played.back().pattern.empty()) << "a buzz too faint to feel still replaces the one before";
    // The faint buzz is not driving the motor, so this tick is played, unlike the one during the
    // strong buzz above.
    haptics.transient(1.0f, 0.0f);
    EXPECT_EQ(played.back().pattern, std::vector<int>{40});
    runtime.run(50, 0.05f);
    // The four are the stop, the second strong buzz, the empty pattern of the faint one, and the
    // tick. The 50 frames cover 2.5 s, longer than the faint buzz's 2 s.
    EXPECT_EQ(played.size(), 4u) << "nothing more is handed over for a buzz that does not play";
}

}  // namespace
}  // namespace engine::platform
