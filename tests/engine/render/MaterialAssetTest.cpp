// Materials as data assets that other assets name, and the content's textures the rasteriser reads.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/assets.h"
#include "engine/core/core.h"
#include "engine/render/render.h"

using namespace engine;
using engine::assets::AssetDatabase;
using engine::assets::AssetError;

namespace {

/// An asset that names a material, as an iron skin does.
struct Skin : assets::Asset {
    // Stays null until read() fills it in, so the test asserts on it before following it.
    MaterialAsset* material = nullptr;
    void read(assets::Reader& r) override { r.ref("material", material); }
};

/// The zlib stream of one 2 × 1 RGBA row: an opaque red pixel and a half-transparent blue one.
const unsigned char kRow[] = {0x78, 0xda, 0x63, 0xf8, 0xcf, 0xc0, 0x00,
                              0x42, 0x0d, 0x00, 0x0f, 0x7a, 0x03, 0x7e};

// The CRC-32 that PNG puts after each chunk, worked bit by bit without a table. The register
// starts as all ones and is inverted at the end; leaving out either step gives a different
// checksum.
uint32_t crc32(const std::string& data) {
    uint32_t c = 0xffffffffu;
    for (const char ch : data) {
        // Going through uint8_t matters where char is signed: a byte such as 0x89 would otherwise
        // widen to 0xffffff89 and disturb the upper 24 bits of the register.
        c ^= static_cast<uint8_t>(ch);
        // Subtracting the low bit from zero gives a mask of all ones or all zeros, so the
        // polynomial is mixed in only when the bit shifted out was 1.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return c ^ 0xffffffffu;
}

// Appends the value with its highest byte first, the order PNG uses for its integers: 3000, which
// is 0x00000bb8, becomes 00 00 0b b8.
void put32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xffu);
}

// Appends one PNG chunk: length, type, data, checksum. The length counts the data alone, while the
// checksum covers the type and the data but not the length, which is why those two are joined
// before anything is summed.
void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, static_cast<uint32_t>(data.size()));
    const std::string body = type + data;
    out += body;
    put32(out, crc32(body));
}

/// A PNG file that declares `width` × `height` RGBA pixels and holds the one row above.
std::string png(uint32_t width, uint32_t height) {
    std::string header;
    put32(header, width);
    put32(header, height);
    // Eight bits a channel, colour type 6 (RGBA), then the standard compression and filter methods
    // and no interlacing. The explicit length keeps the zero bytes, at which a plain C string
    // would end.
    header += std::string("\x08\x06\x00\x00\x00", 5);
    std::string out("\x89PNG\r\n\x1a\n", 8);
    chunk(out, "IHDR", header);
    // The size comes from the array, because the compressed bytes contain zeros and have no
    // terminator.
    chunk(out, "IDAT", std::string(reinterpret_cast<const char*>(kRow), sizeof kRow));
    chunk(out, "IEND", "");
    return out;
}

}  // namespace

TEST(MaterialAsset, ReadsItsValuesAndIsSharedByEveryAssetThatNamesIt) {
    auto db = AssetDatabase::inMemory({
        {"Materials/StainMask.json", R"({
            "shader": "Mask/Paint", "color": [0, 0, 0, 1], "texture": "Sprites/Stains/Blot",
            "renderQueue": 2450,
            "properties": [
                {"name": "_MaskColor", "color": [0.5, 0, 0, 1]},
                {"name": "_Speed", "float": 2.5},
                {"name": "_Tiling", "vector": [2, 3]},
                {"name": "_Weave", "texture": "Textures/Knit"}
            ]})"},
        {"Materials/Plain.json", "{}"},
        {"Irons/A.json", R"({"material": "Materials/StainMask"})"},
        {"Irons/B.json", R"({"material": "Materials/StainMask"})"},
    });
    const Skin* a = db->load<Skin>("Irons/A");
    const Skin* b = db->load<Skin>("Irons/B");
    ASSERT_TRUE(a && b && a->material);
    // Compares addresses, not values: both assets must point at the very same loaded material.
    EXPECT_EQ(a->material, b->material);
    const Material& m = *a->material->material();
    EXPECT_EQ(m.name, "StainMask");
    EXPECT_EQ(m.shader(), "Mask/Paint");
    EXPECT_EQ(m.color(), Color::black());
    EXPECT_EQ(m.mainTexture().path, "Sprites/Stains/Blot");
    EXPECT_EQ(m.renderQueue(), 2450);
    EXPECT_EQ(m.getColor("_MaskColor"), (Color{0.5f, 0, 0, 1}));
    EXPECT_FLOAT_EQ(m.getFloat("_Speed"), 2.5f);
    // The file gives two numbers for this vector; the components it leaves out read as zero.
    EXPECT_EQ(m.getVector("_Tiling"), Vec4(2, 3, 0, 0));
    EXPECT_EQ(m.getTexture("_Weave").path, "Textures/Knit");

    // An empty object is a valid material: the shader falls back to "lit" and the queue to
    // Geometry, while the colour is left unset rather than stored as a default.
    const Material& plain = *db->load<MaterialAsset>("Materials/Plain")->material();
    EXPECT_EQ(plain.shader(), "lit");
    EXPECT_FALSE(plain.hasProperty("_Color"));
    EXPECT_EQ(plain.renderQueue(), renderqueue::Geometry);
}

