// Phase names, the phase asset and the catalogue's loading rules.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "tests/game/levelflow/LevelflowFixture.h"

namespace thimble::testing {
namespace {

// Follows a phase from text to catalogue: ToPhase turns a name into a member, a database load
// turns a JSON file into a PhaseInfo, and PhaseInfo::phases() gathers those into one list in
// member order. Most catalogue tests install files with useContent and then read, since a new
// database is what makes the catalogue load again. Refused content arrives as an AssetError, whose
// file, field and value parts are checked separately. PhaseInfo::of looks a phase up by member,
// and missingPhase describes a gap in words.
TEST(ToPhase, NamesMapToTheirMembersExactly) {
    const struct {
        const char* text;
        int value;
    } cases[] = {{"Intro", 0},     {"Order", 1},     {"IntroSewing_1", 2}, {"Sewing_3", 7},
                 {"Sewing_6", 13}, {"Cleaning", 14}, {"Decorate", 18},     {"End", 19}};
    for (const auto& c : cases) EXPECT_EQ(static_cast<int>(TorvelUtils::ToPhase(c.text)), c.value) << c.text;
    // The round trip covers the members the table above leaves out.
    for (int v = 0; v < kPhasesCount; ++v)
        EXPECT_EQ(static_cast<int>(TorvelUtils::ToPhase(PhasesName(static_cast<Phases>(v)))), v);
}

TEST(ToPhase, TextNamingNoMemberIsAnErrorNamingTheText) {
    // Near misses in case, underscore and surrounding blanks are refused, and so is "19", although
    // End has that value: only names count.
    for (const char* text : {"sewing_3", "SEWING_3", "Sewing3", "Sewing_7", " Intro", "Intro ", "", "19"}) {
        try {
            TorvelUtils::ToPhase(text);
            // ADD_FAILURE records the failure without leaving the test, so the remaining texts are
            // still tried.
            ADD_FAILURE() << "\"" << text << "\" was accepted";
        } catch (const std::invalid_argument& e) {
            // The quotes belong to the searched text, so a stray blank stays visible in the
            // message: " Intro" must appear with its blank inside them. For the empty text, the
            // message must contain a bare pair of quotes.
            EXPECT_NE(std::string(e.what()).find("\"" + std::string(text) + "\""), std::string::npos)
                << e.what();
        }
    }
}

TEST(PhaseInfoAsset, NewAssetHasTheDefaultTuning) {
    // Built directly, with no file or database behind it. 0.5 and 5 are exact in a float, so plain
    // equality is enough below.
    const PhaseInfo info;
    EXPECT_EQ(info.index, 0);
    EXPECT_EQ(info.canCompleteIn, 0.5f);
    EXPECT_EQ(info.fillTime, 5.0f);
    EXPECT_TRUE(info.barVisible);
    EXPECT_FALSE(info.autoComplete || info.autoCompleteOnHideText || info.starIfCompleted ||
                 info.vfxWhenCompleted || info.textStaysUntilAction || info.generateEnum);
    EXPECT_TRUE(info.phaseName.empty());
    EXPECT_TRUE(info.displayedText.empty());
}

class PhaseCatalogue : public LevelflowFixture {};

TEST_F(PhaseCatalogue, FileWithOnlyANameKeepsTheDefaultsAndAnEmptyNameTakesTheFileName) {
    // X is no phase name, yet that file loads, because the file name is used only when phaseName
    // is empty.
    useContent({{"Phases/Ironing.json", "{}"}, {"Phases/X.json", R"({"phaseName": "Sewing_2"})"}});
    PhaseInfo* ironing = engine::assets::database().load<PhaseInfo>("Phases/Ironing");
    ASSERT_NE(ironing, nullptr);
    EXPECT_EQ(ironing->phaseName, "Ironing");
    EXPECT_EQ(ironing->fillTime, 5.0f);
    EXPECT_TRUE(ironing->barVisible);
    EXPECT_EQ(engine::assets::database().load<PhaseInfo>("Phases/X")->phaseName, "Sewing_2");
}

TEST_F(PhaseCatalogue, NameNamingNoPhaseIsReportedWithFileAndField) {
    // An empty name becomes the file's own name, which here is no phase either.
    for (const auto& [file, json] : {std::pair{"Phases/03_Sewing_1", R"({"phaseName": "sewing_1"})"},
                                     std::pair{"Phases/00_Intro", "{}"}}) {
        // In the second case the whole stem "00_Intro" becomes the name, number included, and that
        // matches no member.
        useContent({{std::string(file) + ".json", json}});
        try {
            engine::assets::database().load<PhaseInfo>(file);
            ADD_FAILURE() << file << " loaded";
        } catch (const engine::assets::AssetError& e) {
            // The load takes a path without an extension, while the error reports the file with
            // ".json".
            EXPECT_EQ(e.file(), std::string(file) + ".json");
            EXPECT_EQ(e.field(), "phaseName");
        }
    }
}

TEST_F(PhaseCatalogue, TuningTheLevelCouldNotBeFinishedWithIsReportedWithItsRange) {
    // 1e38 still fits in a float, so it is the range of up to 600 that refuses it, whereas 1e39
    // does not fit at all. The last column is the number as the error prints it, so 1e38 in the
    // file comes back as "1e+38".
    const struct {
        const char* json;
        const char* field;
        const char* expected;  // part of
        const char* got;
    } bad[] = {
        {R"("canCompelteIn": 1)", "canCompelteIn", "from 0 up to but not including 1", "1"},
        {R"("canCompelteIn": -0.5)", "canCompelteIn", "from 0 up to but not including 1", "-0.5"},
        {R"("fillTime": 1e38)", "fillTime", "up to 600", "1e+38"},
        {R"("fillTime": 601)", "fillTime", "up to 600", "601"},
        {R"("fillTime": 1e39)", "fillTime", "a number from", "1e+39"},  // beyond a float
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.json);
        // The tuning under test is the only addition to an otherwise valid Ironing file, so a
        // refusal can only come from that field.
        useContent({{"Phases/09_Ironing.json", std::string(R"({"phaseName": "Ironing", )") + c.json + "}"}});
        try {
            engine::assets::database().load<PhaseInfo>("Phases/09_Ironing");
            ADD_FAILURE() << "loaded";
        } catch (const engine::assets::AssetError& e) {
            EXPECT_EQ(e.file(), "Phases/09_Ironing.json");
            EXPECT_EQ(e.field(), c.field);
            // Only a part of the wording is compared, which leaves the rest of the message free to
            // change; file, field and value must match exactly.
            EXPECT_NE(e.expected().find(c.expected), std::string::npos) << e.what();
            EXPECT_EQ(e.got(), c.got) << e.what();
        }
    }
    // The edges that still play: a threshold of 0, a fill of ten minutes, and one of 0 or less,
    // which fills at once.
    for (const char* json : {R"("canCompelteIn": 0)", R"("canCompelteIn": 0.99)", R"("fillTime": 600)",
                             R"("fillTime": 0)", R"("fillTime": -3)"}) {
        // 0.99 lies just below the excluded limit of 1, and 600 is itself allowed.
        useContent({{"Phases/09_Ironing.json", std::string(R"({"phaseName": "Ironing", )") + json + "}"}});
        EXPECT_NO_THROW(engine::assets::database().load<PhaseInfo>("Phases/09_Ironing")) << json;
    }
}

TEST_F(PhaseCatalogue, TheThresholdReadsUnderTheFilesSpellingAndTheCorrectedOneButNotBoth) {
    // -1 can mark a refusal because a real threshold is never negative. With both spellings
    // present, the error names the corrected one, even though each value alone would be accepted.
    const struct {
        const char* json;
        float threshold;  // -1: the file is refused
        const char* field;
    } cases[] = {
        {R"("canCompelteIn": 0.3)", 0.3f, ""},
        {R"("canCompleteIn": 0.7)", 0.7f, ""},
        {R"("canCompleteIn": 1)", -1.0f, "canCompleteIn"},
        {R"("canCompelteIn": 0.3, "canCompleteIn": 0.7)", -1.0f, "canCompleteIn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        useContent({{"Phases/09_Ironing.json", std::string(R"({"phaseName": "Ironing", )") + c.json + "}"}});
        try {
            const PhaseInfo* info = engine::assets::database().load<PhaseInfo>("Phases/09_Ironing");
            ASSERT_NE(info, nullptr);
            // Catches a file that loaded although the row expects a refusal; the check in the
            // handler below catches the reverse.
            EXPECT_GE(c.threshold, 0.0f) << "loaded";
            EXPECT_EQ(info->canCompleteIn, c.threshold);
        } catch (const engine::assets::AssetError& e) {
            EXPECT_LT(c.threshold, 0.0f) << e.what();
            EXPECT_EQ(e.field(), c.field);
        }
    }
}

TEST_F(PhaseCatalogue, LoadsInFolderOrderOnceAndAgainForANewDatabase) {
    // mkdtemp overwrites the six X characters in place, so it needs a writable buffer; the path is
    // taken from the string only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "thimble-phases-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path root = pattern;
    std::filesystem::create_directories(root / "Phases");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete on disk before a database reads them.
    for (const auto& [file, json] : phaseFiles()) std::ofstream(root / file) << json;

    // A database on a real folder, unlike the in-memory ones elsewhere, so that a file can vanish
    // underneath it.
    runtime.addService(std::make_unique<engine::assets::AssetDatabase>(root));
    // A copy, not a reference: the later comparison with first would otherwise compare the
    // catalogue's list with itself.
    const std::vector<PhaseInfo*> first = PhaseInfo::phases();
    ASSERT_EQ(first.size(), static_cast<size_t>(kPhasesCount));
    for (int v = 0; v < kPhasesCount; ++v)
        EXPECT_EQ(first[static_cast<size_t>(v)]->phaseName, PhasesName(static_cast<Phases>(v)));

    // Read again with a file gone from the folder: still the list of the first read.
    std::filesystem::remove(root / phaseFile(Phases::End));
    // The lists hold pointers, so equality means the very same PhaseInfo objects, not just equal
    // tuning.
    EXPECT_EQ(PhaseInfo::phases(), first);
    // phases() returns a reference to one kept list, so two calls give the same address.
    EXPECT_EQ(&PhaseInfo::phases(), &PhaseInfo::phases());

    // A new database (the next run, or the next test) is read afresh.
    runtime.addService(std::make_unique<engine::assets::AssetDatabase>(root));
    // End's file is gone, so 19 of the 20 phases load; a missing file shortens the list and does
    // not throw.
    EXPECT_EQ(PhaseInfo::phases().size(), static_cast<size_t>(kPhasesCount - 1));
    std::filesystem::remove_all(root);
}

TEST_F(PhaseCatalogue, ListSetInCodeStandsUntilTheDatabaseChanges) {
    useContent(phaseFiles());
    PhaseInfo* loaded = PhaseInfo::phases().front();
    PhaseInfo::setPhases({loaded});
    EXPECT_EQ(PhaseInfo::phases().size(), 1u);
    // The files are the same as before, so it is the change of database, not of content, that
    // drops the list set in code: the size goes from 1 back to 20.
    useContent(phaseFiles());
    EXPECT_EQ(PhaseInfo::phases().size(), static_cast<size_t>(kPhasesCount));
}

TEST_F(PhaseCatalogue, FilesOfAnyNameAndOrderAreMatchedToTheirPhaseByName) {
    // Numbered backwards, one unnumbered, one named for no phase at all: each tuning still lands
    // on the phase its phaseName gives, and the list is in member order.
    engine::assets::MemoryFiles files;
    // The fill time v + 1 marks each phase with a value of its own. Intro (0) is written to
    // "19_Intro.json" with 1 and End (19) to "00_End.json" with 20, so matching by number or by
    // file order would show up as a wrong time.
    for (int v = 0; v < kPhasesCount; ++v) {
        const auto p = static_cast<Phases>(v);
        const int back = kPhasesCount - 1 - v;
        std::string file = std::string("Phases/") + (back < 10 ? "0" : "") + std::to_string(back) + "_" +
                           PhasesName(p) + ".json";
        if (p == Phases::Ironing) file = "Phases/Ironing.json";
        if (p == Phases::Cleaning) file = "Phases/Laundry.json";
        files[file] =
            R"({"phaseName": ")" + PhasesName(p) + R"(", "fillTime": )" + std::to_string(v + 1) + "}";
    }
    useContent(files);
    const std::vector<PhaseInfo*>& list = PhaseInfo::phases();
    ASSERT_EQ(list.size(), static_cast<size_t>(kPhasesCount));
    for (int v = 0; v < kPhasesCount; ++v) {
        const auto p = static_cast<Phases>(v);
        SCOPED_TRACE(PhasesName(p));
        // The position in the list equals the member's value, whatever order the file names sort
        // in.
        EXPECT_EQ(list[static_cast<size_t>(v)]->phaseName, PhasesName(p));
        ASSERT_NE(PhaseInfo::of(p), nullptr);
        EXPECT_EQ(PhaseInfo::of(p)->fillTime, static_cast<float>(v + 1));
    }
    EXPECT_EQ(PhaseInfo::of(Phases::Cleaning)->path(), "Phases/Laundry");
    // An empty answer means that no phase is missing.
    EXPECT_EQ(PhaseInfo::missingPhase(), "");
}

TEST_F(PhaseCatalogue, AMissingPhaseIsNamedAndTwoFilesForOnePhaseNameBoth) {
    engine::assets::MemoryFiles missing = phaseFiles();
    missing.erase(phaseFile(Phases::StainRemoval));
    useContent(missing);
    // The gap closes up in the list, so from here on a position no longer equals the member's
    // value; PhaseInfo::of still finds the right asset.
    EXPECT_EQ(PhaseInfo::phases().size(), static_cast<size_t>(kPhasesCount - 1));
    EXPECT_EQ(PhaseInfo::of(Phases::StainRemoval), nullptr);
    // The phases after the gap keep their own tuning, not their neighbour's.
    EXPECT_EQ(PhaseInfo::of(Phases::Ironing)->phaseName, "Ironing");
    // The text must name the folder, the phase and a file name, so that whoever edits the content
    // knows what to add and where.
    const std::string said = PhaseInfo::missingPhase();
    for (const char* part : {"\"Phases\"", "\"StainRemoval\"", "StainRemoval.json"})
        EXPECT_NE(said.find(part), std::string::npos) << part << "\n" << said;

    engine::assets::MemoryFiles twice = phaseFiles();
    // "Z_" sorts after the numbered names, so this is the second file for Ironing and the one the
    // error is pinned to.
    twice["Phases/Z_Ironing.json"] = R"({"phaseName": "Ironing", "fillTime": 2})";
    useContent(twice);
    for (int read = 0; read < 2; ++read) {  // on every read, not a silently short catalogue later
        try {
            PhaseInfo::phases();
            ADD_FAILURE() << "two files for Ironing loaded";
        } catch (const engine::assets::AssetError& e) {
            EXPECT_EQ(e.file(), "Phases/Z_Ironing.json");
            EXPECT_EQ(e.field(), "phaseName");
            const std::string what = e.what();
            // file() gives only the later file, so the message has to name the earlier one as
            // well.
            for (const std::string& part : {std::string("\"Ironing\""), phaseFile(Phases::Ironing)})
                EXPECT_NE(what.find(part), std::string::npos) << part << "\n" << what;
        }
    }
}

TEST_F(PhaseCatalogue, MalformedPhaseIsReportedOnEveryRead) {
    engine::assets::MemoryFiles files = phaseFiles();
    // The field holds text where a number belongs. One such file makes the whole read throw,
    // unlike an absent file, which only shortens the list.
    files[phaseFile(Phases::Ironing)] = R"({"phaseName": "Ironing", "fillTime": "slow"})";
    useContent(files);
    EXPECT_THROW(PhaseInfo::phases(), engine::assets::AssetError);
    // Not a silently empty catalogue the second time.
    EXPECT_THROW(PhaseInfo::phases(), engine::assets::AssetError);
}

}  // namespace
}  // namespace thimble::testing
