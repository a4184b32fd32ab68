// Linked shader programs kept between runs: the next start takes them instead of compiling, a
// changed shader source is never served from an old binary, and a damaged, refused or unwritable
// cache file only costs a compile: the window opens and draws the same.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "WindowFixture.h"
#include "engine/backend/gles/ProgramCache.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace thimble::rendertest {
namespace {

using namespace engine;
namespace fs = std::filesystem;

std::vector<uint8_t> readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void writeAll(const fs::path& p, const std::vector<uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
std::string readText(const fs::path& p) {
    const auto b = readAll(p);
    return {b.begin(), b.end()};
}

/// The blue box in its light (not the black background, not a failed shader's colour).
bool isBox(const Color& c) {
    return c.b > 0.4f && c.b > c.r + 0.2f && c.g > c.r;
}

class ProgramCacheTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        root = fs::temp_directory_path() / ("thimble_program_cache_" + std::to_string(getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        // The shaders are copied so that a test can change one.
        fs::create_directories(root / "shaders");
        for (const auto& e : fs::directory_iterator(THIMBLE_TEST_SHADER_DIR))
            fs::copy_file(e.path(), root / "shaders" / e.path().filename());
        rt->log().setSink([this](const LogLine& l) { log += l.text + "\n"; });
    }
    void TearDown() override {
        WindowTest::TearDown();
        if (!root.empty()) fs::remove_all(root);
    }

    /// Opens the window again on the copied shaders and the test's cache folder, with a lit box
    /// in front of the camera; returns the colour at the centre.
    Color reopen() {
        window.reset();
        window = std::make_unique<sdl::SdlRunner>(*rt);
        sdl::WindowOptions o;
        o.audio = false;
        o.vsync = false;
        o.shaderDir = (root / "shaders").string();
        o.programCacheDir = (root / "cache").string();
        EXPECT_TRUE(window->open(o)) << window->error();
        rt->scenes().loadSceneNow("Box", [](Scene& s) {
            GameObject* camObj = s.createObject("Camera");
            camObj->transform().setPosition({0, 0, -6});
            auto* cam = camObj->addComponent<Camera>();
            cam->setClearFlags(ClearFlags::SolidColor);
            cam->setBackgroundColor(Color::black());
            auto* mr = s.createObject("Box")->addComponent<MeshRenderer>();
            mr->setSharedMesh(std::make_shared<Mesh>(MeshBuilder::roundedBox({3, 3, 3}, 0.2f)));
            auto mat = std::make_shared<Material>("lit");
            mat->setColor(Color{0.3f, 0.6f, 0.9f, 1});
            mr->setSharedMaterial(mat);
        });
        refresh();
        window->runFrames(1);
        return pixel(window->drawableWidth() / 2, window->drawableHeight() / 2);
    }
    /// The programs of the shader folder (all of them are loaded when the window opens).
    int programs() const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(root / "shaders")) n += e.path().extension() == ".vert";
        return n;
    }
    std::vector<fs::path> files() const {
        std::vector<fs::path> out;
        if (fs::is_directory(root / "cache"))
            for (const auto& e : fs::directory_iterator(root / "cache")) out.push_back(e.path());
        return out;
    }
    /// Skips when this driver cannot hand out program binaries (Mesa with its shader cache off).
    bool driverKeepsPrograms() { return gles::ProgramCache(root / "probe").enabled(); }

    fs::path root;
    std::string log;
};

TEST_F(ProgramCacheTest, TheNextStartTakesTheKeptProgramsAndDrawsTheSame) {
    if (!driverKeepsPrograms()) GTEST_SKIP() << "this driver hands out no program binaries";
    const Color compiled = reopen();
    EXPECT_EQ(window->cachedPrograms(), 0);
    EXPECT_EQ(static_cast<int>(files().size()), programs()) << "one file per program";
    const Color kept = reopen();
    EXPECT_EQ(window->cachedPrograms(), programs());
    EXPECT_TRUE(near(kept, compiled, 0.005f));
    EXPECT_TRUE(isBox(compiled)) << "and it is the lit box";
}

TEST_F(ProgramCacheTest, AChangedShaderIsCompiledNotTakenFromTheCache) {
    if (!driverKeepsPrograms()) GTEST_SKIP() << "this driver hands out no program binaries";
    reopen();
    std::string frag = readText(root / "shaders" / "lit.frag");
    const auto end = frag.rfind('}');
    frag.insert(end, "    fragColor = vec4(0.0, 1.0, 0.0, 1.0);\n");
    std::ofstream(root / "shaders" / "lit.frag", std::ios::trunc) << frag;
    EXPECT_TRUE(near(reopen(), Color{0, 1, 0, 1}, 0.01f)) << "the edited shader is what draws";
    EXPECT_EQ(window->cachedPrograms(), programs() - 1);
    reopen();
    EXPECT_EQ(window->cachedPrograms(), programs()) << "and its new binary is kept";
}

