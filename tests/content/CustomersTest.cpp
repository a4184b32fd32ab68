// The shipped customers: what each one wears comes from the seeded random, so a seed brings the
// same queue every time; all eight bodies and eight heads come up; the sleeves go with the body and
// the hands with the head; and every part the customers' animations move is there to move.

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "content/scenes/Customers.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/headless.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/MeshRenderer.h"
#include "game/levelflow/CharacterManager.h"
#include "game/levelflow/MatchingParts.h"
#include "tests/content/ContentFixture.h"

namespace thimble::testing {
namespace {

// These are scene object names. Their order is the order of the entries worn() returns, so two
// queues compare customer by customer.
constexpr std::array<const char*, 3> kCustomers = {"Customer", "WaitingLeft", "WaitingRight"};

// Holds mesh names rather than mesh pointers, so what was worn in one runtime can still be
// compared after that runtime is gone. Sleeves and arms are stored left first, then right.
struct Worn {
    std::string body, head;
    std::vector<std::string> sleeves, arms;
    bool operator==(const Worn&) const = default;
};

// Follows the names one step at a time from t. Once a step is missing, or if t was null to begin
// with, the rest of the path is skipped and the result is null.
engine::Transform* part(engine::Transform* t, std::initializer_list<const char*> path) {
    for (const char* name : path) t = t ? t->find(name) : nullptr;
    return t;
}

// A null transform, an object without a renderer and a renderer without a mesh all give "(none)",
// which lacks the prefix look() expects.
std::string meshOf(engine::Transform* t) {
    const auto* r = t ? t->gameObject().getComponent<engine::MeshRenderer>() : nullptr;
    return r && r->sharedMesh() ? r->sharedMesh()->name : std::string("(none)");
}

// A customer that isn't found is reported but still gets an entry, so the result has one per name
// in kCustomers.
std::vector<Worn> worn(engine::Runtime& rt) {
    std::vector<Worn> out;
    for (const char* name : kCustomers) {
        engine::GameObject* o = rt.scenes().findObject(name);
        EXPECT_NE(o, nullptr) << name;
        engine::Transform* t = o ? &o->transform() : nullptr;
        Worn w{meshOf(part(t, {"Figure", "Body"})), meshOf(part(t, {"Figure", "Head", "Face"})), {}, {}};
        for (const char* side : {"ArmLeft", "ArmRight"}) {
            w.sleeves.push_back(meshOf(part(t, {"Figure", side, "Sleeve"})));
            w.arms.push_back(meshOf(part(t, {"Figure", side, "Arm"})));
        }
        out.push_back(w);
    }
    return out;
}

// Each call builds its own game, so repeating a seed tests the whole path from seeding to
// dressing. The runner is declared after the game it refers to and is therefore destroyed first.
std::vector<Worn> wornInALevel(uint32_t seed) {
    ShippedGame game(seed);
    game.loadLevel();
    engine::headless::HeadlessRunner runner(game.rt);
    runner.run(2);
    return worn(game.rt);
}

// "CustomerBody3" -> "3"
std::string look(const std::string& mesh, const std::string& kind) {
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(mesh.rfind("Customer" + kind, 0), 0u) << mesh << " is no " << kind;
    // For "CustomerSleeve3" and the kind "Sleeve", 8 + 6 = 14 characters are dropped and "3" is
    // left.
    return mesh.substr(std::string("Customer").size() + kind.size());
}

// Duplicates collapse in the sets, so a set is as large as the queue only when no two customers
// share that part.
void expectMatched(const std::vector<Worn>& queue) {
    std::set<std::string> bodies, heads;
    for (const Worn& w : queue) {
        SCOPED_TRACE(w.body + " " + w.head);
        bodies.insert(w.body);
        heads.insert(w.head);
        // The suffixes are what must agree: "CustomerSleeve3" goes with "CustomerBody3".
        for (const std::string& s : w.sleeves) EXPECT_EQ(look(s, "Sleeve"), look(w.body, "Body"));
        for (const std::string& a : w.arms) EXPECT_EQ(look(a, "Arm"), look(w.head, "Head"));
    }
    EXPECT_EQ(bodies.size(), queue.size()) << "no two customers share a body";
    EXPECT_EQ(heads.size(), queue.size()) << "no two customers share a head";
}

TEST(CustomersTest, ASeedBringsTheSameQueueAndTheSleevesAndHandsMatchWhatEachWears) {
    std::set<std::vector<std::string>> queues;
    for (const uint32_t seed : {3u, 11u}) {
        SCOPED_TRACE(seed);
        const std::vector<Worn> first = wornInALevel(seed);
        EXPECT_EQ(wornInALevel(seed), first);
        expectMatched(first);
        std::vector<std::string> names;
        // Body and head are enough to tell queues apart, since expectMatched has already tied
        // sleeves and arms to them.
        for (const Worn& w : first) names.insert(names.end(), {w.body, w.head});
        queues.insert(names);
    }
    EXPECT_EQ(queues.size(), 2u) << "another seed, another queue";
}

TEST(CustomersTest, EveryBodyAndEveryHeadComesUpAndTheAnimatedPartsAreThere) {
    ShippedGame game(1);
    game.loadLevel();
    engine::headless::HeadlessRunner runner(game.rt);
    runner.run(1);
    engine::GameObject* crowd = game.rt.scenes().findObject("Customers");
    ASSERT_NE(crowd, nullptr);
    const std::vector<CharacterManager*> managers = crowd->getComponents<CharacterManager>();
    ASSERT_EQ(managers.size(), 2u);
    for (const CharacterManager* m : managers) EXPECT_EQ(m->meshes.size(), size_t(content::kCustomerLooks));
    ASSERT_GE(content::kCustomerLooks, 8);

    std::set<std::string> bodies, heads;
    // Forty seeds with three customers each give 120 chances to see every look. The seeds are
    // fixed, so the outcome repeats from run to run.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // Seeded once per round, before both managers draw, so they take their picks in turn from
        // one sequence.
        game.rt.random().seed(seed);
        for (CharacterManager* m : managers) m->RandomizeMeshes();
        runner.run(1);  // the sleeves and hands follow within the frame
        const std::vector<Worn> queue = worn(game.rt);
        expectMatched(queue);
        for (const Worn& w : queue) {
            bodies.insert(w.body);
            heads.insert(w.head);
        }
    }
    EXPECT_EQ(bodies.size(), size_t(content::kCustomerLooks));
    EXPECT_EQ(heads.size(), size_t(content::kCustomerLooks));