TEST(MaterialAsset, ErrorsNameTheFileAndTheField) {
    // The field must match exactly, index included, whereas the expected text need only occur
    // somewhere in the error's own wording.
    struct Case {
        const char* json;
        const char* field;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"shader": ""})", "shader", "a shader's name"},
        {R"({"color": [1, 0]})", "color", "[r, g, b, a]"},
        {R"({"texture": "../secrets"})", "texture", "a texture's resource path"},
        {R"({"texture": "/etc/passwd"})", "texture", "a texture's resource path"},
        {R"({"renderQueue": 9000})", "renderQueue", "from 0 to 5000"},
        {R"({"properties": [{"name": "_A"}]})", "properties[0].value", "one value for '_A'"},
        {R"({"properties": [{"name": "_A", "float": 1, "color": [1, 1, 1, 1]}]})", "properties[0].value",
         "one value"},
        {R"({"properties": [{"name": "_A", "vector": [1]}]})", "properties[0].vector", "2 to 4 numbers"},
        {R"({"properties": [{"float": 1}]})", "properties[0].name", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto db = AssetDatabase::inMemory({{"Materials/Bad.json", c.json}});
        try {
            db->load<MaterialAsset>("Materials/Bad");
            // ADD_FAILURE records the failure without leaving the test, so the remaining cases
            // still run.
            ADD_FAILURE() << "loaded";
        } catch (const AssetError& e) {
            EXPECT_EQ(e.file(), "Materials/Bad.json");
            EXPECT_EQ(e.field(), c.field);
            EXPECT_NE(e.expected().find(c.expected), std::string::npos) << e.expected();
        }
    }
}

TEST(TextureLibrary, DecodesTheContentsPngsOnceAndSaysWhatIsWrongWithBadOnes) {
    Runtime rt;
    rt.addService(AssetDatabase::inMemory({
        {"Sprites/Two.png", png(2, 1)},
        {"Sprites/Text.png", "not a picture"},
        {"Sprites/Huge.png", png(16384, 16384)},  // a gigabyte of pixels from a 70-byte file
        {"Sprites/Big.png", png(3000, 3000)},     // a fair size, but far more than the file holds
    }));
    TextureLibrary& lib = textureLibrary();
    const Texture2D* two = lib.find("Sprites/Two");
    ASSERT_NE(two, nullptr);
    // Equal pointers show that one decoded picture is kept per file and that both spellings lead
    // to it.
    EXPECT_EQ(two, lib.find("Sprites/Two.png")) << "the same file, with or without its extension";
    EXPECT_EQ(two, lib.find("Sprites/Two"));
    EXPECT_EQ(two->width(), 2);
    EXPECT_EQ(two->height(), 1);
    EXPECT_EQ(two->getPixel(0, 0), Color::red());
    // Alpha is stored as a byte, so the half-transparent pixel reads back as 128 / 255, about
    // 0.502, and not as exactly 0.5.
    EXPECT_EQ(two->getPixel(1, 0), (Color{0, 0, 1, 128 / 255.0f}));

    EXPECT_EQ(lib.find("Sprites/Missing"), nullptr) << "art not made yet: no complaint";
    // Has to come before the loop below, which clears the log and fills it with complaints. It
    // also covers the good lookups above.
    EXPECT_TRUE(log().lines().empty());
    for (const char* bad : {"Sprites/Text", "Sprites/Huge", "Sprites/Big"}) {
        SCOPED_TRACE(bad);
        // Emptied for each name, so that the count of one below belongs to this file alone.
        log().clear();
        EXPECT_EQ(lib.find(bad), nullptr);
        // The second lookup must fail again without adding another line to the log.
        EXPECT_EQ(lib.find(bad), nullptr);
        ASSERT_EQ(log().lines().size(), 1u) << "said once";
        EXPECT_NE(log().lines()[0].text.find(std::string(bad) + ".png"), std::string::npos)
            << log().lines()[0].text;
    }
    EXPECT_EQ(lib.find("../outside"), nullptr);
}
