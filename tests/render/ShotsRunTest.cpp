// The executable's per-phase pictures: an autoplayed level in the window, offscreen, leaves a begin
// and an end picture of every phase.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

namespace {

struct Result {
    int exitCode = -1;
    std::string output;
};

Result run(const std::string& args) {
    const std::string cmd = std::string(THIMBLE_EXE) + " " + args + " 2>&1";
    Result r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    size_t n = 0;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
    const int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

}  // namespace

TEST(ShotsRun, EveryPhaseOfAnAutoplayedLevelGetsABeginAndAnEndPicture) {
    namespace fs = std::filesystem;
    const fs::path base = fs::temp_directory_path() / ("thimble-shots-" + std::to_string(::getpid()));
    fs::remove_all(base);
    const fs::path shots = base / "shots";
    const Result r = run("--shots " + shots.string() + " --garment Clothes/00_Shirt --seed 5 --quiet --data-dir " +
                         (base / "data").string());
    if (r.exitCode == 2 && r.output.find("--shots") == std::string::npos) {
        fs::remove_all(base);
        GTEST_SKIP() << "no window here: " << r.output;
    }
    ASSERT_EQ(r.exitCode, 0) << r.output;

    std::set<std::string> files;
    for (const auto& e : fs::directory_iterator(shots)) {
        files.insert(e.path().filename().string());
        EXPECT_GT(fs::file_size(e.path()), 1000u) << e.path();
    }
    // The shirt's phases, in their order in the level.
    const char* phases[] = {"Intro", "Order", "IntroSewing_1", "Sewing_1", "Cleaning", "Ironing", "Decorate", "End"};
    std::set<std::string> expected;
    for (int i = 0; i < 8; ++i)
        for (const char* which : {"begin", "end"})
            expected.insert("0" + std::to_string(i) + "_" + phases[i] + "_" + which + ".png");
    expected.insert("07_EndScreen.png");
    EXPECT_EQ(files, expected);
    fs::remove_all(base);
}
