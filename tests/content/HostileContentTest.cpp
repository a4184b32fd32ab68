// Broken content thrown at the shipped executable: each fault is named with its file and field, and
// the game either refuses to start (exit 2) or leaves that one file out and plays the level.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/RunGame.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using Result = thimble::testing::RunResult;

// Takes the arguments only; the tests here change neither the environment nor the choice of output
// streams. The content to load is named in the arguments through --content, and the result's exit
// code and output are all that is checked.
Result run(const std::string& args) {
    return thimble::testing::runGame(args);
}

// A copy of the shipped content in a temporary folder, to break one thing in.
class ContentCopy {
public:
    // Builds a folder of its own with the content under "content"; the save's path beside it is
    // only named, not created. Leftovers under the same name are deleted first, so a copy starts
    // out equal to the shipped content. The process id separates test programs running at the same
    // time.
    explicit ContentCopy(const std::string& name)
        : root_(fs::temp_directory_path() / ("thimble-hostile-" + name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(root_);
        fs::create_directories(root_);
        fs::copy(THIMBLE_CONTENT_DIR, root_ / "content", fs::copy_options::recursive);
    }
    // Runs also when a failed ASSERT returns from the test early, so the folder goes away in that
    // case too.
    ~ContentCopy() { fs::remove_all(root_); }
    // One object owns one folder. A second object with the same root_ would delete it while the
    // first was still in use.
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    fs::path content() const { return root_ / "content"; }
    // Lies outside content(), so what the game saves does not mix with the content under test.
    std::string data() const { return (root_ / "save").string(); }

    // Replaces the whole file, or creates it if there is none. The temporary stream is closed at
    // the end of the statement, so the text is on disk before the game is started.
    void write(const std::string& file, const std::string& text) const {
        std::ofstream(content() / file) << text;
    }
    // Parses the file, lets the caller change the document and writes it back as valid JSON, so
    // the fault lies in a value or a field and not in the syntax. Assigning to a key that is not
    // there adds it, which is how the cases make misspelt fields. The file must still be valid
    // JSON beforehand, as json::parse throws otherwise.
    void edit(const std::string& file, const std::function<void(json&)>& change) const {
        std::ifstream in(content() / file);
        json doc = json::parse(in);
        change(doc);
        write(file, doc.dump(2));
    }
    // Deletes the files but keeps the folder, so the game finds a folder with nothing in it.
    void emptyFolder(const std::string& folder) const {
        for (const auto& entry : fs::directory_iterator(content() / folder)) fs::remove(entry.path());
    }
    // Keeps the files and their names but leaves a lone "{" in each, which is unfinished JSON. The
    // game sees the files and can load none, unlike after emptyFolder.
    void breakFolder(const std::string& folder) const {
        for (const auto& entry : fs::directory_iterator(content() / folder))
            std::ofstream(entry.path()) << "{";
    }

private:
    fs::path root_;
};

// One row of the table: breakIt damages a fresh copy, and the rest says how the game must answer.
// Rows that leave out the garment get the dress.
struct Case {
    const char* what;
    std::function<void(const ContentCopy&)> breakIt;
    int exitCode;                              // 2 refused at start, 0 the level played to its end
    // The first part also picks the line to check, through lineWith, so it must be a text that
    // first appears in the line reporting the fault.
    std::vector<std::string> said;             // parts of the one line that reports it
    const char* garment = "Clothes/02_Dress";  // the garment with every station
};

// Yields "Items" followed by 5000 segments "a": 7 characters and then 4999 times 2, 10005 in all.
// That is far beyond the 255 allowed and also beyond the length permitted for the reported line,
// so the message cannot simply repeat the path.
std::string deepPath() {
    std::string p = "Items/a";
    for (int i = 1; i < 5000; ++i) p += "/a";
    return p;
}

// The line of the output that holds `text`, or empty.
std::string lineWith(const std::string& output, const std::string& text) {
    // Goes through the output line by line and returns the first match, without its line break.
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (line.find(text) != std::string::npos) return line;
    return {};
}

}  // namespace

