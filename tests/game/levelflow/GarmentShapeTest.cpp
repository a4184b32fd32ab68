// A garment's shape is read strictly: each fault is named with its file and field, and a seam must lie
// on the garment it mends. The shipped shapes load, and the T-shirt's is the one a garment without
// a shape wears. A disc (a sticker) fits only clear of the outline's edges and its notches, and is
// moved to the nearest place it fits; the outline moved in keeps its distance from every side.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "content/autoplay/GarmentPaths.h"
#include "game/levelflow/ClothingArticle.h"
#include "game/levelflow/GarmentShape.h"
#include "tests/game/levelflow/LevelflowFixture.h"

namespace thimble::testing {
namespace {

using nlohmann::json;

class GarmentShapeTest : public LevelflowFixture {};

json validShape() {
    return json::parse(R"({
        "outline": [[-0.5, -0.8], [0.5, -0.8], [0.5, 0.8], [-0.5, 0.8]],
        "seams": [{"pass": "Sewing_1", "from": [0.0, -0.5], "to": [0.0, 0.5]}],
        "detailTexture": "Textures/Garments/test_detail",
        "creaseTexture": "Textures/Garments/test_creases"
    })");
}

// A U: the two arms stand either side of a notch from y -0.2 up.
json notched() {
    return json::parse(R"([[-0.5, -0.8], [0.5, -0.8], [0.5, 0.8], [0.2, 0.8], [0.2, -0.2], [-0.2, -0.2],
                           [-0.2, 0.8], [-0.5, 0.8]])");
}

