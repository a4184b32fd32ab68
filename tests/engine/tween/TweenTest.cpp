/*
 * Steps tweens by hand with fixed frame lengths and checks the values, handles and callbacks that
 * result. A test starts a tween on a colour, a scale or a plain float, then calls step or run;
 * values move during those calls, or at once when a tween is killed with completion. The tween
 * functions take no runtime argument, so a Runtime must exist before they are called. Expected
 * numbers come from elapsed time divided by duration, passed through the ease and spread between
 * the start and end values.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/core.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

using namespace engine;
using namespace engine::tween;

namespace {

// A new fixture is built for each test, so no tween, alpha or scale carries over to the next one.
// The two pointers do not own what they point to; the scene inside rt does.
struct TweenFixture : ::testing::Test {
    Runtime rt;
    GameObject* object = nullptr;
    ui::Image* image = nullptr;

    TweenFixture() {
        // The callback has run by the time loadSceneNow returns, so both pointers are set before a
        // test body starts.
        rt.scenes().loadSceneNow("t", [&](Scene& s) {
            object = s.createObject("pop");
            image = object->addComponent<ui::Image>();
        });
    }
};

}  // namespace

TEST_F(TweenFixture, FadeAndScaleFollowTheirEaseFrameByFrame) {
    // Values after each 0.25 s frame of a 1 s tween from 0 to 1 (alpha) and from 1 to 3 (scale).
    const struct {
        const char* name;
        Ease ease;
        float at[4];
    } table[] = {
        {"Linear", Ease::Linear, {0.25f, 0.5f, 0.75f, 1.0f}},
        {"InSine", Ease::InSine, {0.0761205f, 0.2928932f, 0.6173166f, 1.0f}},
        {"OutSine", Ease::OutSine, {0.3826834f, 0.7071068f, 0.9238795f, 1.0f}},
        {"InOutSine", Ease::InOutSine, {0.1464466f, 0.5f, 0.8535534f, 1.0f}},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        // A tween starts from the value it finds, and the row before left alpha at 1 and the scale
        // at 3, so both are put back first.
        image->color.a = 0.0f;
        object->transform().setLocalScale({1, 1, 1});
        fadeAlpha(*image, 1.0f, 1.0f).setEase(row.ease);
        scale(object->transform(), {3, 3, 3}, 1.0f).setEase(row.ease);
        EXPECT_EQ(image->color.a, 0.0f);  // nothing moves before the first update
        for (float expected : row.at) {
            rt.step(0.25f);
            EXPECT_NEAR(image->color.a, expected, 1e-5f);
            // One eased fraction drives both tweens: OutSine after 0.25 s gives 0.3827, so y is 1
            // + 2 × 0.3827 = 1.7654.
            EXPECT_NEAR(object->transform().localScale().y, 1.0f + 2.0f * expected, 1e-5f);
        }
        EXPECT_EQ(tweens().activeCount(), 0u);
    }
}

TEST_F(TweenFixture, ACurveEasesAndCanOvershoot) {
    object->transform().setLocalScale({1, 1, 1});
    // Up to 1.5 half way, then settling on 1: a pop.
    const AnimationCurve pop({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.5f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    // After 1 of 2 s the curve gives 1.5, so the scale is 1 + 1.5 × (2 - 1) = 2.5, beyond the
    // target. The last key gives 1, which lands on 2.
    scale(object->transform(), {2, 2, 2}, 2.0f).setEase(pop);
    rt.step(1.0f);
    EXPECT_NEAR(object->transform().localScale().x, 2.5f, 1e-5f);
    rt.step(1.0f);
    EXPECT_NEAR(object->transform().localScale().x, 2.0f, 1e-5f);
}

TEST_F(TweenFixture, CompletionRunsOnceAtTheEnd) {
    int done = 0;
    Tween t = fadeAlpha(*image, 0.0f, 0.5f).onComplete([&] { ++done; });
    rt.step(0.25f);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(t.isActive());
    rt.step(0.3f);  // overshooting the end lands exactly on it
    EXPECT_EQ(done, 1);
    EXPECT_EQ(image->color.a, 0.0f);
    EXPECT_FALSE(t.isActive());
    rt.run(5, 0.25f);
    t.kill(true);  // an ended tween ignores everything
    EXPECT_EQ(done, 1);

    // No duration: it ends at the next update.
    fadeAlpha(*image, 1.0f, 0.0f).onComplete([&] { ++done; });
    rt.step(0.01f);
    EXPECT_EQ(image->color.a, 1.0f);
    EXPECT_EQ(done, 2);
}

TEST_F(TweenFixture, KillLeavesTheValueWhereItStands) {
    int done = 0;
    Tween t = fadeAlpha(*image, 0.0f, 1.0f).onComplete([&] { ++done; });
    rt.run(2, 0.25f);
    t.kill();
    EXPECT_FALSE(t.isActive());
    // A full second more would take alpha to 0 and run the callback if the killed tween were still
    // moving.
    rt.run(4, 0.25f);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    EXPECT_EQ(done, 0);

    // A press tween killed half way: the release tween starts from the squeezed scale.
    Transform& tr = object->transform();
    tr.setLocalScale({1, 1, 1});
    Tween press = scale(tr, {0.9f, 0.9f, 1.0f}, 0.1f).setEase(Ease::OutSine);
    rt.step(0.05f);
    // OutSine half way is 0.7071, so the scale stands near 1 - 0.1 × 0.7071 = 0.929.
    const float squeezed = tr.localScale().x;
    EXPECT_LT(squeezed, 1.0f);
    press.kill();
    Tween release = scale(tr, {1, 1, 1}, 0.1f).setEase(Ease::InSine);
    rt.step(0.05f);
    // InSine half way covers 0.2929 of the 0.0707 still missing, which gives about 0.950.
    EXPECT_GT(tr.localScale().x, squeezed);
    rt.step(0.05f);
    EXPECT_FLOAT_EQ(tr.localScale().x, 1.0f);

    // Killing with complete jumps to the end and runs the callback.
    Tween fade = fadeAlpha(*image, 1.0f, 1.0f).onComplete([&] { ++done; });
    fade.kill(true);
    EXPECT_EQ(image->color.a, 1.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenFixture, ADestroyedTargetEndsItsTweenSilently) {
    int done = 0;
    Tween t = fadeAlpha(*image, 0.0f, 1.0f).onComplete([&] { ++done; });
    Tween s = scale(object->transform(), {2, 2, 2}, 1.0f).onComplete([&] { ++done; });
    rt.step(0.25f);
    destroy(*object);
    rt.step(0.25f);  // destroyed at the end of this frame
    // With these frames 2.5 s have passed, well over the 1 s duration, so a tween that outlived
    // its target would have completed and raised done.
    rt.run(8, 0.25f);
    EXPECT_FALSE(t.isActive());
    EXPECT_FALSE(s.isActive());
    EXPECT_EQ(done, 0);
    EXPECT_EQ(tweens().activeCount(), 0u);
}

TEST_F(TweenFixture, CallbacksMayStartAndKillTweens) {
    float a = 0.0f, b = 0.0f, c = 0.0f;
    // By the time the callback below kills it, this tween has had its own move for that frame,
    // which is why c stays at 0.5 and not at 0.
    Tween tc = to(c, 1.0f, 1.0f);
    Tween tb;
    to(a, 1.0f, 0.5f).onComplete([&] {
        tb = to(b, 1.0f, 0.5f);  // starts moving in the next frame
        tc.kill();
    });
    rt.step(0.5f);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    EXPECT_TRUE(tb.isActive());
    EXPECT_FALSE(tc.isActive());
    rt.step(0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(c, 0.5f);

    // A callback that restarts its own value loops without running twice in one frame.
    int rounds = 0;
    // The function refers to itself by reference, so it must stay in scope while the rounds run.
    // Each of the first three frames ends one round, and the third starts no new tween.
    std::function<void()> again = [&] {
        if (++rounds < 3) to(a, 0.0f, 0.1f).onComplete(again);
    };
    to(a, 0.0f, 0.1f).onComplete(again);
    rt.run(10, 0.1f);
    EXPECT_EQ(rounds, 3);
}

TEST_F(TweenFixture, PausedTimeHoldsTweensUnlessTheyIgnoreIt) {
    float held = 0.0f, free = 0.0f;
    to(held, 1.0f, 1.0f);
    to(free, 1.0f, 1.0f).setIgnoreTimeScale();
    // Setting the scale after both tweens exist still holds the first one, so it counts at update
    // time and not at creation.
    rt.time().timeScale = 0.0f;
    rt.step(0.5f);
    EXPECT_EQ(held, 0.0f);
    EXPECT_FLOAT_EQ(free, 0.5f);
}

TEST_F(TweenFixture, KillTweensOfATargetStopsOnlyThose) {
    auto* group = object->addComponent<ui::CanvasGroup>();
    float other = 0.0f;
    fadeAlpha(*group, 0.0f, 1.0f);
    fadeAlpha(*image, 0.0f, 1.0f);
    to(other, 1.0f, 1.0f);
    // The group and the image sit on the same object, yet only one tween is killed: the target is
    // the component, not its GameObject.
    EXPECT_EQ(tweens().killTweensOf(*group), 1);
    rt.step(0.5f);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
    EXPECT_FLOAT_EQ(other, 0.5f);
}

// Uses no fixture because the Runtime has to be destroyed while the handle is still in scope.
TEST(TweenHandle, OutlivesItsRuntimeSafely) {
    Tween t;
    {
        Runtime rt;
        float v = 0.0f;
        t = to(v, 1.0f, 1.0f);
        EXPECT_TRUE(t.isActive());
    }
    EXPECT_FALSE(t.isActive());
    t.kill(true);
    EXPECT_EQ(t.elapsed(), 0.0f);
}
