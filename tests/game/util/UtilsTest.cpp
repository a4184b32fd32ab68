/*
 * Follows both destroy helpers through a frame: SafeDestroy takes an object,
 * SafeDestroySceneObject takes a component and destroys the object that owns it, and both return
 * null at once although the objects live on until the step.
 */
#include <gtest/gtest.h>

#include "game/util/Utils.h"

namespace thimble {
namespace {

class Marker : public engine::Component {};

TEST(Utils, SafeDestroyIsDeferredAndHandsBackNull) {
    engine::Runtime runtime;
    engine::GameObject* a = nullptr;
    engine::GameObject* b = nullptr;
    Marker* onB = nullptr;
    runtime.scenes().loadSceneNow("t", [&](engine::Scene& s) {
        a = s.createObject("a");
        b = s.createObject("b");
        onB = b->addComponent<Marker>();
    });
    // A Ref turns false once its object is gone, so it can still be tested after the step, when
    // the raw pointers no longer point at anything.
    engine::Ref<engine::GameObject> refA = a;
    engine::Ref<engine::GameObject> refB = b;
    engine::Ref<Marker> marker = onB;

    EXPECT_EQ(Utils::SafeDestroy(a), nullptr);
    EXPECT_FALSE(Utils::SafeDestroySceneObject(marker));
    EXPECT_TRUE(refA && refB) << "nothing goes before the end of the frame";
    runtime.step(0.01f);
    EXPECT_FALSE(refA);
    EXPECT_FALSE(refB) << "the component's object went with it";

    // Null and already-destroyed objects are left alone.
    EXPECT_EQ(Utils::SafeDestroy(static_cast<engine::GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(Utils::SafeDestroySceneObject(static_cast<Marker*>(nullptr)), nullptr);
    EXPECT_FALSE(Utils::SafeDestroy(refA));
    runtime.step(0.01f);
}

}  // namespace
}  // namespace thimble