TEST(HostileContent, EachFaultIsNamedWithItsFileAndFieldAndTheGameRefusesOrPlaysOn) {
    const std::vector<Case> cases = {
        // Refused at start: without these no level could be played as it should.
        {"settings that are not JSON",
         [](const ContentCopy& c) { c.write("Setup/SetupInfo.json", "{"); },
         2,
         {"Setup/SetupInfo.json", "valid JSON"}},
        {"settings missing",
         [](const ContentCopy& c) { fs::remove(c.content() / "Setup/SetupInfo.json"); },
         2,
         {"Setup/SetupInfo.json is missing"}},
        {"a misspelt settings field",
         [](const ContentCopy& c) {
             // Adds a field the settings do not have. It must be reported by name, not ignored, or
             // a typing error would silently leave the real setting as it was.
             c.edit("Setup/SetupInfo.json", [](json& j) { j["rewardsByStar"] = true; });
         },
         2,
         {"Setup/SetupInfo.json", "'rewardsByStar'"}},
        {"a roulette step of 1e30 seconds",
         [](const ContentCopy& c) {
             // A valid JSON number outside the range from 0.02 to 2. The message is expected to
             // quote it in the form 1e+30.
             c.edit("Setup/SetupInfo.json", [](json& j) { j["timeRoulette"] = 1e30; });
         },
         2,
         {"Setup/SetupInfo.json", "'timeRoulette'", "from 0.02 to 2", "1e+30"}},
        {"a privacy address that is no web page",
         [](const ContentCopy& c) {
             c.edit("Setup/SetupInfo.json", [](json& j) { j["privacyPolicyUrl"] = "file:///etc/passwd"; });
         },
         2,
         {"Setup/SetupInfo.json", "'privacyPolicyUrl'", "http:// or https://"}},
        {"an empty phase folder", [](const ContentCopy& c) { c.emptyFolder("Phases"); }, 2, {"\"Phases\""}},
        {"a phase that can never be done",
         [](const ContentCopy& c) {
             // The threshold for being done may not be 1 itself, so the upper end of the range is
             // the value tried.
             c.edit("Phases/16_Ironing.json", [](json& j) { j["canCompelteIn"] = 1; });
         },
         2,
         {"Phases/16_Ironing.json", "'canCompelteIn'"}},
        {"a phase's file gone",
         [](const ContentCopy& c) { fs::remove(c.content() / "Phases/15_StainRemoval.json"); },
         2,
         {"\"Phases\" has no file for the phase \"StainRemoval\""}},
        {"two files for one phase",
         [](const ContentCopy& c) {
             // The copy has the same phaseName under another file name. Both files must be named
             // in the message, since either could be the one to remove.
             fs::copy(c.content() / "Phases/16_Ironing.json", c.content() / "Phases/Ironing.json");
         },
         2,
         {"Phases/Ironing.json", "'phaseName'", "\"Ironing\"", "Phases/16_Ironing.json"}},
        {"a garment listing a phase that does not exist",
         [](const ContentCopy& c) {
             // The list stays valid apart from the added name. The run plays the dress, not the
             // jeans, so the refusal shows that garments other than the chosen one are checked at
             // start.
             c.edit("Clothes/01_Jeans.json", [](json& j) { j["possiblePhases"].push_back("Ironning"); });
         },
         2,
         {"Clothes/01_Jeans.json", "'possiblePhases'", "Ironning"}},
        {"a tear of the jeans off the jeans, in the gap between the legs",
         [](const ContentCopy& c) {
             // Moves the end of the first seam to x 0, y -0.5, between the legs. The point lies
             // within the garment's overall extent but not inside its outline, so a check against
             // a bounding box would let it through.
             c.edit("Shapes/Jeans.json", [](json& j) { j["seams"][0]["to"] = {0.0, -0.5}; });
         },
         2,
         {"Shapes/Jeans.json", "seams[0].to", "inside the outline"},
         "Clothes/01_Jeans"},
        {"a misspelt field of a garment's shape",
         [](const ContentCopy& c) {
             // The correct "outline" stays in place, so nothing the shape needs is lacking and the
             // unknown name is the only fault.
             c.edit("Shapes/Dress.json", [](json& j) { j["outlines"] = j["outline"]; });
         },
         2,
         {"Shapes/Dress.json", "'outlines'"}},
        {"a garment listing a sewing pass its shape has no seam for",
         [](const ContentCopy& c) { c.edit("Shapes/Jeans.json", [](json& j) { j["seams"].erase(1); }); },
         2,
         {"Clothes/01_Jeans.json", "'shape'", "Shapes/Jeans", "\"Sewing_2\""},
         "Clothes/01_Jeans"},
        {"a misspelt field of a prop of the shop's set",
         [](const ContentCopy& c) {
             // The message has to give the prop's index as well as the field, because a set has
             // many props in one file.
             c.edit("Scenery/Shop.json", [](json& j) { j["props"][1]["shade"] = "unlit"; });
         },
         2,
         {"Scenery/Shop.json", "props[1].shade"}},
        {"a prop coloured with no colour of the palette",
         [](const ContentCopy& c) {
             c.edit("Scenery/Shop.json", [](json& j) { j["props"][0]["color"] = "plum"; });
         },
         2,
         {"Scenery/Shop.json", "props[0].color", "palette", "plum"}},
        {"a prop with a side of no length",
         [](const ContentCopy& c) {
             // Only the middle one of the three lengths is wrong, and the message must quote that
             // number.
             c.edit("Scenery/Shop.json", [](json& j) { j["props"][2]["size"] = {3.6, -0.12, 0.6}; });
         },
         2,
         {"Scenery/Shop.json", "props[2].size", "-0.12"}},
        {"a plank given a colour both by name and by numbers",
         [](const ContentCopy& c) {
             // This prop already has its colour as rgba, so adding a name gives it two. The game
             // is expected to ask for one of them instead of picking one.
             c.edit("Scenery/Ironing.json", [](json& j) { j["props"][3]["color"] = "wood"; });
         },
         2,
         {"Scenery/Ironing.json", "props[3].rgba", "one of the two"}},
        {"the ironing floor's colour brighter than white",
         [](const ContentCopy& c) {
             // Only the second channel, 1.8, is out of range; the other three are valid.
             c.edit("Scenery/Ironing.json", [](json& j) { j["props"][0]["rgba"] = {0.93, 1.8, 0.66, 1}; });
         },
         2,
         {"Scenery/Ironing.json", "props[0].rgba", "from 0 to 1"}},
        {"the shop's set dressing missing",
         [](const ContentCopy& c) { fs::remove(c.content() / "Scenery/Shop.json"); },
         2,
         {"Scenery/Shop.json is missing"}},
        {"no sticker that loads, so Decorate never offers Done",
         [](const ContentCopy& c) { c.breakFolder("Decorations"); },
         2,
         {"\"Decorations\"", "Decorate"}},
        {"no colour trio that loads",
         [](const ContentCopy& c) { c.breakFolder("ColorTrios"); },
         2,
         {"\"ColorTrios\""}},
        // Left out with a message, and the level plays on with the rest.
        {"one sticker file that is not JSON",
         [](const ContentCopy& c) { c.write("Decorations/01_Star.json", "{"); },
         0,
         {"Decorations/01_Star.json", "left out"}},
        {"a sticker file of 3 GB, not read at all",
         [](const ContentCopy& c) {
             // Stretches the file without writing its bytes: 3 shifted left by 30 is
             // 3,221,225,472. The cast comes first because that number does not fit a 32-bit int.
             // The limit of 16 MB must be applied to the size, before any reading.
             fs::resize_file(c.content() / "Decorations/01_Star.json", std::uintmax_t(3) << 30);
         },
         0,
         {"Decorations/01_Star.json", "left out", "at most 16 MB"}},
        {"a file where the iron folder belongs",
         [](const ContentCopy& c) {
             // The folder has to go first, since a file cannot be created under a name that a
             // folder still holds.
             fs::remove_all(c.content() / "Irons");
             c.write("Irons", "{}");
         },
         0,
         {"\"Irons\"", "a folder", "a file"}},
        {"a field given twice",
         [](const ContentCopy& c) {
             // Written as raw text because a json object keeps one value per key, so edit could
             // not produce a field given twice.
             c.write("Phases/16_Ironing.json", R"({"index": 16, "phaseName": "Ironing", "index": 3})");
         },
         2,
         {"Phases/16_Ironing.json", "'index'", "each field once"}},
        {"the phases' files renamed and out of order: each is matched by its phaseName",
         [](const ContentCopy& c) {
             // By name, 99_Intro.json would sort last and the other two have no number at all, yet
             // the level must run to its end. There is no fault to report, so the line looked for
             // is the ordinary one at the level's end.
             const fs::path phases = c.content() / "Phases";
             fs::rename(phases / "00_Intro.json", phases / "99_Intro.json");
             fs::rename(phases / "16_Ironing.json", phases / "Ironing.json");
             fs::rename(phases / "14_Cleaning.json", phases / "Laundry.json");
         },
         0,
         {"level ended after"}},
        {"a negative roulette price",
         [](const ContentCopy& c) {
             c.edit("Categories/00_IronsRoulette.json", [](json& j) { j["priceRandomUnlock"] = -500; });
         },
         0,
         {"Categories/00_IronsRoulette.json", "'priceRandomUnlock'", "from 0 to 1000000", "-500"}},
        {"a huge video price",
         [](const ContentCopy& c) {
             // The largest 32-bit signed integer: it can be read without overflow, so it is the
             // range check that has to catch it.
             c.edit("Items/04_iron_steam.json", [](json& j) { j["priceInVideos"] = 2147483647; });
         },
         0,
         {"Items/04_iron_steam.json", "'priceInVideos'", "2147483647"}},
        {"an iron whose material names an item, read first as a material",
         [](const ContentCopy& c) {
             // Refers to something of the wrong kind. The report must be about the iron that holds
             // the reference, not about the item it points to.
             c.edit("Irons/00_Classic.json", [](json& j) { j["material"] = "Items/05_iron_retro"; });
         },
         0,
         {"Irons/00_Classic.json", "'material'", "Items/05_iron_retro"}},
        {"a tab that lists an item where a category belongs",
         [](const ContentCopy& c) {
             c.edit("Tabs/00_IronSkins.json", [](json& j) { j["categories"][0] = "Items/00_iron_classic"; });
         },
         0,
         {"Tabs/00_IronSkins.json", "'categories'", "Items/00_iron_classic"}},
        {"every shop tab broken: the items stay, without a tab",
         [](const ContentCopy& c) { c.breakFolder("Tabs"); },
         0,
         {"Items/13_deco_flower.json", "'tab'", "Tabs/02_Decorations"}},
        {"a 5,000-segment path",
         [](const ContentCopy& c) {
             // The long path stands where an item reference belongs. It is the case that really
             // tries the limit on the length of the reported line below.
             c.edit("Categories/04_DecorationsRoulette.json", [](json& j) { j["items"][0] = deepPath(); });
         },
         0,
         {"Categories/04_DecorationsRoulette.json", "'items'", "at most 255 characters"}},
        {"a colour channel above 1",
         [](const ContentCopy& c) {
             // The first channel is 2, while the rest of the colour is valid. A trio like this is
             // left out and the level still plays, unlike the scenery colours above, which stop
             // the game.
             c.edit("ColorTrios/00_Poppy.json", [](json& j) { j["colorPrincipal"] = {2, 0, 0, 1}; });
         },
         0,
         {"ColorTrios/00_Poppy.json", "'colorPrincipal'", "from 0 to 1"}},
        {"an animation speed of 1e30",
         [](const ContentCopy& c) {
             c.edit("Animators/Customer.json", [](json& j) { j["states"][0]["speed"] = 1e30; });
         },
         0,
         {"Animators/Customer.json", "speed", "from 0 to 10"}},
        {"a missing sprite",
         [](const ContentCopy& c) {
             // Sprites are named without their extension, and the message must give the name with
             // .png, the file one would have to supply.
             c.edit("Items/13_deco_flower.json", [](json& j) { j["icon"] = "Sprites/Items/not_drawn_yet"; });
         },
         0,
         {"Items/13_deco_flower.json", "'icon'", "Sprites/Items/not_drawn_yet.png is missing"}},
        {"no pattern that loads: the layers are skipped",
         [](const ContentCopy& c) { c.breakFolder("Patterns"); },
         0,
         {"Patterns/00_Dots.json", "left out"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew in every round and deleted at its end, so faults do not add up and the one
        // name can be used for all cases.
        const ContentCopy copy("case");
        c.breakIt(copy);
        // The limit on game time ends a level that a fault has made impossible to finish. Seed and
        // garment are given, so the rounds differ only in the fault and, for some rows, the
        // garment.
        const Result r =
            run(std::string("--headless --quiet --seed 1 --max-seconds 300 --garment ") + c.garment +
                " --content " + copy.content().string() + " --data-dir " + copy.data());
        EXPECT_EQ(r.exitCode, c.exitCode) << r.output;
        // One line says it all, and stays short even when the fault is long.
        const std::string line = lineWith(r.output, c.said.front());
        ASSERT_FALSE(line.empty()) << r.output;
        // Matters for the 10005-character path, which has to be shortened or left out of the
        // message to stay below 1200.
        EXPECT_LT(line.size(), 1200u) << line;
        for (const std::string& part : c.said)
            EXPECT_NE(line.find(part), std::string::npos) << part << "\n" << line;
        // The two outcomes leave different marks: a refusal names the content folder, while a game
        // that plays on must reach the end of the level.
        if (c.exitCode == 2) {
            EXPECT_NE(r.output.find("thimble: the content in "), std::string::npos) << r.output;
        } else {
            EXPECT_NE(r.output.find("level ended after"), std::string::npos) << r.output;
        }
    }
}

TEST(HostileContent, AMissingSpriteIsSaidOnceAndAPatternlessLevelIsSkippedThrough) {
    const ContentCopy copy("once");
    // Two items share the missing picture; it is still said once.
    for (const char* item : {"Items/13_deco_flower.json", "Items/14_deco_star.json"})
        copy.edit(item, [](json& j) { j["icon"] = "Sprites/Items/not_drawn_yet"; });
    // The pattern files remain but none can be loaded, which leads to the skipping counted below.
    copy.breakFolder("Patterns");
    // Runs without --quiet, because the taps and the phase lines looked for below belong to the
    // trace.
    const Result r = run("--headless --seed 1 --max-seconds 300 --garment Clothes/02_Dress --content " +
                         copy.content().string() + " --data-dir " + copy.data());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    const std::string missing = "not_drawn_yet.png is missing";
    const size_t first = r.output.find(missing);
    ASSERT_NE(first, std::string::npos) << r.output;
    // Searches again from one character after the first hit; npos means that the second item did
    // not repeat the message.
    EXPECT_EQ(r.output.find(missing, first + 1), std::string::npos) << r.output;
    // With nothing to print, the autoplay skips each of the three layers as a player would.
    size_t skips = 0;
    // Counts the occurrences by starting each search just behind the previous hit, until find
    // returns npos.
    for (size_t at = r.output.find("tapped ButtonSkipPattern"); at != std::string::npos;
         at = r.output.find("tapped ButtonSkipPattern", at + 1))
        ++skips;
    // One skip for each layer. Fewer would mean a layer was passed without the button, more that a
    // tap had to be repeated.
    EXPECT_EQ(skips, 3u) << r.output;
    EXPECT_NE(r.output.find("phase Patterns ends"), std::string::npos) << r.output;
}

// The baseline for the cases above: untouched content gives neither warnings nor errors, so what
// those cases report comes from the fault put in.
TEST(HostileContent, TheShippedContentLoadsWithoutAWord) {
    // No --content is given, so the game loads the content it finds by itself. Three levels in a
    // row take it past the first garment's start.
    const Result r =
        run("--headless --quiet --seed 1 --levels 3 --data-dir " +
            (fs::temp_directory_path() / ("thimble-hostile-shipped-" + std::to_string(::getpid()))).string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output.find("warning"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("error"), std::string::npos) << r.output;
    // Builds the same path again; the process id does not change during the test, so this is the
    // folder the run saved to.
    fs::remove_all(fs::temp_directory_path() / ("thimble-hostile-shipped-" + std::to_string(::getpid())));
}
