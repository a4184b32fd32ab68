// The executable's pictures: an autoplayed level in the window, offscreen, leaves a begin and an
// end picture of every phase; a landscape screenshot is the whole window, the game in its column.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "engine/backend/sdl/Png.h"
#include "tests/RunGame.h"

namespace {

using Result = thimble::testing::RunResult;

Result run(const std::string& args) {
    return thimble::testing::runGame(args);
}

}  // namespace

TEST(ShotsRun, EveryPhaseOfAnAutoplayedLevelGetsABeginAndAnEndPicture) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's
    // directories. Ids get reused, so the directory is emptied before the run as well as after it.
    const fs::path base = fs::temp_directory_path() / ("thimble-shots-" + std::to_string(::getpid()));
    fs::remove_all(base);
    const fs::path shots = base / "shots";
    // The data directory lies under base too, so the run starts without data left from an earlier
    // one.
    const Result r =
        run("--shots " + shots.string() + " --garment Clothes/00_Shirt --seed 5 --quiet --data-dir " +
            (base / "data").string());
    // Exit code 2 counts as a missing window only if the output doesn't mention the option itself.
    // If it does, the test goes on to the exit code assertion and fails there instead of being
    // skipped.
    if (r.exitCode == 2 && r.output.find("--shots") == std::string::npos) {
        // GTEST_SKIP returns from the test, so the directory has to go first.
        fs::remove_all(base);
        GTEST_SKIP() << "no window here: " << r.output;
    }
    ASSERT_EQ(r.exitCode, 0) << r.output;

    std::set<std::string> files;
    // Directory order is unspecified; the set sorts the names for the comparison.
    for (const auto& e : fs::directory_iterator(shots)) {
        files.insert(e.path().filename().string());
        EXPECT_GT(fs::file_size(e.path()), 1000u) << e.path();
    }
    // The shirt's phases, in their order in the level.
    const char* phases[] = {"Intro",    "Order",   "IntroSewing_1", "Sewing_1",
                            "Cleaning", "Ironing", "Decorate",      "End"};
    std::set<std::string> expected;
    // The index is the phase's place in the list: i = 2 gives 02_IntroSewing_1_begin.png and
    // 02_IntroSewing_1_end.png. Eight phases make 16 names. The literal "0" pads one digit only.
    for (int i = 0; i < 8; ++i)
        for (const char* which : {"begin", "end"})
            expected.insert("0" + std::to_string(i) + "_" + phases[i] + "_" + which + ".png");
    expected.insert("08_EndScreen.png");  // after the last phase
    // Equality of the sets fails on a surplus file as well as on a missing one.
    EXPECT_EQ(files, expected);
    fs::remove_all(base);
}

TEST(ShotsRun, ALandscapeScreenshotIsTheWholeWindowWithTheGamesColumnBetweenBars) {
    namespace fs = std::filesystem;
    const fs::path base = fs::temp_directory_path() / ("thimble-landscape-" + std::to_string(::getpid()));
    fs::remove_all(base);
    const fs::path shot = base / "menu.png";
    const Result r = run("--screenshot " + shot.string() +
                         " --frames 10 --size 1280x720 --quiet --data-dir " + (base / "data").string());
    if (r.exitCode == 2 && r.output.find("--screenshot") == std::string::npos) {
        fs::remove_all(base);
        GTEST_SKIP() << "no window here: " << r.output;
    }
    ASSERT_EQ(r.exitCode, 0) << r.output;
    engine::sdl::Image img;
    std::string error;
    ASSERT_TRUE(engine::sdl::readPng(shot.string(), img, error)) << error;
    EXPECT_EQ(img.width, 1280);
    EXPECT_EQ(img.height, 720);
    const auto at = [&](int x, int y) {  // rows from the bottom
        // Four bytes a pixel, with alpha left out of the result: at 1280 wide, (5, 5) starts at
        // byte (5 * 1280 + 5) * 4 = 25620.
        const size_t i =
            (static_cast<size_t>(y) * static_cast<size_t>(img.width) + static_cast<size_t>(x)) * 4;
        return std::array<int, 3>{img.rgba[i], img.rgba[i + 1], img.rgba[i + 2]};
    };
    // Each channel may differ by up to 12 of 255; a difference of 13 in one is enough to fail.
    const auto near = [](std::array<int, 3> a, std::array<int, 3> b) {
        for (int k = 0; k < 3; ++k)
            if (std::abs(a[k] - b[k]) > 12) return false;
        return true;
    };
    // One calm colour on both bars, top to bottom; the column (x 437 to 841) shows the menu.
    const std::array<int, 3> bar = at(5, 5);
    // 436 and 842 are the pixels right beside the column, so a column one pixel too wide on either
    // side shows up here.
    for (int x : {5, 200, 436, 842, 1100, 1275})
        for (int y : {5, 360, 715}) EXPECT_TRUE(near(at(x, y), bar)) << x << ", " << y;
    EXPECT_FALSE(near(bar, {0, 0, 0})) << "not black";
    int unlike = 0;
    // 20 values of x by 18 of y make 360 samples, so at most 59 may look like the bar.
    for (int x = 440; x < 840; x += 20)
        for (int y = 10; y < 720; y += 40) unlike += !near(at(x, y), bar);
    EXPECT_GT(unlike, 300) << "the menu fills the column";
    fs::remove_all(base);
}
