#include <cmath>

#include "engine/math/math.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::ui;

namespace {

// A 720-unit wide view at the bottom of the screen with three pages, each with a button.
struct ScrollSnapFixture : uitest::UiFixture {
    ScrollSnap* snap = nullptr;
    std::vector<GameObject*> pages;
    std::vector<int> changes;
    int clicks = 0;

    ScrollSnapFixture() {
        GameObject* view = box("view", nullptr, 0, 0, 720, 400);
        view->addComponent<RectMask>();
        snap = view->addComponent<ScrollSnap>();
        GameObject* content = scene->createObject("content", view);
        snap->content = &RectTransform::of(*content);
        for (int i = 0; i < 3; ++i) {
            GameObject* page = scene->createObject("page" + std::to_string(i), content);
            RectTransform::of(*page);
            pages.push_back(page);
            auto* b = box("button" + std::to_string(i), page, 100, 100, 520, 200)->addComponent<Button>();
            b->onClick.add([this] { ++clicks; });
        }
        snap->onPageChanged.add([this](int p) { changes.push_back(p); });
        frame();
    }

    float pageX(int i) const {
        return pages[static_cast<size_t>(i)]->getComponent<RectTransform>()->screenRect().x;
    }

    /// Drags from x0 to x1 at y 200 in `steps` frames, then lifts the finger.
    void swipe(float x0, float x1, int steps) {
        down({x0, 200});
        for (int i = 1; i <= steps; ++i) moveTo({x0 + (x1 - x0) * static_cast<float>(i) / steps, 200});
        up({x1, 200});
    }
    void settle() {
        for (int i = 0; i < 5; ++i) frame();
    }
};

}  // namespace

TEST_F(ScrollSnapFixture, PagesSitSideBySideOneViewWide) {
    EXPECT_EQ(snap->pageCount(), 3);
    EXPECT_EQ(snap->currentPage(), 0);
    EXPECT_FLOAT_EQ(pageX(0), 0.0f);
    EXPECT_FLOAT_EQ(pageX(1), 720.0f);
    EXPECT_FLOAT_EQ(pageX(2), 1440.0f);
}

TEST_F(ScrollSnapFixture, ASlowShortSwipeSnapsBack) {
    swipe(500, 400, 10);  // 100 of 720 units at 100 units a second
    EXPECT_EQ(snap->currentPage(), 0);
    EXPECT_TRUE(snap->isSnapping());
    settle();
    EXPECT_FLOAT_EQ(pageX(0), 0.0f);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(clicks, 0);  // the swipe started on a button but was a drag
}

TEST_F(ScrollSnapFixture, ASwipePastTheThresholdTurnsOnePage) {
    swipe(600, 400, 10);  // 200 units: past a fifth of the page
    EXPECT_EQ(snap->currentPage(), 1);
    EXPECT_EQ(changes, (std::vector<int>{1}));
    settle();
    EXPECT_FLOAT_EQ(pageX(1), 0.0f);

    swipe(100, 300, 10);  // back to the first page
    settle();
    EXPECT_EQ(changes, (std::vector<int>{1, 0}));
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollSnapFixture, AFastFlickTurnsThePageAndTheEndsHoldFirm) {
    // 60 units in one 0.1 s frame: 600 units a second, too short for a swipe.
    auto flick = [&] {
        down({500, 200});
        input.move({440, 200});
        input.release({440, 200});
        frame();
    };
    flick();
    EXPECT_EQ(snap->currentPage(), 0);
    snap->flickSpeed = 500.0f;
    flick();
    EXPECT_EQ(snap->currentPage(), 1);
    settle();

    swipe(100, 500, 4);
    settle();
    EXPECT_EQ(snap->currentPage(), 0);
    swipe(100, 500, 4);  // there is no page before the first
    settle();
    EXPECT_EQ(snap->currentPage(), 0);
    EXPECT_FLOAT_EQ(pageX(0), 0.0f);

    snap->goToPage(2, false);
    swipe(500, 100, 4);  // nor one after the last
    settle();
    EXPECT_EQ(snap->currentPage(), 2);
    EXPECT_EQ(changes, (std::vector<int>{1, 0, 2}));
}

TEST_F(ScrollSnapFixture, GoToPageClampsAnimatesAndRaisesOnChangeOnly) {
    snap->goToPage(5);
    EXPECT_EQ(snap->currentPage(), 2);
    snap->goToPage(2);
    EXPECT_EQ(changes, (std::vector<int>{2}));

    snap->goToPage(-1);
    EXPECT_EQ(snap->currentPage(), 0);
    settle();

    snap->snapDuration = 0.2f;
    snap->goToPage(1);
    frame();  // half way in time; the glide eases out, so past half way in distance
    EXPECT_NEAR(snap->contentOffset(), -720.0f * std::sin(kPi * 0.25f), 1e-3f);
    frame();
    EXPECT_FLOAT_EQ(snap->contentOffset(), -720.0f);
    EXPECT_FALSE(snap->isSnapping());

    snap->goToPage(0, false);
    EXPECT_FLOAT_EQ(snap->contentOffset(), 0.0f);
    EXPECT_EQ(changes, (std::vector<int>{2, 0, 1, 0}));
}

TEST_F(ScrollSnapFixture, TappingAPageButtonStillClicks) {
    tap({300, 200});
    EXPECT_EQ(clicks, 1);
}
