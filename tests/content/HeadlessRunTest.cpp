// Runs the shipped executable headless, as a player's machine would, and reads its trace.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/RunGame.h"
#include "tests/content/ShippedGarments.h"

namespace {

using Result = thimble::testing::RunResult;

// Forwards to the shared runGame and gives the two rarer parameters defaults. The no-display test
// passes an envPrefix to change the game's environment, and the repeat test sets stdoutOnly
// because the timing on stderr would upset its comparison. The tests then judge a run by its exit
// code, 0 for success and 2 for a refusal, and by text searched for in its output.
Result run(const std::string& args, const std::string& envPrefix = "", bool stdoutOnly = false) {
    return thimble::testing::runGame(args, envPrefix, stdoutOnly);
}

// Gives a path that does not exist yet: whatever stood there is deleted and nothing is created in
// its place. A test that needs the folder before the game runs has to create it itself. Calling it
// again with the same name wipes what the earlier call's run saved, which is how the loops below
// get a fresh save each round.
std::string tempDir(const char* name) {
    // The process id keeps test programs running side by side out of each other's folders; within
    // one process only the name tells two folders apart.
    auto dir = std::filesystem::temp_directory_path() /
               (std::string("thimble-test-") + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir.string();
}

}  // namespace

TEST(HeadlessRun, PlaysOneLevelToItsEndAndTracesIt) {
    // With a fresh folder there is no earlier save, so the seed and the flags alone set up this
    // level.
    const std::string data = tempDir("play");
    const Result r = run("--headless --seed 1 --data-dir " + data);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    // A failed search returns npos, so "not equal to npos" means the text is somewhere in the
    // output. These checks say nothing about order; the comparisons of positions at the end of the
    // test do that.
    EXPECT_NE(r.output.find("log: Init Game"), std::string::npos);
    EXPECT_NE(r.output.find("phase Intro begins"), std::string::npos);
    EXPECT_NE(r.output.find("phase End ends"), std::string::npos);
    EXPECT_NE(r.output.find("log: End Game"), std::string::npos);
    EXPECT_NE(r.output.find("level progress 1.00"), std::string::npos);
    // Played with gestures: Start is tapped, the camera arrives at each viewpoint with its prompt,
    // a finger holds the press input and Done is tapped.
    EXPECT_NE(r.output.find("autoplay: tapped ButtonStart"), std::string::npos);
    EXPECT_NE(r.output.find("camera arrived at Intro; prompt"), std::string::npos);
    EXPECT_NE(r.output.find("autoplay: held PressInput_Sewing_1"), std::string::npos);
    EXPECT_NE(r.output.find("autoplay: tapped ButtonDone"), std::string::npos);
    // Washing is a dip: the garment is dragged down into the tank until it is washed to the collar.
    EXPECT_NE(r.output.find("autoplay: dragged WashGarment"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("phase Cleaning ends; phase progress 1.00"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("level complete with 3 stars"), std::string::npos);
    // The order is told, the autoplay dyes in the colour it asks for, and each star says why.
    EXPECT_NE(r.output.find("order: colour "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("autoplay: picked the ordered colour, "), std::string::npos) << r.output;
    for (const char* star : {"star: order", "star: full bar in Sewing_1"})
        EXPECT_NE(r.output.find(star), std::string::npos) << star << "\n" << r.output;
    // The colour is credited when the garment has left the dye for good, after the washing's bar.
    const size_t matched = r.output.find("colour matched");
    ASSERT_NE(matched, std::string::npos) << r.output;
    // Compares positions in the output. If the Cleaning line were absent its position would be
    // npos, the largest size_t, and the check would fail rather than pass by accident.
    EXPECT_GT(matched, r.output.find("phase Cleaning ends")) << r.output;
    // Here an absent "End Game" would give npos and satisfy the comparison, so it leans on the two
    // checks near the top that both texts are present.
    EXPECT_LT(r.output.find("Init Game"), r.output.find("End Game"));
    std::filesystem::remove_all(data);
}

// The stations are framed per shape, and their drag boxes and reach follow the picture: each
// shape must still let every garment's every station be finished, fully. One test a shape, so that
// the runs spread over the test runner's jobs.
namespace {

// One window size to play at: args is pasted into the command line as it stands, while name
// becomes the suffix of the test's name. GoogleTest allows only letters, digits and underscores
// there, hence "9x19_5" for 9:19.5.
struct ScreenShape {
    const char* name;
    const char* args;
};
// The sizes work out to the ratios in the names: 1080x2340 is 120 times 9 by 19.5, and 1536x2048
// is 512 times 3 by 4. The last entry also takes 132 pixels off the top and 102 off the bottom, in
// the order T,R,B,L.
const ScreenShape kShapes[] = {{"9x21", "--size 1080x2520"},
                               {"9x19_5", "--size 1080x2340"},
                               {"9x16", "--size 720x1280"},
                               {"3x4", "--size 1536x2048"},
                               {"landscape", "--size 1280x720"},
                               {"notch_and_gesture_bar", "--size 1080x2400 --safe-insets 132,0,102,0"}};

// Named in the test's output by its size rather than by its bytes.
void PrintTo(const ScreenShape& shape, std::ostream* out) {
    *out << shape.args;
}

// Has no state of its own; it only carries the ScreenShape to the test body, which reads it with
// GetParam.
class EveryGarmentOnAShape : public ::testing::TestWithParam<ScreenShape> {};

}  // namespace

// Plays every shipped garment at one shape. The checks are EXPECTs, so a garment that fails does
// not keep the ones after it from being tried.
TEST_P(EveryGarmentOnAShape, PlaysThroughWithThreeStars) {
    const ScreenShape& shape = GetParam();
    for (const std::string& garment : thimble::testing::shippedGarments()) {
        // Adds the garment and the size to any failure inside this round, since the checks below
        // look the same for all garments.
        SCOPED_TRACE(garment + " at " + shape.args);
        // The same name in each round is deliberate: tempDir deletes the folder first, so no
        // garment starts from the save of the one before.
        const std::string data = tempDir("shapes");
        // The limit of 300 seconds of game time ends a level whose station cannot be finished, so
        // it shows up as a failed check instead of a run that goes on.
        const Result r = run("--headless --quiet --seed 3 --max-seconds 300 --garment " + garment + " " +
                             shape.args + " --data-dir " + data);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        EXPECT_NE(r.output.find("with 3 stars"), std::string::npos) << r.output;
        std::filesystem::remove_all(data);
    }
}

// Makes one test per entry of kShapes. The lambda names each after its shape, so a failing one can
// be picked out by name; without it GoogleTest would number them.
INSTANTIATE_TEST_SUITE_P(HeadlessRun, EveryGarmentOnAShape, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<ScreenShape>& shape) { return shape.param.name; });

// Two runs share one folder, and the second must take up the level number the first one saved.
TEST(HeadlessRun, LevelsInARowGoOnFromTheSaveOfTheRunBefore) {
    const std::string data = tempDir("levels");
    const Result first = run("--headless --levels 20 --seed 2 --data-dir " + data);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.output.find("phase Intro begins"), std::string::npos)
        << "one line a level, not the trace";
    // Both ends of the searched text matter: "level 1 done" is not found inside "level 11 done",
    // whereas "1 done" alone would be.
    for (int level = 1; level <= 20; ++level)
        EXPECT_NE(first.output.find("level " + std::to_string(level) + " done: garment "), std::string::npos)
            << level;
    EXPECT_NE(first.output.find("level 1 done: garment Shirt, stars 3, coins 0 -> 200, keys 0"),
              std::string::npos)
        << "200 for three stars, the multiplier only shown";
    // The number after the arrow is the level to be played next, so 20 levels starting at 1 end at
    // 21.
    EXPECT_NE(first.output.find("played 20 levels: level 1 -> 21, coins 0 -> "), std::string::npos)
        << first.output;

    // The seed differs from the first run's, so starting at 21 can only come from the saved state
    // in the shared folder. Two more levels then lead to 23.
    const Result second = run("--headless --levels 2 --seed 3 --data-dir " + data);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("level 21 done: "), std::string::npos) << second.output;
    EXPECT_NE(second.output.find("played 2 levels: level 21 -> 23"), std::string::npos) << second.output;
    std::filesystem::remove_all(data);
}

TEST(HeadlessRun, TheBalanceReportHasARowALevelThatAddsUp) {
    const std::string data = tempDir("balance");
    // The CSV lies beside the data folder, not in it, because tempDir has only named that folder
    // and not created it. This is also why the file needs a removal of its own at the end.
    const std::string file = data + "-balance.csv";
    const Result r = run("--headless --levels 6 --seed 4 --data-dir " + data + " --balance " + file);
    // Stops here on a failed run, as the rows read below would mean nothing.
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::ifstream in(file);
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    // Pins the order of the columns, which the checks below use by index: f[3] and f[4] are the
    // coins before and after, f[5] the coins spent, f[6] and f[7] the items bought and won, f[9]
    // and f[10] the unlocked and lockable counts.
    EXPECT_EQ(line, "level,garment,stars,coins_before,coins_after,spent,bought,won,keys,unlocked,lockable");
    // Starts with one empty field and opens another at each separator, so empty columns keep their
    // place: "a,,b" gives three fields, and "a," gives two. An empty text gives one empty field,
    // not none.
    auto split = [](const std::string& text, char by) {
        std::vector<std::string> out(1);
        for (char c : text) {
            if (c == by)
                out.emplace_back();
            else
                out.back().push_back(c);
        }
        return out;
    };
    // Counts ids joined by semicolons, "x;y" being 2. The test for an empty text is needed because
    // split would return one empty field for it and a level that bought nothing would count as 1.
    auto count = [&](const std::string& ids) {
        return ids.empty() ? 0 : static_cast<int>(split(ids, ';').size());
    };
    // What the first row is compared with: on a fresh save, level 1 starts with no coins and with
    // no unlocked items counted. After that, coinsAfter and unlocked hold the values of the
    // previous row.
    int rows = 0, coinsAfter = 0, unlocked = 0;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = split(line, ',');
        // An ASSERT, since the indexes up to f[10] below would run past the end of a shorter row.
        ASSERT_EQ(f.size(), 11u) << line;
        ++rows;
        // The save is fresh, so the level number equals the row number; rows has already been
        // raised for this line.
        EXPECT_EQ(f[0], std::to_string(rows)) << line;
        EXPECT_EQ(f[2], "3") << line;
        // A level starts with the coins the one before left; its menu's shop visit spends them, and
        // the level pays at least that much less than it ends with.
        EXPECT_EQ(std::stoi(f[3]), coinsAfter) << line;
        // For example, with 250 coins before and 100 spent, the level must end with at least 250 -
        // 100 + 200 = 350. It is a lower bound because a level may pay more than the 200 for three
        // stars.
        EXPECT_GE(std::stoi(f[4]), std::stoi(f[3]) - std::stoi(f[5]) + 200) << line;
        // Every item unlocked since the row before was bought or won, and named once.
        EXPECT_EQ(std::stoi(f[9]), unlocked + count(f[6]) + count(f[7])) << line;
        // Rebuilds the line the game prints for this level from the row's own fields, so the CSV
        // and the printed report cannot drift apart.
        EXPECT_NE(r.output.find("level " + f[0] + " done: garment " + f[1] + ", stars 3, coins " + f[3] +
                                " -> " + f[4] + ", keys " + f[8]),
                  std::string::npos)
            << line;
        // Carried over only after all comparisons of this row, which need the values of the row
        // before.
        coinsAfter = std::stoi(f[4]);
        unlocked = std::stoi(f[9]);
        // Strictly greater, so at least one item is still locked after every row; otherwise the
        // shop could run out and the sums above would no longer be tried on real purchases.
        EXPECT_GT(std::stoi(f[10]), unlocked) << "six levels do not empty the shop";
    }
    // A file holding nothing but the header would skip the loop and pass every check in it; this
    // count rules that out.
    EXPECT_EQ(rows, 6);
    std::filesystem::remove_all(data);
    std::filesystem::remove(file);
}