TEST_F(GarmentShapeTest, EachFaultOfAShapeIsNamedWithItsFileAndField) {
    struct Case {
        const char* what;
        std::function<void(json&)> breakIt;
        std::vector<std::string> said;
    };
    const std::vector<Case> cases = {
        {"a field no shape has", [](json& j) { j["colour"] = "blue"; }, {"'colour'"}},
        {"no outline", [](json& j) { j.erase("outline"); }, {"'outline'"}},
        {"an outline that is no list of points", [](json& j) { j["outline"] = "square"; }, {"'outline'"}},
        {"too few points",
         [](json& j) { j["outline"] = json::parse("[[0, 0], [1, 0]]"); },
         {"'outline'", "at least 3 points", "2"}},
        {"a point far off",
         [](json& j) {
             j["outline"][2] = {9.0, 0.8};
         },
         {"'outline'", "from -5 to 5", "point 2"}},
        {"sides that cross",
         [](json& j) { j["outline"] = json::parse("[[-0.5, -0.8], [0.5, 0.8], [0.5, -0.8], [-0.5, 0.8]]"); },
         {"'outline'", "do not cross"}},
        {"a sliver of no area",
         [](json& j) { j["outline"] = json::parse("[[0, 0], [1, 0], [1, 0.01]]"); },
         {"'outline'", "area"}},
        {"a seam for no sewing pass",
         [](json& j) { j["seams"][0]["pass"] = "Sewing_9"; },
         {"seams[0].pass", "\"Sewing_1\" to \"Sewing_6\"", "Sewing_9"}},
        {"a seam for the washing",
         [](json& j) { j["seams"][0]["pass"] = "Cleaning"; },
         {"seams[0].pass", "Cleaning"}},
        {"two seams for one pass",
         [](json& j) { j["seams"].push_back(j["seams"][0]); },
         {"seams[1].pass", "at most once"}},
        {"a seam ending off the garment",
         [](json& j) {
             j["seams"][0]["to"] = {0.0, 1.2};
         },
         {"seams[0].to", "inside the outline", "[0, 1.2]"}},
        {"a seam starting off the garment",
         [](json& j) {
             j["seams"][0]["from"] = {-0.7, 0.0};
         },
         {"seams[0].from", "inside the outline"}},
        {"a seam across a notch, its ends on the garment",
         [](json& j) {
             j["outline"] = notched();
             j["seams"][0] = json::parse(R"({"pass": "Sewing_1", "from": [-0.35, 0.5], "to": [0.35, 0.5]})");
         },
         {"seams[0].to", "stays inside the outline"}},
        {"a seam of no length",
         [](json& j) { j["seams"][0]["to"] = j["seams"][0]["from"]; },
         {"seams[0].to", "at least 0.05 long"}},
        {"a seam without its end", [](json& j) { j["seams"][0].erase("to"); }, {"seams[0].to"}},
        {"no detail picture", [](json& j) { j.erase("detailTexture"); }, {"'detailTexture'"}},
        {"print layers upside down",
         [](json& j) {
             j["printLayers"] = {-0.2, 0.3};
         },
         {"'printLayers'", "the upper first"}},
        {"print layers above the garment",
         [](json& j) {
             j["printLayers"] = {1.5, 0.0};
         },
         {"'printLayers'", "inside the outline"}},
        {"a stain margin wider than any garment",
         [](json& j) { j["stainMargin"] = 2.0; },
         {"'stainMargin'", "from 0 to 0.5"}},
        {"a stain area off the garment's bounds",
         [](json& j) {
             j["stainArea"] = {-0.4, -0.7, 0.9, 0.7};
         },
         {"'stainArea'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json shape = validShape();
        c.breakIt(shape);
        engine::assets::MemoryFiles files;
        files["Shapes/Test.json"] = shape.dump();
        useContent(std::move(files));
        try {
            (void)engine::assets::database().load<GarmentShape>("Shapes/Test");
            ADD_FAILURE() << "loaded";
        } catch (const engine::assets::AssetError& e) {
            const std::string said = e.what();
            EXPECT_NE(said.find("Shapes/Test.json"), std::string::npos) << said;
            for (const std::string& part : c.said) EXPECT_NE(said.find(part), std::string::npos) << said;
        }
    }
}

TEST_F(GarmentShapeTest, AGarmentWearsTheShapeItNamesAndWithoutOneTheTShirt) {
    engine::assets::MemoryFiles files;
    json shape = validShape();
    shape["outline"] = notched();
    shape["seams"][0] = json::parse(R"({"pass": "Sewing_2", "from": [-0.35, -0.6], "to": [-0.35, 0.6]})");
    files["Shapes/Test.json"] = shape.dump();
    files["Clothes/00_Named.json"] = R"({"possiblePhases": ["Intro", "End"], "shape": "Shapes/Test"})";
    files["Clothes/01_Plain.json"] = R"({"possiblePhases": ["Intro", "End"]})";
    files["Clothes/02_Lost.json"] = R"({"possiblePhases": ["Intro", "End"], "shape": "Shapes/Nothing"})";
    useContent(std::move(files));
    auto* named = engine::assets::database().load<ClothingArticle>("Clothes/00_Named");
    const GarmentShape& worn = named->shapeOrDefault();
    EXPECT_EQ(worn.path(), "Shapes/Test");
    ASSERT_NE(worn.seam(Phases::Sewing_2), nullptr);
    EXPECT_EQ(worn.seam(Phases::Sewing_1), nullptr);
    EXPECT_FALSE(worn.contains({0.0f, 0.5f})) << "in the notch";
    EXPECT_TRUE(worn.contains({0.0f, -0.5f}));
    // Left out, the print splits it in three and stains may go anywhere over it.
    EXPECT_FLOAT_EQ(worn.printTop, 0.8f - 1.6f / 3.0f);
    EXPECT_FLOAT_EQ(worn.printBottom, -0.8f + 1.6f / 3.0f);
    EXPECT_EQ(worn.stainArea, worn.bounds());

    auto* plain = engine::assets::database().load<ClothingArticle>("Clothes/01_Plain");
    EXPECT_EQ(&plain->shapeOrDefault(), &GarmentShape::tShirt());
    try {
        (void)engine::assets::database().load<ClothingArticle>("Clothes/02_Lost");
        ADD_FAILURE() << "a garment naming no shape file loaded";
    } catch (const engine::assets::AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("'shape'"), std::string::npos) << e.what();
    }
}

TEST_F(GarmentShapeTest, TheShippedShapesLoadWithRoomForStickersAndTheShirtsIsTheShapeOfAGarmentWithoutOne) {
    useContent({});
    runtime.addService<engine::assets::AssetDatabase>(
        std::make_unique<engine::assets::AssetDatabase>(THIMBLE_CONTENT_DIR));
    for (const char* name : {"Shapes/Shirt", "Shapes/Jeans", "Shapes/Dress"}) {
        SCOPED_TRACE(name);
        const auto* shape = engine::assets::database().load<GarmentShape>(name);
        ASSERT_NE(shape, nullptr);
        // Every pass has its seam, so any garment of the shape may list any of them.
        for (const Phases pass : kSewingPasses) EXPECT_NE(shape->seam(pass), nullptr) << PhasesName(pass);
    }
    // The autoplay's stickers go well inside each outline, apart: on a trouser leg or the skirt,
    // never in the gap between the legs.
    for (const char* name : {"Shapes/Shirt", "Shapes/Jeans", "Shapes/Dress"}) {
        SCOPED_TRACE(name);
        const auto* shape = engine::assets::database().load<GarmentShape>(name);
        std::vector<engine::Vec2> spots;
        for (int k = 0; k < 3; ++k) spots.push_back(stickerSpot(*shape, k));
        for (const engine::Vec2& p : spots) {
            for (const engine::Vec2 d : {engine::Vec2(0.1f, 0), engine::Vec2(-0.1f, 0), engine::Vec2(0, 0.1f),
                                         engine::Vec2(0, -0.1f)})
                EXPECT_TRUE(shape->contains(p + d)) << p.x << ", " << p.y;
        }
        EXPECT_GT(glm::length(spots[0] - spots[1]), 0.3f);
        EXPECT_GT(glm::length(spots[2] - spots[1]), 0.2f);
    }
    const auto* shirt = engine::assets::database().load<GarmentShape>("Shapes/Shirt");
    const GarmentShape& builtIn = GarmentShape::tShirt();
    ASSERT_EQ(shirt->outline.size(), builtIn.outline.size());
    for (size_t i = 0; i < builtIn.outline.size(); ++i) EXPECT_EQ(shirt->outline[i], builtIn.outline[i]) << i;
    ASSERT_EQ(shirt->seams.size(), builtIn.seams.size());
    for (size_t i = 0; i < builtIn.seams.size(); ++i) {
        EXPECT_EQ(shirt->seams[i].pass, builtIn.seams[i].pass);
        EXPECT_EQ(shirt->seams[i].from, builtIn.seams[i].from);
        EXPECT_EQ(shirt->seams[i].to, builtIn.seams[i].to);
    }
    EXPECT_EQ(shirt->detailTexture, builtIn.detailTexture);
    EXPECT_EQ(shirt->creaseTexture, builtIn.creaseTexture);
    EXPECT_EQ(shirt->printTop, builtIn.printTop);
    EXPECT_EQ(shirt->printBottom, builtIn.printBottom);
    EXPECT_EQ(shirt->stainArea, builtIn.stainArea);
    EXPECT_EQ(shirt->stainMargin, builtIn.stainMargin);
}

// The T-shirt's neck is a V cut into the top of its outline, from (-0.19, 0.86) down to (0, 0.70).
TEST_F(GarmentShapeTest, ADiscFitsOnlyClearOfEveryEdgeAndTheNeckAndIsMovedToTheNearestPlaceItFits) {
    const GarmentShape& shirt = GarmentShape::tShirt();
    const struct {
        const char* where;
        engine::Vec2 at;
        float r;
        bool fits;
    } cases[] = {
        {"the middle of the chest", {0.0f, 0.2f}, 0.15f, true},
        {"just under the neck's point, small", {0.0f, 0.62f}, 0.05f, true},
        {"just under the neck's point, reaching into it", {0.0f, 0.62f}, 0.12f, false},
        {"beside the neck, reaching into it", {0.1f, 0.72f}, 0.06f, false},
        {"in the neck opening", {0.0f, 0.80f}, 0.01f, false},
        {"over the side", {0.40f, -0.3f}, 0.08f, false},
        {"beyond the sleeve", {1.0f, 0.4f}, 0.05f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(shirt.holdsDisc(c.at, c.r), c.fits);
        const std::optional<engine::Vec2> moved = shirt.nearestPlaceFor(c.at, c.r);
        ASSERT_TRUE(moved.has_value());
        EXPECT_TRUE(shirt.holdsDisc(*moved, c.r * 0.999f)) << moved->x << ", " << moved->y;
        if (c.fits) {
            EXPECT_EQ(*moved, c.at) << "one that fits stays";
        }
        // Moved no further than it had to: no more than its own size past the nearest edge.
        EXPECT_LT(glm::length(*moved - c.at), std::abs(shirt.edgeDistance(c.at)) + c.r * 2.0f + 0.02f);
    }
    EXPECT_FALSE(shirt.nearestPlaceFor({0.0f, 0.0f}, 0.6f)) << "larger than the body is wide fits nowhere";
    // The quick answer is the distance's own, everywhere over and around the shirt, for every size
    // (none and less than none too).
    for (int j = -30; j <= 30; ++j)
        for (int i = -30; i <= 30; ++i)
            for (const float r : {-0.3f, 0.0f, 0.01f, 0.05f, 0.12f, 0.3f}) {
                const engine::Vec2 at{0.04f * static_cast<float>(i), 0.04f * static_cast<float>(j)};
                ASSERT_EQ(shirt.holdsDisc(at, r), shirt.edgeDistance(at) >= r)
                    << at.x << ", " << at.y << " r " << r;
            }

    // Moved in by d, the outline's sides keep d from the original's (its corners in a notch keep
    // more, from the notch's point).
    const float d = 0.02f;
    const std::vector<engine::Vec2> flat = shirt.insetOutline(d);
    ASSERT_EQ(flat.size(), shirt.outline.size());
    for (size_t i = 0; i < flat.size(); ++i) {
        const engine::Vec2 mid = (flat[i] + flat[(i + 1) % flat.size()]) * 0.5f;
        EXPECT_GT(shirt.edgeDistance(flat[i]), d - 0.002f) << "corner " << i;
        EXPECT_NEAR(shirt.edgeDistance(mid), d, 0.002f) << "side " << i;
    }
}

TEST_F(GarmentShapeTest, TheNearestPlaceFollowsTheOutlineAndTheSizeAskedEachTime) {
    // One shape asked again and again, its outline changed in between, answers as a fresh shape
    // with that outline would: nothing of an earlier question is left to answer a later one.
    GarmentShape asked;
    asked.outline = GarmentShape::tShirt().outline;
    const engine::Vec2 spot{0.55f, 0.5f};  // off the sleeve's end: always moved
    const struct {
        float scale;
        float r;
    } steps[] = {{1.0f, 0.1f}, {1.0f, 0.1f}, {1.0f, 0.05f}, {0.6f, 0.05f}, {0.6f, 0.05f}, {1.0f, 0.1f}};
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.scale) + " r " + std::to_string(step.r));
        GarmentShape fresh;
        for (const engine::Vec2& p : GarmentShape::tShirt().outline) fresh.outline.push_back(p * step.scale);
        asked.outline = fresh.outline;
        const std::optional<engine::Vec2> expected = fresh.nearestPlaceFor(spot, step.r);
        ASSERT_TRUE(expected.has_value());
        EXPECT_EQ(asked.nearestPlaceFor(spot, step.r), expected);
    }
}

}  // namespace
}  // namespace thimble::testing
