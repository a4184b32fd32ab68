// The scene's programs are drawn once with each draw state, out of sight, in the frames after the
// first: a thing shown only later (switched on mid-level, a decal) then draws with no pair of program
// and draw state the driver has not met, the frame's picture is the same as without the warm-up,
// and the first frame itself is not kept waiting for any of it.

#include <algorithm>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "engine/math/math.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/SpriteRenderer.h"

namespace thimble::rendertest {
namespace {

using namespace engine;

bool mentions(const std::vector<std::string>& pairs, const std::string& stem) {
    return std::any_of(pairs.begin(), pairs.end(),
                       [&](const std::string& p) { return p.rfind(stem + " ", 0) == 0; });
}

class WarmUpTest : public WindowTest {
protected:
    void build() {
        rt->scenes().loadSceneNow("WarmUp", [&](Scene& s) {
            addFlatCamera(s, Color{0.2f, 0.3f, 0.4f, 1});

            GameObject* wall = s.createObject("Wall");
            wall->layer = 3;
            auto* mr = wall->addComponent<MeshRenderer>();
            // Small enough to be smoothed from the first frame on, as the shop's things are.
            mr->setSharedMesh(std::make_shared<Mesh>(MeshBuilder::quad(3, 3)));
            auto mat = std::make_shared<Material>("unlit");
            mat->setColor(Color{0.8f, 0.7f, 0.2f, 1});
            mr->setSharedMaterial(mat);

            // Shown later: a see-through pane and a sticker on the wall.
            later = s.createObject("Pane");
            later->transform().setPosition({0.5f, 0.5f, -1});
            auto* pane = later->addComponent<MeshRenderer>();
            pane->setSharedMesh(std::make_shared<Mesh>(MeshBuilder::quad(1, 1)));
            auto glass = std::make_shared<Material>("unlit_transparent");
            glass->setColor(Color{0.1f, 0.9f, 0.3f, 0.5f});
            pane->setSharedMaterial(glass);
            later->setActive(false);

            sticker = s.createObject("Sticker");
            sticker->transform().setPosition({-0.5f, -0.5f, -2});
            auto* projector = sticker->addComponent<Projector>();
            projector->setOrthographicSize(0.5f);
            projector->setLayers(1 << 3);
            auto decal = std::make_shared<Material>("Projector/Decal");
            decal->setColor(Color{0.9f, 0.1f, 0.1f, 1.0f});
            projector->setMaterial(decal);
            sticker->setActive(false);
        });
    }

    GameObject* later = nullptr;
    GameObject* sticker = nullptr;
};

TEST_F(WarmUpTest, ThingsShownLaterMeetNoNewDrawStateAndThePictureStaysTheSame) {
    gles::DrawStateLog* log = window->drawStates();
    ASSERT_NE(log, nullptr);
    log->setOn(true);
    build();
    std::vector<std::vector<uint8_t>> frames;
    window->setFrameDrawnHook([&] {
        int w = 0, h = 0;
        frames.push_back(window->readDrawnPixels(w, h));
    });

    window->runFrames(1);
    const std::vector<std::string> first = log->takeNew();
    EXPECT_TRUE(mentions(first, "unlit")) << "the wall";
    EXPECT_FALSE(mentions(first, "unlit_transparent")) << "the first frame waits for no warm-up";
    EXPECT_FALSE(mentions(first, "projector_decal"));

    window->runFrames(30);
    const std::vector<std::string> warmed = log->takeNew();
    EXPECT_TRUE(mentions(warmed, "unlit_transparent")) << "the pane, before it is shown";
    EXPECT_TRUE(mentions(warmed, "projector_decal")) << "the sticker, before it is stuck";
    ASSERT_GE(frames.size(), 2u);
    EXPECT_TRUE(frames.front() == frames.back()) << "the warm-up's pixel is under the frame's clear";

    later->setActive(true);
    sticker->setActive(true);
    window->runFrames(1);
    const std::vector<std::string> shown = log->takeNew();
    EXPECT_TRUE(shown.empty()) << "first met when shown: " << (shown.empty() ? "" : shown.front());
    window->setFrameDrawnHook(nullptr);
}

}  // namespace
}  // namespace thimble::rendertest