TEST(HeadlessRun, LevelsInARowRepeatUnderTheSameSeed) {
    // The chests, the gift and the shop's roulette draw from the seeded generator too, so two runs
    // from a fresh save print the same lines; only the wall time (on stderr) may differ.
    std::string outputs[2];
    // Both rounds use the same folder path, wiped in between. Each therefore starts from a fresh
    // save, and a path that happened to be printed would read the same in both outputs.
    for (std::string& output : outputs) {
        const std::string data = tempDir("repeat");
        // The last argument asks for stdout alone, because the wall time on stderr differs between
        // runs.
        const Result r = run("--headless --levels 5 --seed 1 --data-dir " + data, "", true);
        ASSERT_EQ(r.exitCode, 0) << r.output;
        output = r.output;
        std::filesystem::remove_all(data);
    }
    // Makes sure there is something to compare: two empty outputs would be equal as well.
    EXPECT_NE(outputs[0].find("played 5 levels: level 1 -> 6"), std::string::npos) << outputs[0];
    EXPECT_EQ(outputs[0].find("wall clock"), std::string::npos) << "the timing goes to stderr";
    EXPECT_EQ(outputs[0], outputs[1]);
}

TEST(HeadlessRun, BadFlagsAndMissingContentExitWithAMessage) {
    // Pairs a command line with a part of the message it must produce. In the last case the insets
    // take 150 + 100 = 250 pixels off a column 405 wide and leave 155, under half, though 250
    // would be little for the whole 1280. THIMBLE_CONTENT_DIR is joined to its neighbours as
    // adjacent string literals, so it has to be defined as a quoted string.
    struct Case {
        const char* args;
        const char* says;
    } cases[] = {
        {"--bogus", "unknown option '--bogus'"},
        {"--seed abc", "--seed needs a whole number"},
        {"--data-dir", "--data-dir needs a folder"},
        {"--headless --levels 0", "--levels needs a whole number from 1"},
        {"--levels 3", "--levels goes with --headless"},
        {"--headless --levels 2 --balance", "option --balance needs a file name for the CSV"},
        {"--headless --balance b.csv", "--balance FILE goes with --headless --levels N"},
        {"--headless --levels 2 --balance /nonexistent/thimble/b.csv",
         "--balance /nonexistent/thimble/b.csv: cannot write it (No such file or directory)"},
        {"--headless --content /nonexistent/thimble", "does not exist"},
        {"--headless --content " THIMBLE_CONTENT_DIR "/Setup/SetupInfo.json",
         "SetupInfo.json is not a folder"},
        {"--headless --max-seconds nan", "--max-seconds needs a positive number of seconds"},
        {"--headless --max-seconds -5", "--max-seconds needs a positive number of seconds"},
        {"--headless --max-seconds 0", "--max-seconds needs a positive number of seconds"},
        {"--size 720", "--size needs WIDTHxHEIGHT, each from 240 to 8192"},
        {"--size 100x9000", "--size needs WIDTHxHEIGHT, each from 240 to 8192"},
        {"--screen garage", "--screen needs 'shop' or 'settings', got 'garage'"},
        {"--headless --screen shop", "cannot be combined with --headless"},
        {"--anti-aliasing 3x", "--anti-aliasing needs pass, 2x, 4x, 8x or off, got '3x'"},
        {"--anti-aliasing", "--anti-aliasing needs pass, 2x, 4x, 8x or off"},
        {"--headless --anti-aliasing off",
         "--anti-aliasing sets how the window draws; it cannot be combined"},
        {"--safe-insets", "--safe-insets needs the safe edges T,R,B,L"},
        {"--safe-insets 132,0,102", "--safe-insets needs four numbers of pixels T,R,B,L"},
        {"--safe-insets 132,0,102,0,5", "--safe-insets needs four numbers of pixels"},
        {"--safe-insets 132,-1,102,0", "--safe-insets needs four numbers of pixels"},
        {"--safe-insets 132,,102,0", "--safe-insets needs four numbers of pixels"},
        {"--safe-insets 1x,0,0,0", "--safe-insets needs four numbers of pixels"},
        {"--safe-insets nan,0,0,0", "--safe-insets needs four numbers of pixels"},
        // Half the 720 x 1280 screen at most: 640 pixels of height, 360 of width.
        {"--safe-insets 400,0,241,0",
         "--safe-insets 400,0,241,0 leaves less than half of the 720x1280 screen"},
        {"--safe-insets 0,200,0,161", "leaves less than half of the 720x1280 screen"},
        // Against the game's column on a landscape window, not the whole window.
        {"--size 1280x720 --safe-insets 0,150,0,100", "leaves less than half of the 405x720 screen"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.args);
        // Exit code 2 is the refusal of bad input; 0 would mean that the flag was taken. The flags
        // are printed with the failure, since the loop has no SCOPED_TRACE.
        EXPECT_EQ(r.exitCode, 2) << c.args;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << c.args << "\n" << r.output;
    }
}

