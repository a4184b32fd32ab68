// The shipped stain and ironing stations in the level scene: their paint masks cover their garments,
// the garment drawn into the ironing mask fills it, the iron stays on the screen however far the
// finger goes, and the skin selected in the shop before the phase is the one the iron wears.

#include <gtest/gtest.h>

#include <algorithm>

#include "content/scenes/GarmentByName.h"
#include "content/scenes/LevelScene.h"
#include "content/scenes/PaintMask.h"
#include "content/scenes/ShopSet.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/EngineServices.h"
#include "engine/backend/headless/headless.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/render.h"
#include "game/economy/ItemInfo.h"
#include "game/economy/ResourcesManager.h"
#include "game/levelflow/GameManager.h"
#include "game/stations/repair/IronInfo.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

class StationsTest : public ::testing::Test {
protected:
    StationsTest() {
        clearGameStatics();
        rt.addService<engine::prefs::Store>(std::make_unique<engine::prefs::MemoryStore>());
        rt.addService(std::make_unique<engine::assets::AssetDatabase>(THIMBLE_CONTENT_DIR));
        haptics = engine::platform::installRecordingServices(rt).haptics;
        engine::installFrameServices(rt);
    }
    void TearDown() override { rt.scenes().unloadAll(); }
    ~StationsTest() override {
        clearGameStatics();
        PhaseInfo::setPhases({});
    }
    void load(const char* garment) {
        std::string error;
        content::LevelOptions options;
        options.garment = content::findGarment(garment, error);
        ASSERT_NE(options.garment, nullptr) << error;
        content::registerScenes(rt.scenes(), options);
        rt.scenes().loadSceneNow(content::kLevelScene);
        runner.run(2);
    }
    /// Completes phases until `phase` runs, and lets the camera arrive there.
    void reach(Phases phase) {
        GameManager* gm = GameManager::instance();
        for (int guard = 0; gm->currentPhase != phase && guard < kPhasesCount; ++guard)
            gm->CompleteCurrentPhase();
        ASSERT_EQ(gm->currentPhase, phase);
        OverButton::setIsOver(false);  // the main menu's touch guard, as Start would release it
        runner.run(90);
    }
    /// Shown or not.
    engine::GameObject* object(const char* name) {
        for (const auto& o : rt.scenes().activeScene().objects())
            if (o->name == name) return o.get();
        ADD_FAILURE() << "no object " << name;
        return nullptr;
    }
    /// Where the extreme points of the garment's outline fall in the mask of `projection`.
    void expectOutlineFillsMask(const char* garmentName, const char* projectionName) {
        SCOPED_TRACE(garmentName);
        engine::GameObject* garment = object(garmentName);
        const engine::Camera* cam = object(projectionName)->getComponent<engine::Camera>();
        const engine::Mat4 toMask = cam->worldToTextureMatrix() * garment->transform().localToWorldMatrix();
        engine::Vec2 lo{1e9f}, hi{-1e9f};
        for (const engine::Vec2& p : content::shirtOutline()) {
            const engine::Vec4 t = toMask * engine::Vec4(p, 0.0f, 1.0f);
            const engine::Vec2 uv = engine::Vec2(t) / t.w;
            lo = glm::min(lo, uv);
            hi = glm::max(hi, uv);
        }
        // All of it inside, with no more than a few texels to spare on any side.
        for (float edge : {lo.x, lo.y, 1.0f - hi.x, 1.0f - hi.y}) {
            EXPECT_GT(edge, 0.0f);
            EXPECT_LT(edge, 0.02f);
        }
    }

    engine::Runtime rt{5};
    engine::headless::HeadlessRunner runner{rt};
    engine::platform::RecordingHaptics* haptics = nullptr;
};

TEST_F(StationsTest, EachMaskCoversItsGarmentAndTheGarmentDrawnIntoTheIroningMaskFillsIt) {
    load("Clothes/02_Dress");
    expectOutlineFillsMask("StainGarment", "StainProjection");
    expectOutlineFillsMask("IronGarment", "IronProjection");

    reach(Phases::Ironing);
    const engine::RenderTexture* mask =
        object("IronProjection")->getComponent<content::PaintMask>()->texture();
    int lo[2] = {content::PaintMask::kSize, content::PaintMask::kSize}, hi[2] = {-1, -1};
    int untreated = 0;
    for (int y = 0; y < mask->height(); ++y)
        for (int x = 0; x < mask->width(); ++x)
            if (mask->data()[(static_cast<size_t>(y) * static_cast<size_t>(mask->width()) +
                              static_cast<size_t>(x)) *
                             4] < 128) {
                ++untreated;
                lo[0] = std::min(lo[0], x), lo[1] = std::min(lo[1], y);
                hi[0] = std::max(hi[0], x), hi[1] = std::max(hi[1], y);
            }
    for (int axis : {0, 1}) {
        EXPECT_LE(lo[axis], 8) << "axis " << axis;
        EXPECT_GE(hi[axis], content::PaintMask::kSize - 9) << "axis " << axis;
    }
    EXPECT_GT(untreated, mask->width() * mask->height() / 2) << "the garment takes most of the mask";
}

