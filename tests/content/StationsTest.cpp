// The shipped stain and ironing stations in the level scene: their paint masks cover their garments,
// the garment drawn into the ironing mask fills it, the iron stays on the screen however far the
// finger goes, and the skin selected in the shop before the phase is the one the iron wears. The
// print's layers and the stickers keep to the flat of each garment's outline, off its neck opening.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/scenes/GarmentByName.h"
#include "content/scenes/LevelScene.h"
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
#include "game/levelflow/ClothingArticle.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/GarmentShape.h"
#include "game/stations/common/GarmentLook.h"
#include "game/stations/decorating/DecorationManager.h"
#include "game/stations/decorating/InstantiateDecoration.h"
#include "game/stations/ironing/IronInfo.h"
#include "game/stations/masks/PaintMask.h"
#include "game/stations/patterns/ProjectOnMesh.h"
#include "game/stations/washing/WashDepth.h"
#include "tests/content/ContentFixture.h"
#include "tests/game/interaction/InteractionFixture.h"

namespace thimble::testing {
namespace {

class StationsTest : public ContentFixture {
protected:
    StationsTest() : ContentFixture(5) {}
    void load(const char* garment) {
        loadLevel(garment);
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
        for (const engine::Vec2& p :
             GameManager::instance()->currentClothingArticle->shapeOrDefault().outline) {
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

    engine::headless::HeadlessRunner runner{rt};
    engine::platform::RecordingHaptics* haptics = fakes.haptics;
};

TEST_F(StationsTest, EachMaskCoversItsGarmentAndTheGarmentDrawnIntoTheIroningMaskFillsIt) {
    for (const char* garmentName : {"Clothes/00_Shirt", "Clothes/01_Jeans", "Clothes/02_Dress"}) {
        SCOPED_TRACE(garmentName);
        load(garmentName);
        expectOutlineFillsMask("StainGarment", "StainProjection");
        expectOutlineFillsMask("IronGarment", "IronProjection");

        reach(Phases::Ironing);
        const engine::RenderTexture* mask = object("IronProjection")->getComponent<PaintMask>()->texture();
        int lo[2] = {PaintMask::kSize, PaintMask::kSize}, hi[2] = {-1, -1};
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
            EXPECT_GE(hi[axis], PaintMask::kSize - 9) << "axis " << axis;
        }
        // As much of the mask as the outline takes of its bounds, less the mask's thin margin.
        const GarmentShape& shape = GameManager::instance()->currentClothingArticle->shapeOrDefault();
        const engine::Vec4 b = shape.bounds();
        const float fill = shape.area() / ((b.z - b.x) * (b.w - b.y));
        EXPECT_GT(static_cast<float>(untreated),
                  0.85f * fill * static_cast<float>(mask->width() * mask->height()))
            << "the garment takes most of the mask";
        EXPECT_GT(untreated, mask->width() * mask->height() / 2) << "the garment takes most of the mask";
    }
}

TEST_F(StationsTest, ThePrintsLayersTogetherCoverEachGarmentOnceAndNothingBesideIt) {
    // Every garment of the folder: a layer's band may cut a shape into pieces (a sweater's cuffs
    // beside its hem band, a pair of legs), and no piece may reach over the gap between them.
    std::vector<std::string> garments;
    for (const ClothingArticle* g : ClothingArticle::clothes()) garments.push_back(g->path());
    ASSERT_GE(garments.size(), 3u);
    for (const std::string& garmentName : garments) {
        SCOPED_TRACE(garmentName);
        load(garmentName.c_str());
        // The print keeps to the flat of the outline, inside the garment's rounded edge.
        GarmentShape shape;
        shape.outline = GameManager::instance()->currentClothingArticle->shapeOrDefault().insetOutline(
            content::kCounterGarmentRounding);
        float covered = 0.0f;
        for (const char* layer : {"PrintLayer_Top", "PrintLayer_Middle", "PrintLayer_Bottom"}) {
            SCOPED_TRACE(layer);
            const auto& mesh = object(layer)->getComponent<engine::MeshRenderer>()->sharedMesh();
            const std::vector<engine::Vec3>& v = mesh->vertices();
            const std::vector<uint32_t>& t = mesh->triangles();
            for (size_t k = 0; k + 2 < t.size(); k += 3) {
                const engine::Vec3 a = v[t[k]], b = v[t[k + 1]], c = v[t[k + 2]];
                const float area = 0.5f * std::fabs(glm::cross(b - a, c - a).z);
                covered += area;
                if (area < 1e-5f) continue;
                const engine::Vec3 mid = (a + b + c) / 3.0f;
                EXPECT_TRUE(shape.contains({mid.x, mid.y})) << "a triangle about " << mid.x << ", " << mid.y;
            }
        }
        EXPECT_NEAR(covered, shape.area(), 0.002f * shape.area());
    }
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

TEST_F(StationsTest, TheShopsLastIronSkinIsWornTooOnceItIsWonAndSelected) {
    // A skin whose material did not reach the iron would leave it in the classic colours.
    for (ItemInfo* item : ResourcesManager::items())
        if (item->id == "iron_gold") {
            item->setUnlocked(true);
            item->SelectItem();
        }
    load("Clothes/00_Shirt");
    reach(Phases::Ironing);
    const IronInfo* gold = nullptr;
    for (const IronInfo* iron : IronInfo::irons())
        if (iron->itemInfo && iron->itemInfo->id == "iron_gold") gold = iron;
    ASSERT_NE(gold, nullptr);
    ASSERT_NE(gold->material, nullptr);
    EXPECT_EQ(object("IronModel")->getComponent<engine::MeshRenderer>()->sharedMaterials().at(2),
              gold->material);
}

TEST_F(StationsTest, AnIronLetGoOverAButtonStopsBuzzingAndTheIronGoesWithItsPhase) {
    load("Clothes/00_Shirt");
    ResourcesManager::setup()->setVibration(true);
    reach(Phases::Ironing);
    engine::GameObject* iron = object("Iron");
    const engine::Vec2 from = runner.screenPointOf(iron->getComponent<engine::Collider>()->bounds().center());
    runner.pointer().press(from).move(from + engine::Vec2(-80.0f, 40.0f), 1);
    runner.run(3);
    EXPECT_TRUE(haptics->isContinuousPlaying());
    // Let go over the Done button: the drag ends there too, and its buzz with it.
    OverButton::setIsOver(true);
    runner.pointer().release(from + engine::Vec2(-80.0f, 40.0f));
    runner.run(2);
    EXPECT_FALSE(haptics->isContinuousPlaying());
    runner.run(10 * 60);
    EXPECT_FALSE(haptics->isContinuousPlaying()) << "no later burst starts either";
    OverButton::setIsOver(false);
    GameManager::instance()->CompleteCurrentPhase();
    EXPECT_FALSE(iron->activeSelf()) << "the iron goes with its phase";
}

}  // namespace
}  // namespace thimble::testing

namespace thimble::testing {
namespace {

// A finger that moves on within the frame it goes down in: what it pressed is what lay under the
// point where it went down, and the drag starts there, whatever the frame time.
TEST_F(StationsTest, AGarmentPressedAndPulledDownAtOnceIsDippedAtEveryFrameRate) {
    load("Clothes/00_Shirt");
    reach(Phases::Cleaning);
    engine::GameObject* hanger = object("WashGarment");
    const engine::Collider* garment = hanger->getComponent<engine::Collider>();
    const float water = object("WaterLine")->transform().position().y;
    // 360,510 then 360,700 and 360,1000 counted from the top of a 720 x 1280 screen.
    const engine::Vec2 from{360.0f, 770.0f}, mid{360.0f, 580.0f}, to{360.0f, 280.0f};
    const std::optional<engine::RaycastHit> hit = engine::physics().pointerRay(from);
    ASSERT_TRUE(hit && hit->collider == garment) << "the press lands on the garment";
    const engine::Vec3 rest = hanger->transform().position();
    ASSERT_GT(garment->bounds().min.y, water);
    // Slowly, for the record: where the same path takes it, held at its end.
    runner.pointer().press(from);
    for (int i = 1; i <= 10; ++i)
        runner.pointer().move(from + (to - from) * (static_cast<float>(i) / 10.0f), i);
    runner.pointer().release(to, 12);
    runner.run(11);
    const float slow = hanger->transform().position().y;
    runner.run(runner.pointer().framesLeft() + 90);
    ASSERT_LT(slow, rest.y - 3.0f);
    for (const float dt : {1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 120.0f}) {
        SCOPED_TRACE(dt);
        runner.setDt(dt);
        hanger->transform().setPosition(rest);
        // All within about 40 ms: the press and the first move in one frame, the second in the next.
        runner.pointer().press(from).move(mid).move(to, 1).release(to, 4);
        runner.run(2);
        EXPECT_LT(garment->bounds().min.y, water - 2.0f) << "its hem deep in the dye";
        EXPECT_NEAR(hanger->transform().position().y, slow, 1e-3f) << "where the slow drag took it";
        runner.run(runner.pointer().framesLeft() + static_cast<int>(1.5f / dt));  // the glide back
    }
}

TEST_F(StationsTest, AnIronGrabbedAndMovedAtOnceLandsWhereASlowDragTakesIt) {
    load("Clothes/00_Shirt");
    reach(Phases::Ironing);
    engine::GameObject* iron = object("Iron");
    const engine::Vec3 home = iron->transform().position();
    const engine::Vec2 from = runner.screenPointOf(iron->getComponent<engine::Collider>()->bounds().center());
    const engine::Vec2 to = from + engine::Vec2(-160.0f, 260.0f);  // well off where the iron was
    const std::optional<engine::RaycastHit> there = engine::physics().pointerRay(to);
    ASSERT_TRUE(!there || there->collider != iron->getComponent<engine::Collider>());

    runner.pointer().drag(from, to, 12);
    runner.run(runner.pointer().framesLeft() + 1);
    const engine::Vec3 slow = iron->transform().position();
    ASSERT_GT(glm::length(slow - home), 1.0f);

    for (const float dt : {1.0f / 30.0f, 1.0f / 60.0f, 1.0f / 120.0f, 0.05f}) {
        SCOPED_TRACE(dt);
        runner.setDt(dt);
        iron->transform().setPosition(home);
        runner.pointer().press(from).move(to);
        runner.run(1);
        expectNear(iron->transform().position(), slow, 1e-3f);
        EXPECT_TRUE(haptics->isContinuousPlaying() || !ResourcesManager::setup()->vibration());
        runner.pointer().release(to);
        runner.run(1);
    }
}

TEST_F(StationsTest, ThePrintAndTheStickersKeepToTheFlatOfEachGarmentsOutline) {
    std::vector<std::string> garments;
    for (const ClothingArticle* g : ClothingArticle::clothes()) garments.push_back(g->path());
    ASSERT_GE(garments.size(), 3u);
    for (const std::string& name : garments) {
        SCOPED_TRACE(name);
        load(name.c_str());
        const GarmentShape& shape = GameManager::instance()->currentClothingArticle->shapeOrDefault();
        const float flat = content::kCounterGarmentRounding;

        // The three layers: every point on the flat of the upper face, and together all of it.
        float printed = 0.0f;
        for (const char* layer : {"PrintLayer_Top", "PrintLayer_Middle", "PrintLayer_Bottom"}) {
            engine::GameObject* o = object(layer);
            ASSERT_NE(o, nullptr);
            const auto* r = o->getComponent<engine::MeshRenderer>();
            const engine::Mesh& mesh = *r->sharedMesh();
            for (const engine::Vec3& v : mesh.vertices())
                EXPECT_GT(shape.edgeDistance({v.x, v.y}), flat - 1e-3f) << layer << " " << v.x << ", " << v.y;
            const std::vector<uint32_t>& t = mesh.triangles();
            for (size_t k = 0; k + 2 < t.size(); k += 3) {
                const engine::Vec3 a = mesh.vertices()[t[k]], b = mesh.vertices()[t[k + 1]],
                                   c = mesh.vertices()[t[k + 2]];
                printed += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
            }
            EXPECT_EQ(r->sharedMaterial()->getTexture("_DetailTex").path, shape.detailTexture)
                << "the print shows the garment's seams";
        }
        GarmentShape inner;
        inner.outline = shape.insetOutline(flat);
        EXPECT_NEAR(printed, inner.area(), inner.area() * 0.005f) << "the layers cover the flat, once";

        // Stickers dragged towards the neck, past a side and past the hem land whole on the garment,
        // as near the finger as that allows; grown past the edge they move in.
        reach(Phases::Decorate);
        DecorationManager* decorations = DecorationManager::instance();
        ASSERT_NE(decorations, nullptr);
        const engine::Camera* cam = GameManager::instance()->currentCam.get();
        const engine::Transform& cloth = GameManager::instance()->fixedCloth->transform();
        const float units = cloth.lossyScale().x;
        const engine::Vec4 b = shape.bounds();
        for (const engine::Vec2 finger :
             {engine::Vec2((b.x + b.z) * 0.5f, b.w - 0.05f), engine::Vec2(b.z + 0.3f, (b.y + b.w) * 0.5f),
              engine::Vec2(b.x + 0.05f, b.y - 0.2f)}) {
            SCOPED_TRACE(std::to_string(finger.x) + ", " + std::to_string(finger.y));
            engine::GameObject* deco = decorations->decorationButtons[0]->NewDeco();
            ASSERT_NE(deco, nullptr);
            runner.run(1);
            auto* sticker = deco->getComponent<ProjectOnMesh>();
            const engine::Vec3 s = cam->worldToScreenPoint(cloth.transformPoint({finger.x, finger.y, 0.0f}));
            EXPECT_TRUE(sticker->DragTo({s.x, s.y}));
            runner.run(1);
            const float r = sticker->proj->orthographicSize() / units;
            const engine::Vec3 at = cloth.inverseTransformPoint(deco->transform().position());
            EXPECT_TRUE(shape.holdsDisc({at.x, at.y}, r + flat - 1e-3f)) << at.x << ", " << at.y;
            EXPECT_LT(glm::length(engine::Vec2(at) - finger),
                      std::abs(shape.edgeDistance(finger)) + 2.5f * r);
            decorations->sizeSlider->setValue(decorations->sizeSlider->maxValue());
            runner.run(1);
            const float grown = sticker->proj->orthographicSize() / units;
            const engine::Vec3 now = cloth.inverseTransformPoint(deco->transform().position());
            EXPECT_TRUE(shape.holdsDisc({now.x, now.y}, grown + flat - 1e-3f)) << now.x << ", " << now.y;
            engine::scenes().destroy(*deco);
            runner.run(1);
        }
    }
}

}  // namespace
}  // namespace thimble::testing