// The counterpart of the refused insets above. 400 + 240 takes exactly 640 of 1280 pixels and is
// still allowed, where 400 + 241 is refused. Fractions are accepted, and --size may stand before
// or after the insets.
TEST(HeadlessRun, SafeInsetsThatLeaveHalfTheScreenAreTaken) {
    for (const char* args : {"--safe-insets 132,0,102,0", "--safe-insets 400,0,240,0 --size 720x1280",
                             "--safe-insets 0.5,12.25,0,180", "--size 1080x2520 --safe-insets 132,0,102,0"}) {
        const Result r = run(std::string(args) + " --help");  // parsed whole, then the help
        EXPECT_EQ(r.exitCode, 0) << args << "\n" << r.output;
        EXPECT_NE(r.output.find("--safe-insets T,R,B,L"), std::string::npos) << args;
    }
}

// A save that cannot be opened is not necessarily a damaged one. This test holds the game to
// leaving such a file alone, while the corrupt-save test further down expects it to be moved
// aside.
TEST(HeadlessRun, ASaveSQLiteCannotOpenForAnotherReasonIsKeptAndTheLevelPlaysWithoutIt) {
    const std::string data = tempDir("walfolder");
    // A first, ordinary run leaves behind a real save to protect.
    ASSERT_EQ(run("--headless --seed 2 --quiet --data-dir " + data).exitCode, 0);
    const std::string save = data + "/prefs.sqlite";
    // Reads the file as raw bytes; binary mode and the stream buffer iterators keep every byte,
    // white space included. A file that cannot be opened yields an empty string.
    auto bytes = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string before = bytes(save);
    // Without this, a save that was not written would read as empty both times and the comparison
    // below would pass on nothing.
    ASSERT_FALSE(before.empty());
    // SQLite keeps its write-ahead log under the database's name plus "-wal". A folder under that
    // name gets in the way of opening the database although the database file itself is intact.
    std::filesystem::create_directory(save + "-wal");

    const Result r = run("--headless --seed 2 --quiet --data-dir " + data);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find(save + "-wal beside it is a folder"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("left the file as it is"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("playing without a save"), std::string::npos) << r.output;
    // EXPECT_TRUE on the comparison, not EXPECT_EQ, so that a failure does not print the binary
    // database.
    EXPECT_TRUE(bytes(save) == before) << "the save must be kept as it was";
    // A save judged corrupt is renamed with "corrupt" in its name, so no such name may turn up
    // here.
    for (const auto& e : std::filesystem::directory_iterator(data))
        EXPECT_EQ(e.path().filename().string().find("corrupt"), std::string::npos) << e.path();
    std::filesystem::remove_all(data);
}

TEST(HeadlessRun, ContentTheLevelCouldNotBeFinishedWithStopsItAtOnceNamingFileAndField) {
    // Without the check each of these ran into the game-time limit, naming no file.
    const struct {
        // One fault made by text replacement: in file, the first occurrence of from becomes to,
        // and the refusal must contain says. Both replacements leave valid JSON, so the game has
        // to object to the value and not to the syntax.
        const char* file;
        const char* from;
        const char* to;
        const char* says;
    } cases[] = {
        {"Phases/03_Sewing_1.json", R"("canCompelteIn": 0.6)", R"("canCompelteIn": 1)",
         "Phases/03_Sewing_1.json: field 'canCompelteIn': expected a progress threshold from 0"},
        {"Autoplay/Playbook.json", R"("target": "PressInput_Sewing_1")", R"("target": "PressInput_Sewing_9")",
         "Autoplay/Playbook.json: field 'phases[1].steps[0].target'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::filesystem::path root = tempDir("content");
        const std::filesystem::path content = root / "resources";
        // tempDir leaves the path empty, and the recursive copy creates only its own last folder,
        // so root has to exist first. The content copy and the save then lie side by side under
        // root and go together at the end.
        std::filesystem::create_directories(root);
        std::filesystem::copy(THIMBLE_CONTENT_DIR, content, std::filesystem::copy_options::recursive);
        std::string text;
        {
            // The inner block closes the file before it is opened again for writing.
            std::ifstream in(content / c.file, std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        const auto at = text.find(c.from);
        // If the text to replace is gone, the content would stay whole and the run would succeed
        // for the wrong reason; stopping here says what to update.
        ASSERT_NE(at, std::string::npos) << "the shipped file changed; pick another value to break";
        text.replace(at, std::string(c.from).size(), c.to);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the game reads the file.
        std::ofstream(content / c.file, std::ios::binary | std::ios::trunc) << text;

        const Result r = run("--headless --quiet --seed 1 --content " + content.string() + " --data-dir " +
                             (root / "data").string());
        EXPECT_EQ(r.exitCode, 2) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
        std::filesystem::remove_all(root);
    }
}

// These limits are accepted as very long, in contrast to nan, 0 and -5, which the flag test
// expects to be refused. 1e400 is beyond the largest double, about 1.8e308, so it tests a number
// that overflows while being read.
TEST(HeadlessRun, AHugeTimeLimitIsNoLimitRatherThanNone) {
    const std::string data = tempDir("maxseconds");
    for (const char* limit : {"inf", "1e30", "1e400"}) {
        const Result r =
            run("--headless --quiet --seed 1 --max-seconds " + std::string(limit) + " --data-dir " + data);
        EXPECT_EQ(r.exitCode, 0) << limit << "\n" << r.output;
        EXPECT_NE(r.output.find("level ended after"), std::string::npos) << limit << "\n" << r.output;
    }
    std::filesystem::remove_all(data);
}

TEST(HeadlessRun, WithoutADisplayTheWindowSaysSoInsteadOfRunningUnseen) {
    const std::string data = tempDir("nodisplay");
    // Both display variables are unset so that neither X11 nor Wayland is found, and
    // SDL_VIDEODRIVER as well, because it could name a driver that needs no display. The refusal
    // has to point the player to --headless.
    const Result r = run("--data-dir " + data, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ");
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find("--headless"), std::string::npos) << r.output;
    std::filesystem::remove_all(data);
}

TEST(HeadlessRun, ACorruptSaveIsMovedAsideAndTheLevelStillPlays) {
    const std::string data = tempDir("corrupt");
    // The broken save must be there before the game starts, and tempDir has only cleared the path.
    std::filesystem::create_directories(data);
    {
        FILE* f = std::fopen((data + "/prefs.sqlite").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        // An SQLite database begins with a set header, which this text lacks, so the file cannot
        // be taken for one. Closing it below writes the buffered text out before the game opens
        // it.
        std::fputs("this is not a database, it is a sock", f);
        std::fclose(f);
    }
    const Result r = run("--headless --seed 2 --quiet --data-dir " + data);
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("moved it to"), std::string::npos) << r.output;
    // Set if the folder holds a file whose name starts with "prefs.sqlite.corrupt-"; a find result
    // of 0 means at the very start. What follows the dash is left open.
    bool kept = false;
    for (const auto& e : std::filesystem::directory_iterator(data))
        kept |= e.path().filename().string().find("prefs.sqlite.corrupt-") == 0;
    EXPECT_TRUE(kept);
    std::filesystem::remove_all(data);
}

TEST(HeadlessRun, TheDressIsWashedScrubbedAndIronedByDragsWithTheProgressTheStationsMeasure) {
    const std::string data = tempDir("stations");
    const Result r = run("--headless --seed 2 --garment Clothes/02_Dress --data-dir " + data);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // All three stations must report a drag and end at a full phase progress of 1.00, not just
    // pass the threshold for going on.
    for (const char* line :
         {"autoplay: dragged WashGarment, ", "autoplay: dragged Sponge, ", "autoplay: dragged Iron, ",
          "phase Cleaning ends; phase progress 1.00", "phase StainRemoval ends; phase progress 1.00",
          "phase Ironing ends; phase progress 1.00", "level complete with 3 stars"})
        EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
    // The rest are absences: the autoplay gave up on no step, and the press inputs that would
    // stand for a held finger at these stations do not appear.
    EXPECT_EQ(r.output.find("(gave up)"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("PressInput_StainRemoval"), std::string::npos) << "no holding anywhere";
    EXPECT_EQ(r.output.find("PressInput_Ironing"), std::string::npos);
    // The stain checker's lines of every frame stay in the engine's log.
    EXPECT_EQ(r.output.find("Total Color: "), std::string::npos);
    std::filesystem::remove_all(data);
}

TEST(HeadlessRun, AChosenGarmentIsPlayedAndAnUnknownOneListsTheKnownOnes) {
    const std::string data = tempDir("garment");
    // The name is accepted with or without its folder, and both forms must lead to the same
    // garment.
    for (const char* name : {"Clothes/02_Dress", "02_Dress"}) {
        const Result r = run(std::string("--headless --seed 4 --garment ") + name + " --data-dir " + data);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        // The dress has stain removal, which the other garments lack.
        EXPECT_NE(r.output.find("phase StainRemoval begins"), std::string::npos) << r.output;
        // Each phase's end says its own progress as well as the level's.
        EXPECT_NE(r.output.find("phase Intro ends; phase progress "), std::string::npos) << r.output;
    }
    // An unknown garment is refused instead of being replaced by some other one.
    const Result bad = run("--headless --garment Clothes/99_Cape --data-dir " + data);
    EXPECT_EQ(bad.exitCode, 2) << bad.output;
    std::string known;
    // Builds the list as the game prints it, with ", " between the names and none before the
    // first. The order has to match too, and the "\n" searched for after it shows that the list
    // ends there.
    for (const std::string& garment : thimble::testing::shippedGarments())
        known += (known.empty() ? "" : ", ") + garment;
    EXPECT_NE(
        bad.output.find("there is no garment Clothes/99_Cape; the Clothes folder holds " + known + "\n"),
        std::string::npos)
        << bad.output;
    // Shots are pictures of the window, which a headless run does not open, so the two flags
    // together are refused.
    const Result both = run("--headless --shots " + data);
    EXPECT_EQ(both.exitCode, 2);
    EXPECT_NE(both.output.find("--shots needs the window"), std::string::npos) << both.output;
    std::filesystem::remove_all(data);
}