TEST_F(StationsTest, TheIronStaysOnTheScreenWhereverTheFingerGoesAndWearsTheSkinSelectedBeforeThePhase) {
    load("Clothes/00_Shirt");
    // Chosen in the shop from the main menu: the iron puts it on when the phase begins.
    for (ItemInfo* item : ResourcesManager::items())
        if (item->id == "iron_berry") item->SelectItem();
    reach(Phases::Ironing);
    engine::GameObject* model = object("IronModel");
    const auto* renderer = model->getComponent<engine::MeshRenderer>();
    const IronInfo* berry = nullptr;
    for (const IronInfo* iron : IronInfo::irons())
        if (iron->itemInfo && iron->itemInfo->id == "iron_berry") berry = iron;
    ASSERT_NE(berry, nullptr);
    EXPECT_EQ(renderer->sharedMaterials().at(2), berry->material);

    engine::GameObject* iron = object("Iron");
    const engine::Camera* cam = engine::Camera::main();
    const engine::Bounds local = renderer->sharedMesh()->bounds();
    for (const engine::Vec2 far : {engine::Vec2(5000.0f, 9000.0f), engine::Vec2(-4000.0f, -6000.0f)}) {
        runner.pointer().drag(runner.screenPointOf(iron->getComponent<engine::Collider>()->bounds().center()),
                              far, 20);
        runner.run(runner.pointer().framesLeft() + 1);
        const engine::Vec3 at = iron->transform().position();
        EXPECT_EQ(at.z, 0.0f);
        EXPECT_GT(std::abs(at.x), 2.0f) << "it went as far as the box lets it: " << at.x << ", " << at.y;
        EXPECT_GT(std::abs(at.y), 3.5f);
        // Every corner of the iron's model on the screen.
        for (int corner = 0; corner < 8; ++corner) {
            const engine::Vec3 c{corner & 1 ? local.max.x : local.min.x,
                                 corner & 2 ? local.max.y : local.min.y,
                                 corner & 4 ? local.max.z : local.min.z};
            const engine::Vec3 s = cam->worldToScreenPoint(
                engine::Vec3(model->transform().localToWorldMatrix() * engine::Vec4(c, 1.0f)));
            EXPECT_GE(s.x, 0.0f);
            EXPECT_LE(s.x, 720.0f);
            EXPECT_GE(s.y, 0.0f);
            EXPECT_LE(s.y, 1280.0f);
        }
    }
}

}  // namespace
}  // namespace thimble::testing

namespace thimble::testing {
namespace {

TEST_F(StationsTest, AnIronLetGoOverAButtonBuzzesOnUntilItsPhaseEndsAndSwitchesItOff) {
    load("Clothes/00_Shirt");
    ResourcesManager::setup()->setVibration(true);
    reach(Phases::Ironing);
    engine::GameObject* iron = object("Iron");
    const engine::Vec2 from = runner.screenPointOf(iron->getComponent<engine::Collider>()->bounds().center());
    runner.pointer().press(from).move(from + engine::Vec2(-80.0f, 40.0f), 1);
    runner.run(3);
    EXPECT_TRUE(haptics->isContinuousPlaying());
    // Let go over the Done button: no end of the drag, so the buzz goes on.
    OverButton::setIsOver(true);
    runner.pointer().release(from + engine::Vec2(-80.0f, 40.0f));
    runner.run(2);
    EXPECT_TRUE(haptics->isContinuousPlaying());
    OverButton::setIsOver(false);
    GameManager::instance()->CompleteCurrentPhase();
    EXPECT_FALSE(iron->activeSelf()) << "the iron goes with its phase";
    EXPECT_FALSE(haptics->isContinuousPlaying()) << "and its buzz with it";
}

}  // namespace
}  // namespace thimble::testing
