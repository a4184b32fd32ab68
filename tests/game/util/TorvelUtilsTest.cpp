/*
 * Checks the list helpers and the addition that clamps to the int range. The helpers take no
 * generator or log as an argument, so tests that draw random numbers or look at log lines first
 * create an engine Runtime, which must outlive the calls. Where a result depends on chance, the
 * Runtime gets a fixed seed, so a failure comes back on the next run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "game/util/Counts.h"
#include "game/util/TorvelUtils.h"

namespace thimble {
namespace {

TEST(ListHelpers, ToListCopiesInOrder) {
    EXPECT_TRUE(TorvelUtils::ToList(std::vector<int>{}).empty());
    const int raw[] = {3, 1, 2};
    EXPECT_EQ(TorvelUtils::ToList(raw), (std::vector<int>{3, 1, 2}));
    const std::array<std::string, 3> names{"c", "a", "b"};
    EXPECT_EQ(TorvelUtils::ToList(names), (std::vector<std::string>{"c", "a", "b"}));
    // The span covers only the first two elements, so the 2 at the end of raw must not appear.
    EXPECT_EQ(TorvelUtils::ToList(std::span<const int>(raw, 2)), (std::vector<int>{3, 1}));
}

TEST(ListHelpers, ShuffleLeavesShortListsAlone) {
    // With no element or one there is nothing to swap. The empty list also tests the loop bound,
    // since an unsigned size of 0 minus 1 would wrap around.
    engine::Runtime runtime(1);
    std::vector<int> none;
    TorvelUtils::Shuffle(none);
    EXPECT_TRUE(none.empty());
    std::vector<int> one{7};
    TorvelUtils::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST(ListHelpers, ShuffleReachesEveryOrder) {
    // A faulty swap rule (k drawn below n - 1, or from the front) misses some of the six orders
    // of three; 600 shuffles miss one of a fair shuffle with odds below 1e-40.
    engine::Runtime runtime(1);
    // The set keeps one copy of each order seen, so its size reaches 3! = 6 only when all of them
    // have turned up.
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 600; ++i) {
        std::vector<int> list{1, 2, 3};
        TorvelUtils::Shuffle(list);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6u);

    std::vector<int> many(50);
    for (int i = 0; i < 50; ++i) many[static_cast<size_t>(i)] = i;
    std::vector<int> shuffled = many;
    TorvelUtils::Shuffle(shuffled);
    // The same elements in whatever order: a shuffle may neither lose a value nor repeat one.
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), many.begin()));
}

TEST(ListHelpers, ShuffleRepeatsUnderTheSameSeed) {
    // The shop's roulette and the chests shuffle: a seeded run must deal them the same way.
    auto dealt = [](uint32_t seed) {
        // The Runtime lives only as long as one deal, so each call starts from a freshly seeded
        // generator and not from where the last one stopped.
        engine::Runtime runtime(seed);
        std::vector<int> list(20);
        for (int i = 0; i < 20; ++i) list[static_cast<size_t>(i)] = i;
        TorvelUtils::Shuffle(list);
        return list;
    };
    EXPECT_EQ(dealt(4), dealt(4));
    EXPECT_NE(dealt(4), dealt(5));
}

TEST(Counts, AdditionStopsAtTheEndsOfTheIntRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int a;
        int64_t b;
        int sum;
    };
    // 2147483600 + 200 would be 2147483800, past the int maximum of 2147483647, so it stops there.
    // The last case adds -2147483648 to the maximum and gives -1: a second operand at the edge of
    // the int range must not be clamped before the sum is taken.
    for (const Case& c : {Case{2'147'483'600, 200, kMax}, Case{kMax, 1, kMax}, Case{kMin, -1, kMin},
                          Case{-5, 3, -2}, Case{kMin, kMax, -1}, Case{0, INT64_MAX, kMax},
                          Case{0, INT64_MIN, kMin}, Case{kMax, -static_cast<int64_t>(kMax) - 1, -1}})
        EXPECT_EQ(AddSaturated(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

TEST(Counts, AStoredCountThatIsHeldSaysSoNamingItsKey) {
    engine::Runtime rt;
    EXPECT_EQ(AddSaturated(100, 200, "coins"), 300);
    EXPECT_TRUE(rt.log().lines().empty()) << "a sum in range says nothing";
    EXPECT_EQ(AddSaturated(2'147'483'600, 200, "coins"), std::numeric_limits<int>::max());
    // Fatal, because back() on an empty list below would be undefined.
    ASSERT_EQ(rt.log().lines().size(), 1u);
    EXPECT_EQ(rt.log().lines().back().level, engine::LogLevel::Warning);
    EXPECT_NE(rt.log().lines().back().text.find("\"coins\" stops at 2147483647"), std::string::npos)
        << rt.log().lines().back().text;
}

TEST(ListHelpers, ReduceListDropsFromTheEnd) {
    struct Case {
        int maxItems;
        std::vector<int> expected;
    };
    // A limit above the size changes nothing, and a negative one empties the list just as 0 does.
    for (const Case& c :
         {Case{0, {}}, Case{2, {1, 2}}, Case{4, {1, 2, 3, 4}}, Case{9, {1, 2, 3, 4}}, Case{-1, {}}}) {
        // Rebuilt for each case, since ReduceList shortens the list it is given.
        std::vector<int> list{1, 2, 3, 4};
        TorvelUtils::ReduceList(list, c.maxItems);
        EXPECT_EQ(list, c.expected) << "maxItems " << c.maxItems;
    }
}

TEST(ListHelpers, PickRandomUsesTheEngineGenerator) {
    engine::Runtime runtime(11);
    const std::vector<char> list{'a', 'b', 'c'};
    std::string first;
    std::set<char> seen;
    for (int i = 0; i < 60; ++i) {
        const char c = TorvelUtils::PickRandom(list);
        seen.insert(c);
        // Only the first ten picks are kept for the comparison below; all sixty count towards
        // seeing each letter.
        if (i < 10) first += c;
    }
    EXPECT_EQ(seen, (std::set<char>{'a', 'b', 'c'}));

    runtime.random().seed(11);  // the same seed gives the same picks
    std::string again;
    for (int i = 0; i < 10; ++i) again += TorvelUtils::PickRandom(list);
    EXPECT_EQ(again, first);

    const int raw[] = {5};
    EXPECT_EQ(TorvelUtils::PickRandom(raw), 5);
    // An empty list has no element to return, so the result is the value-initialized element type,
    // a null pointer here.
    EXPECT_EQ(TorvelUtils::PickRandom(std::vector<int*>{}), nullptr) << "empty gives the default";
}

TEST(ListHelpers, LoggingHooksWriteNothing) {
    // With a Runtime alive, a line written by these hooks would have a log to land in, so an empty
    // log means something.
    engine::Runtime runtime;
    TorvelUtils::Log("hello");
    TorvelUtils::Log("hello", engine::Color::red());
    TorvelUtils::LogError("oops");
    EXPECT_TRUE(runtime.log().lines().empty());
}

}  // namespace
}  // namespace thimble
