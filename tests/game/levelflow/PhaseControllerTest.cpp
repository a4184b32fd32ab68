// One phase's progress: measured fills, the threshold and self-completion, the timed fill with
// stepped time, and Setup.

#include <vector>

#include "tests/game/levelflow/LevelflowFixture.h"

namespace thimble::testing {
namespace {

// Drives the PhaseController of a running level, with time stepped in frames of kFrame. sewing()
// installs the content, starts the level and advances to Sewing_1 before it adds its listeners, so
// the recorded events leave out those of the earlier phases. Progress comes either from FillTo,
// which sets a measured share, or from Fill, a task that adds frame time. Both keep amountTime and
// amountComplete in step, which lets one continue where the other stopped.
class PhaseControllerTest : public LevelflowFixture {
protected:
    /// Starts the level and runs it to Sewing_1 (threshold 0.5, fill time 5 s unless tuned).
    PhaseController* sewing(const PhaseTuning& tuning = {}) {
        useLevelContent(tuning);
        startLevel();
        advanceTo(Phases::Sewing_1);
        PhaseController::OnChangeCompleted.add([this](float f) { changes.push_back(f); });
        PhaseController::OnCanCompleted.add([this] { ++canCompleted; });
        return running();
    }
    std::vector<float> changes;
    int canCompleted = 0;
};

TEST_F(PhaseControllerTest, FillToClampsAndRaisesOnlyOnChange) {
    PhaseController* pc = sewing();
    pc->FillTo(1.7f);
    EXPECT_EQ(pc->amountComplete(), 1.0f);
    // The event carries the clamped value, 1.0, not the 1.7 that was passed in.
    EXPECT_EQ(changes, std::vector<float>{1.0f});

    // The same write again: no change event, but Done and the sparks are offered again.
    hud->ShowCompleteButton(false);
    vfx->DoSparks(false);
    pc->FillTo(1.7f);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_TRUE(hud->completeButtonShown());
    EXPECT_TRUE(vfx->sparksPlaying());
    // Still 1: canDone was already true, so offering Done again does not raise OnCanCompleted
    // again.
    EXPECT_EQ(canCompleted, 1);

    pc->FillTo(-0.2f);
    EXPECT_EQ(pc->amountComplete(), 0.0f);
    EXPECT_EQ(changes, (std::vector<float>{1.0f, 0.0f}));
}

TEST_F(PhaseControllerTest, DoneIsOfferedOnlyStrictlyPastTheThreshold) {
    PhaseController* pc = sewing();
    // Exactly the default threshold of 0.5, which is not enough; 0.51 below is.
    pc->FillTo(0.5f);
    EXPECT_FALSE(pc->canDone());
    EXPECT_EQ(canCompleted, 0);
    EXPECT_FALSE(hud->completeButtonShown());
    EXPECT_FALSE(vfx->sparksPlaying());

    pc->FillTo(0.51f);
    EXPECT_TRUE(pc->canDone());
    EXPECT_EQ(canCompleted, 1);
    EXPECT_TRUE(hud->completeButtonShown());
    EXPECT_TRUE(vfx->sparksPlaying());

    pc->FillTo(0.8f);
    EXPECT_EQ(canCompleted, 1) << "canDone turns true once";
    // More progress while the sparks are already playing does not start them a second time.
    EXPECT_EQ(vfx->sparksStarted(), 1);
}

TEST_F(PhaseControllerTest, SelfCompletingPhaseOffersDoneThenCompletesAt099) {
    PhaseController* pc = sewing({{Phases::Sewing_1, R"("autoComplete": true)"}});
    // 0.98 is past the 0.5 threshold, so Done shows, but short of the 0.99 at which the phase
    // completes itself.
    pc->FillTo(0.98f);
    EXPECT_TRUE(hud->completeButtonShown());
    EXPECT_EQ(manager->currentPhase, Phases::Sewing_1);

    // Hidden by hand, because the button is already up from the 0.98 step and a second showing
    // could not be told apart.
    hud->ShowCompleteButton(false);
    pc->FillTo(0.99f);
    EXPECT_EQ(manager->currentPhase, Phases::Ironing);
    EXPECT_FALSE(hud->completeButtonShown()) << "completing does not show Done again";
}

TEST_F(PhaseControllerTest, TimedFillPassesHalfAtHalfTheFillTimeAndEndsFull) {
    PhaseController* pc = sewing();
    // Fill's first step runs at once and counts one frame, then one per frame at its end.
    pc->Fill();
    // The step inside Fill plus 124 frames make 125 frame times of 0.02 s, which is 2.5 s, half of
    // the 5 s fill time.
    runtime.run(124, kFrame);
    EXPECT_NEAR(pc->amountTime, 2.5f, 1e-4f);
    EXPECT_NEAR(pc->amountComplete(), 0.5f, 1e-4f);
    runtime.run(125, kFrame);
    EXPECT_NEAR(pc->amountComplete(), 1.0f, 1e-4f);
    // Summed float frame times can land a hair short of 5 s after 250 steps. A few spare frames
    // let the fill reach its clamp, so the next check can ask for exactly 1.
    runtime.run(3, kFrame);
    EXPECT_EQ(pc->amountComplete(), 1.0f);
    EXPECT_TRUE(pc->canDone());
    EXPECT_FALSE(pc->isTaskRunning(pc->co)) << "the fill task ends once full";
}

TEST_F(PhaseControllerTest, StoppedFillHoldsAndResumesFromItsTime) {
    PhaseController* pc = sewing();
    pc->Fill();
    runtime.run(49, kFrame);  // 50 frame times: 1 s
    pc->StopFill();
    const float held = pc->amountComplete();
    // 1 s of the 5 s fill time.
    EXPECT_NEAR(held, 0.2f, 1e-4f);
    runtime.run(20, kFrame);
    EXPECT_EQ(pc->amountComplete(), held);
    pc->Fill();  // continues from 1 s, plus the frame its first step counts
    // 1.02 s out of 5 s.
    EXPECT_NEAR(pc->amountComplete(), 0.204f, 1e-4f);
}

TEST_F(PhaseControllerTest, TimedFillAfterAMeasuredOneContinuesFromTheSameProgress) {
    PhaseController* pc = sewing();
    pc->FillTo(0.4f);
    // FillTo converts progress back to time: 0.4 of 5 s is 2 s. The first step of Fill then makes
    // it 2.02 s, or 0.404.
    EXPECT_NEAR(pc->amountTime, 2.0f, 1e-5f);
    pc->Fill();
    EXPECT_NEAR(pc->amountComplete(), 0.404f, 1e-5f);
}

TEST_F(PhaseControllerTest, FillTwiceLeavesOneTask) {
    PhaseController* pc = sewing();
    const size_t before = runtime.tasks().count();
    pc->Fill();
    // Kept as a copy, since the second Fill replaces pc->co with the handle of its own task.
    const engine::TaskHandle first = pc->co;
    pc->Fill();
    EXPECT_EQ(runtime.tasks().count(), before + 1);
    EXPECT_FALSE(pc->isTaskRunning(first));
    EXPECT_TRUE(pc->isTaskRunning(pc->co));
    // Each call's first step counts one frame at once.
    EXPECT_NEAR(pc->amountTime, 2 * kFrame, 1e-6f);
}

TEST_F(PhaseControllerTest, StopFillWithoutAFillOnlyClearsFilling) {
    PhaseController* pc = sewing();
    pc->FillTo(0.3f);
    // Set by hand so that the flag is on while co is empty; StopFill has to cope with the missing
    // task and leave the progress alone.
    pc->filling = true;
    pc->StopFill();
    EXPECT_FALSE(pc->filling);
    EXPECT_FALSE(pc->co);
    EXPECT_EQ(pc->amountComplete(), 0.3f);
}

TEST_F(PhaseControllerTest, DisablingStopsTheFill) {
    PhaseController* pc = sewing();
    pc->Fill();
    pc->setEnabled(false);
    EXPECT_FALSE(pc->filling);
    // The handle can still be asked about after the task has been stopped; it then reports that
    // nothing runs.
    EXPECT_FALSE(pc->isTaskRunning(pc->co));
    const float held = pc->amountComplete();
    runtime.run(10, kFrame);
    EXPECT_EQ(pc->amountComplete(), held);
}

TEST_F(PhaseControllerTest, SetupResetsWithoutOfferingDone) {
    PhaseController* pc = sewing();
    pc->FillTo(0.7f);
    ASSERT_TRUE(pc->canDone());
    // Drops what FillTo(0.7f) recorded, so the checks below see the events of Setup alone.
    changes.clear();
    canCompleted = 0;
    runtime.log().clear();

    pc->Setup(Phases::Sewing_1);
    // Going from 0.7 back to 0 counts as a change and is raised once, with the new value.
    EXPECT_EQ(changes, std::vector<float>{0.0f});
    EXPECT_FALSE(pc->canDone());
    EXPECT_FALSE(pc->done());
    EXPECT_EQ(canCompleted, 0);
    EXPECT_EQ(pc->amountTime, 0.0f);
    EXPECT_TRUE(runtime.log().contains("phase Sewing_1"));
    EXPECT_TRUE(runtime.log().contains("phase to stringSewing_1"));
}

TEST_F(PhaseControllerTest, DoneAndCanDoneRaiseOnTheirFirstTurnOnly) {
    PhaseController* pc = sewing();
    int completed = 0;
    PhaseController::OnCompleted.add([&] { ++completed; });
    // Calls the setters directly, without any progress, to show that the guard against repeats
    // sits in the setters and not in FillTo.
    pc->setDone(true);
    pc->setDone(true);
    pc->setCanDone(true);
    pc->setCanDone(true);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(canCompleted, 1);
}

}  // namespace
}  // namespace thimble::testing