TEST_F(ProgramCacheTest, DamagedFilesOnlyCostACompile) {
    if (!driverKeepsPrograms()) GTEST_SKIP() << "this driver hands out no program binaries";
    const Color good = reopen();
    const auto originals = [&] {
        std::vector<std::vector<uint8_t>> v;
        for (const auto& f : files()) v.push_back(readAll(f));
        return v;
    }();
    struct Case {
        const char* what;
        std::function<std::vector<uint8_t>(std::vector<uint8_t>)> damage;
        bool said;  // a damaged file is named in the log; a refused or stale one is quietly replaced
    } cases[] = {
        {"empty", [](std::vector<uint8_t>) { return std::vector<uint8_t>{}; }, true},
        {"cut short",
         [](std::vector<uint8_t> b) {
             b.resize(b.size() / 2);
             return b;
         },
         true},
        {"one byte changed",
         [](std::vector<uint8_t> b) {
             b[b.size() / 2] ^= 0x40;
             return b;
         },
         true},
        {"not a program file",
         [](std::vector<uint8_t> b) {
             std::fill(b.begin(), b.end(), 'x');
             return b;
         },
         true},
        {"a huge length in the header",
         [](std::vector<uint8_t> b) {
             b[8 + 16 + 3] = 0x7f;
             return b;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto paths = files();
        for (size_t i = 0; i < paths.size(); ++i) writeAll(paths[i], c.damage(originals[i]));
        log.clear();
        EXPECT_TRUE(near(reopen(), good, 0.005f));
        EXPECT_EQ(window->cachedPrograms(), 0);
        EXPECT_EQ(c.said, log.find("compiling it again") != std::string::npos) << log;
        if (c.said) {
            EXPECT_NE(log.find(paths[0].filename().string()), std::string::npos) << "names the file";
        }
        reopen();
        EXPECT_EQ(window->cachedPrograms(), programs()) << "the files were written again";
    }
}

TEST_F(ProgramCacheTest, ABinaryTheDriverRefusesIsCompiledQuietly) {
    if (!driverKeepsPrograms()) GTEST_SKIP() << "this driver hands out no program binaries";
    const Color good = reopen();
    // A well-formed file for the current sources whose binary is noise: only the driver can tell.
    gles::ProgramCache cache(root / "cache");
    const fs::path file = cache.fileFor("lit");
    const auto bytes = readAll(file);
    ASSERT_GT(bytes.size(), 28u);
    const GLenum format = static_cast<GLenum>(bytes[20] | bytes[21] << 8 | bytes[22] << 16 | bytes[23] << 24);
    writeAll(file,
             cache.encode(readText(root / "shaders" / "lit.vert"), readText(root / "shaders" / "lit.frag"),
                          format, std::vector<uint8_t>(4096, 0x5a)));
    log.clear();
    EXPECT_TRUE(near(reopen(), good, 0.005f));
    EXPECT_EQ(window->cachedPrograms(), programs() - 1);
    EXPECT_EQ(log.find("shaders:"), std::string::npos) << log;
}

TEST_F(ProgramCacheTest, ACacheThatCannotBeWrittenIsSaidOnceAndTheWindowOpens) {
    if (!driverKeepsPrograms()) GTEST_SKIP() << "this driver hands out no program binaries";
    // A file where the cache folder should be: nothing can be kept there.
    std::ofstream(root / "cache") << "in the way";
    log.clear();
    EXPECT_TRUE(isBox(reopen()));
    size_t said = 0;
    for (size_t at = log.find("cannot keep compiled programs"); at != std::string::npos;
         at = log.find("cannot keep compiled programs", at + 1))
        ++said;
    EXPECT_EQ(said, 1u) << log;
}

TEST_F(ProgramCacheTest, EveryProgramOfTheFolderIsLinkedAtOpenAndABrokenExtraOneOnlyWarns) {
    std::ofstream(root / "shaders" / "broken.vert")
        << "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }\n";
    std::ofstream(root / "shaders" / "broken.frag") << "#version 300 es\nthis is not glsl\n";
    log.clear();
    EXPECT_TRUE(isBox(reopen())) << "the window opens and draws";
    EXPECT_NE(log.find("broken.frag does not compile"), std::string::npos) << log;
}

}  // namespace
}  // namespace thimble::rendertest
