/*
 * Starts coroutine tasks on a component and checks when their waits resume, how they are stopped
 * and what an error does to them. A Host task notes its progress in trace, startTask runs it to
 * its first wait, and rt.step then moves the clock and resumes the waits that are due. Tasks
 * belong to their component, so disabling the Host ends them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/core.h"

using namespace engine;

namespace {

class Host : public Component {
public:
    std::vector<std::string> trace;
    TaskHandle last;

    // The tag is taken by value so that it lives in the coroutine's frame across waits; a
    // reference would dangle once the caller's temporary is gone. With two steps it writes tag0,
    // tag1 and, after the second wait, tag-done.
    Task counter(std::string tag, TaskAwaiter wait, int steps) {
        for (int i = 0; i < steps; ++i) {
            trace.push_back(tag + std::to_string(i));
            co_await wait;
        }
        trace.push_back(tag + "-done");
    }
    Task stopsItself() {
        trace.push_back("before");
        // This wait lets startTask return, so that the caller can store the handle in last before
        // stopTask reads it.
        co_await nextFrame();
        stopTask(last);  // takes effect at the next wait
        trace.push_back("after");
        co_await nextFrame();
        trace.push_back("never");
    }
    Task throws() {
        // Puts the throw into a later frame, where the runtime resumes the task, and not inside
        // startTask.
        co_await nextFrame();
        throw std::runtime_error("boom");
    }
};

struct TaskFixture : ::testing::Test {
    Runtime rt;
    Host* host = nullptr;
    void SetUp() override {
        // Called outside a frame, so the scene is built and host is set before the test body runs.
        rt.scenes().loadSceneNow("t", [&](Scene& s) { host = s.createObject("host")->addComponent<Host>(); });
    }
};

}  // namespace

TEST_F(TaskFixture, FirstStepRunsInsideStart) {
    host->startTask(host->counter("n", nextFrame(), 2));
    EXPECT_EQ(host->trace, (std::vector<std::string>{"n0"}));
    rt.step(0.1f);
    rt.step(0.1f);
    EXPECT_EQ(host->trace, (std::vector<std::string>{"n0", "n1", "n-done"}));
    EXPECT_EQ(rt.tasks().count(), 0u);
}

TEST_F(TaskFixture, EndOfFrameStartedOutsideAFrameResumesAtTheEndOfTheNextFrame) {
    host->startTask(host->counter("e", endOfFrame(), 1));
    rt.step(0.1f);
    EXPECT_EQ(host->trace, (std::vector<std::string>{"e0", "e-done"}));
}

TEST_F(TaskFixture, TimedWaitResumesInTheFirstFrameAtOrPastTheTime) {
    TaskHandle h = host->startTask(host->counter("s", seconds(0.25f), 1));
    rt.step(0.1f);
    rt.step(0.1f);
    // 0.2 s have passed, short of 0.25 s.
    EXPECT_TRUE(host->isTaskRunning(h));
    rt.step(0.1f);  // 0.3 s
    EXPECT_FALSE(host->isTaskRunning(h));
    EXPECT_EQ(host->trace.back(), "s-done");
}

TEST_F(TaskFixture, StopOneLeavesTheOthersAndStopAllStopsEverything) {
    TaskHandle a = host->startTask(host->counter("a", nextFrame(), 100));
    host->startTask(host->counter("b", nextFrame(), 100));
    // Stops the task at once, as it is not the one running; a0 is still in the trace because it
    // was written inside startTask.
    host->stopTask(a);
    EXPECT_FALSE(host->isTaskRunning(a));
    rt.step(0.1f);
    EXPECT_EQ(host->trace, (std::vector<std::string>{"a0", "b0", "b1"}));
    host->stopAllTasks();
    EXPECT_EQ(rt.tasks().count(), 0u);
}

TEST_F(TaskFixture, StoppingTheRunningTaskTakesEffectAtItsNextWait) {
    host->last = host->startTask(host->stopsItself());
    rt.step(0.1f);
    // A second frame, in which the task would write "never" if it were still waiting.
    rt.step(0.1f);
    EXPECT_EQ(host->trace, (std::vector<std::string>{"before", "after"}));
    EXPECT_EQ(rt.tasks().count(), 0u);
}

TEST_F(TaskFixture, DisablingTheOwnerStopsItsTasks) {
    TaskHandle h = host->startTask(host->counter("d", nextFrame(), 100));
    host->setEnabled(false);
    EXPECT_FALSE(host->isTaskRunning(h));
    EXPECT_FALSE(host->startTask(host->counter("x", nextFrame(), 1)));  // refused while disabled
    // No x0 here: a refused task does not run even up to its first wait.
    EXPECT_TRUE(host->trace == std::vector<std::string>{"d0"});
}

TEST_F(TaskFixture, AnErrorInATaskIsLoggedAndEndsOnlyThatTask) {
    host->startTask(host->throws());
    TaskHandle ok = host->startTask(host->counter("k", nextFrame(), 100));
    rt.step(0.1f);
    EXPECT_TRUE(host->isTaskRunning(ok));
    EXPECT_EQ(rt.tasks().count(), 1u);
    ASSERT_FALSE(rt.log().lines().empty());
    EXPECT_NE(rt.log().lines().back().text.find("boom"), std::string::npos);
}

TEST_F(TaskFixture, WaitsThatAreNotANumberOrEndlessStillEnd) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    host->startTask(host->counter("nan", seconds(nan), 1));    // as no wait: the next frame
    host->startTask(host->counter("neg", seconds(-5.0f), 1));  // likewise
    host->startTask(host->counter("inf", seconds(std::numeric_limits<float>::infinity()), 1));
    rt.step(0.1f);
    EXPECT_EQ(host->trace, (std::vector<std::string>{"nan0", "neg0", "inf0", "nan-done", "neg-done"}));
    // The endless one waits the longest wait there is, which a clock can reach.
    rt.step(1.0e9f);
    rt.step(0.1f);
    EXPECT_EQ(host->trace.back(), "inf-done");
}

TEST_F(TaskFixture, AFrameTimeThatIsNotANumberPassesNoTime) {
    host->startTask(host->counter("s", seconds(0.5f), 1));
    rt.step(std::numeric_limits<float>::quiet_NaN());
    rt.step(std::numeric_limits<float>::infinity());
    // Had NaN reached the clock, later sums would stay NaN and comparisons with it false, so the
    // 0.5 s wait could not end. Two steps of 0.3 s then give 0.6 s, which is enough.
    EXPECT_EQ(rt.time().time, 0.0);
    EXPECT_TRUE(rt.log().contains("engine: a frame time of nan s was ignored; the frame passes no time"));
    rt.step(0.3f);
    rt.step(0.3f);
    EXPECT_EQ(host->trace, (std::vector<std::string>{"s0", "s-done"})) << "the clock still runs";
}
