// Haptics: values clamped before they reach the device, and the continuous buzz's state counted
// down in unscaled frame time.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/core.h"
#include "engine/platform/platform.h"

namespace engine::platform {
namespace {

class HapticsTest : public ::testing::Test {
protected:
    HapticsTest() : haptics(*installRecordingServices(runtime).haptics) {}
    // Must stay above haptics: members are built in this order, and the constructor takes the
    // reference from services installed in this runtime.
    engine::Runtime runtime;
    RecordingHaptics& haptics;
};

struct Clamp {
    float in;
    float out;
};

// NaN needs a rule of its own, since it compares false with both limits and would slip through a
// plain clamp; here it becomes 0. Infinities go to the nearer limit.
TEST_F(HapticsTest, IntensityAndSharpnessReachTheDeviceClampedToUnit) {
    const float inf = std::numeric_limits<float>::infinity();
    const Clamp cases[] = {{0.02f, 0.02f}, {-0.5f, 0.0f}, {1.5f, 1.0f}, {std::nanf(""), 0.0f},
                           {inf, 1.0f},    {-inf, 0.0f},  {0.0f, 0.0f}, {1.0f, 1.0f}};
    for (const Clamp& c : cases) {
        haptics.clearCalls();
        haptics.transient(c.in, c.in);
        haptics.continuous(c.in, 0.5f, 1.0f);
        ASSERT_EQ(haptics.calls().size(), 2u);
        EXPECT_EQ(haptics.calls()[0].intensity, c.out) << c.in;
        EXPECT_EQ(haptics.calls()[0].sharpness, c.out) << c.in;
        EXPECT_EQ(haptics.calls()[1].intensity, c.out) << c.in;
    }
    haptics.clearCalls();
    // Durations follow the same pattern: negative and NaN give 0, and infinity gives the longest
    // time allowed, so no buzz can run without end.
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
    // 11 frames of 0.01 s use 0.11 of the 0.2 s; the 10 after them bring the total to 0.21 and end
    // it. Both counts stay clear of the exact limit, where rounding could decide.
    runtime.run(11, 0.01f);
    EXPECT_TRUE(haptics.isContinuousPlaying());
    runtime.run(10, 0.01f);
    EXPECT_FALSE(haptics.isContinuousPlaying());
    runtime.time().timeScale = 1.0f;

    haptics.continuous(0.01f, 0.01f, 10.0f);
    runtime.run(5, 0.1f);
    haptics.continuous(0.01f, 0.01f, 10.0f);  // a new burst replaces the old one
    // The first burst had about 9.5 s left. The new one sets the time to 10 and does not add to
    // it.
    EXPECT_FLOAT_EQ(haptics.continuousSecondsLeft(), 10.0f);
    haptics.stopContinuous();
    EXPECT_FALSE(haptics.isContinuousPlaying());
    haptics.stopContinuous();  // stopping twice is harmless and still asks the device
    EXPECT_EQ(haptics.calls().back().kind, HapticCall::Kind::Stop);

    haptics.continuous(1.0f, 1.0f, 0.0f);
    EXPECT_FALSE(haptics.isContinuousPlaying());
    // Four continuous calls and two stops: the second stop and the burst of zero length are passed
    // on too.
    EXPECT_EQ(haptics.calls().size(), 6u);
}

TEST_F(HapticsTest, DesktopKeepsTheSameState) {
    // Built directly, without the recording services, to show that the playing state does not
    // depend on them.
    DesktopHaptics desktop;
    desktop.continuous(2.0f, 2.0f, 1.0f);
    EXPECT_TRUE(desktop.isContinuousPlaying());
    desktop.transient(1.0f, 1.0f);
    EXPECT_TRUE(desktop.isContinuousPlaying()) << "a tick does not end the buzz";
    desktop.stopContinuous();
    EXPECT_FALSE(desktop.isContinuousPlaying());
}

}  // namespace
}  // namespace engine::platform