    // The customers' clips move these parts by name; each one is on every customer.
    for (const char* clipName :
         {"Animations/CustomerIdle0", "Animations/CustomerIdle1", "Animations/CustomerIdle2",
          "Animations/CustomerAsk", "Animations/CustomerLaugh"}) {
        const auto* clip = engine::assets::database().load<engine::AnimationClip>(clipName);
        ASSERT_NE(clip, nullptr) << clipName;
        for (const engine::TransformTrack& track : clip->tracks)
            for (const char* name : kCustomers) {
                engine::Transform* t = &game.rt.scenes().findObject(name)->transform();
                // Walks the track's path name by name. With "Figure/ArmLeft" (14 characters) the
                // slash is at 6, so "Figure" is looked up and start becomes 7; no further slash is
                // found, so "ArmLeft" runs to 14 and start becomes 15, ending the loop.
                for (size_t start = 0; t && start <= track.path.size();) {
                    // Without another slash, find returns npos; the minimum clamps it to the
                    // path's length so the last name is taken whole.
                    const size_t slash = std::min(track.path.find('/', start), track.path.size());
                    t = t->find(track.path.substr(start, slash - start));
                    start = slash + 1;
                }
                EXPECT_NE(t, nullptr) << clipName << " moves " << track.path << ", missing on " << name;
            }
    }
}

// Runs on a bare runtime without the shipped content and calls Match() directly, so no frame has
// to pass between changing the followed mesh and checking the parts.
TEST(MatchingPartsTest, PartsTakeTheMatchOfWhatTheirRendererShowsAndKeepTheirsForAnUnlistedMesh) {
    engine::Runtime rt;
    engine::Scene& s = rt.scenes().activeScene();
    auto* followed = s.createObject("Body")->addComponent<engine::SkinnedMeshRenderer>();
    auto* left = s.createObject("Left")->addComponent<engine::MeshRenderer>();
    auto* right = s.createObject("Right")->addComponent<engine::MeshRenderer>();
    auto* parts = s.createObject("Parts")->addComponent<MatchingParts>();
    const auto mesh = [](const char* name) { return std::make_shared<engine::Mesh>(name); };
    const auto a = mesh("A"), b = mesh("B"), sleeveA = mesh("SleeveA"), sleeveB = mesh("SleeveB"),
               other = mesh("C");
    parts->follows = followed;
    parts->parts = {left, right};
    parts->matches = {{a, sleeveA}, {b, sleeveB}};

    // Going back to the first mesh shows that a part can be matched again after a change. It also
    // leaves sleeveA on both parts, which the check for the unlisted mesh relies on.
    for (const auto& [shown, expected] :
         {std::pair{a, sleeveA}, std::pair{b, sleeveB}, std::pair{a, sleeveA}}) {
        followed->setSharedMesh(shown);
        parts->Match();
        EXPECT_EQ(left->sharedMesh(), expected);
        EXPECT_EQ(right->sharedMesh(), expected);
    }
    followed->setSharedMesh(other);
    parts->Match();
    EXPECT_EQ(left->sharedMesh(), sleeveA) << "a mesh with no match leaves the parts as they were";
    parts->follows = nullptr;
    EXPECT_NO_FATAL_FAILURE(parts->Match());
}

}  // namespace
}  // namespace thimble::testing
