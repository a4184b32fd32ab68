/*
 * Loads JSON texts held in memory as Item assets and checks either the values that arrive or the
 * AssetError that stops the load. The first test follows references from one Item to another, so a
 * full file and a nearly bare one show read values and defaults side by side. The second runs a
 * table of broken files through one loop, each in its own database, and compares the error's file,
 * field, expected and got parts. The last pins down how those parts are joined into a message.
 * Paths passed to load leave out the .json ending that the file names carry.
 */
#include <gtest/gtest.h>

#include "TestAssets.h"

namespace engine::assets::testing {
namespace {

// Only Items/Full is asked for; Items/Empty comes in through its bundle list. The key starting
// with // must not stop the load, although an unknown field such as "prise" is refused in the
// error table below.
TEST(AssetReader, ReadsEveryFieldKindAndKeepsDefaults) {
    auto db = AssetDatabase::inMemory({
        {"Items/Full.json", R"({
            "price": 3.0, "weight": 2, "enabled": false, "label": "Hat", "size": "Large",
            "tint": [1, 0, 0], "pivot": [0, 1], "offset": [1, 2, 3],
            "curve": [[0, 0, 0, 0], [1, 1, 0, 0]],
            "gradient": {"colorKeys": [[0, 0, 0, 0], [1, 1, 1, 1]], "alphaKeys": [[1, 0]]},
            "counts": [1, 2], "weights": [0.5, 1], "tags": ["a", "b"], "palette": [[0, 0, 1, 0.5]],
            "variants": [{"size": 1}, {"size": 2, "label": "big"}],
            "upgrade": null, "bundle": ["Items/Empty", "Items/Empty"],
            "// note": "a comment an author left"
        })"},
        {"Items/Empty.json", R"({"price": 0, "size": 1})"},
    });
    const Item* full = db->load<Item>("Items/Full");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->price, 3);  // a whole number written as 3.0
    // A float field takes a number written without a fraction, so 2 and 2.0 are both fine in a
    // file.
    EXPECT_EQ(full->weight, 2.0f);
    EXPECT_FALSE(full->enabled);
    EXPECT_EQ(full->label, "Hat");
    EXPECT_EQ(full->size, Size::Large);
    EXPECT_EQ(full->tint, Color::red());
    EXPECT_EQ(full->pivot, (Vec2{0, 1}));
    EXPECT_EQ(full->offset, (Vec3{1, 2, 3}));
    EXPECT_FLOAT_EQ(full->curve.evaluate(0.5f), 0.5f);
    // Halfway between black at 0 and white at 1 gives 0.5 in each colour channel. The alpha key
    // [1, 0] means alpha 1 at time 0; read the other way round, it would make this colour
    // transparent.
    EXPECT_EQ(full->gradient.evaluate(0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(full->counts, (std::vector<int>{1, 2}));
    EXPECT_EQ(full->weights, (std::vector<float>{0.5f, 1}));
    EXPECT_EQ(full->tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(full->palette, (std::vector<Color>{{0, 0, 1, 0.5f}}));
    ASSERT_EQ(full->variants.size(), 2u);
    EXPECT_EQ(full->variants[1].size, 2);
    EXPECT_EQ(full->variants[1].label, "big");
    // An explicit null is allowed for this reference and gives a null pointer, whereas null for
    // the required price is an error.
    EXPECT_EQ(full->upgrade, nullptr);
    ASSERT_EQ(full->bundle.size(), 2u);
    // Both entries name the same path and must give the same object: a database hands out one
    // shared instance per path, so pointers can be compared to compare assets.
    EXPECT_EQ(full->bundle[0], full->bundle[1]);

    // This file sets only price and size, so the other values checked below are the defaults that
    // an absent field keeps.
    const Item* empty = full->bundle[0];
    EXPECT_EQ(empty->size, Size::Large);  // enum by number
    EXPECT_EQ(empty->weight, 1.0f);
    EXPECT_TRUE(empty->enabled);
    EXPECT_EQ(empty->label, "none");
    EXPECT_EQ(empty->tint, Color::white());
    EXPECT_EQ(empty->pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(empty->tab, nullptr);
    EXPECT_TRUE(empty->bundle.empty());
}

// One broken set of files and the error it must cause. The file and field have to match exactly,
// while the two text parts are only searched for, so the wording around them may change without
// touching the table.
struct ErrorCase {
    const char* what;
    MemoryFiles files;  // Items/Hat is loaded
    // Not always the file that was loaded. A category without its title, reached from Items/Hat
    // through Tabs/Main, is named itself; a tab that points at an Item file is reported against
    // the file holding that reference.
    const char* file;
    // Nested fields are written as a path with indices from zero: a bad size in the second variant
    // is variants[1].size.
    const char* field;
    const char* expected;  // part of the expected text
    const char* got;       // part of the got text
};

TEST(AssetReader, ErrorsNameFileFieldAndWhatWasExpected) {
    const char* kHat = "Items/Hat.json";
    // The numeric cases sit just past different limits. 1e39 fits a double but not a float and is
    // reported as 1e+39, from the parsed value; 1e400 does not even fit a double, so it is
    // reported as the file spells it. In the case with Tabs/Main listing Items/Hat as a category,
    // the path is already taken by the Item still being loaded, so asking for it as another type
    // must fail rather than start a second load.
    const ErrorCase cases[] = {
        {"bad JSON", {{kHat, "{\n  \"price\": 1,,\n}"}}, kHat, "", "valid JSON", "line 2, column"},
        {"not an object", {{kHat, "[1, 2]"}}, kHat, "", "a JSON object", "a list of 2"},
        {"missing required field", {{kHat, "{}"}}, kHat, "price", "a whole number", "missing"},
        {"null required field", {{kHat, R"({"price": null})"}}, kHat, "price", "a whole number", "null"},
        {"string for int", {{kHat, R"({"price": "free"})"}}, kHat, "price", "a whole number", "a string"},
        {"fraction for int", {{kHat, R"({"price": 2.5})"}}, kHat, "price", "a whole number", "fraction"},
        {"int out of range",
         {{kHat, R"({"price": 3000000000})"}},
         kHat,
         "price",
         "a whole number from -2147483648 to 2147483647",
         "3000000000"},
        // Held as doubles, beyond every integer type: checked before any conversion.
        {"1e19 for int", {{kHat, R"({"price": 1e19})"}}, kHat, "price", "a whole number from", "1e+19"},
        {"99 digits for int",
         {{kHat, "{\"price\": 1" + std::string(98, '0') + "}"}},
         kHat,
         "price",
         "a whole number from",
         "1e+98"},
        {"enum number far out of range",
         {{kHat, R"({"price": 1, "size": -1e300})"}},
         kHat,
         "size",
         "0..1",
         "-1e+300"},
        {"number too large for a float",
         {{kHat, R"({"price": 1, "weight": 1e39})"}},
         kHat,
         "weight",
         "a number from -3.4e+38 to 3.4e+38",
         "1e+39"},
        {"number too large for a double",
         {{kHat, R"({"price": 1, "weight": 1e400})"}},
         kHat,
         "weight",
         "a number from -3.4e+38 to 3.4e+38",
         "1e400"},
        {"number too large for a double, nested",
         {{kHat, R"({"price": 1, "variants": [{"size": 1}, {"label": "x", "size": -1e999}]})"}},
         kHat,
         "variants[1].size",
         "a number from",
         "-1e999"},
        {"vector item too large for a float",
         {{kHat, R"({"price": 1, "offset": [0, 1e39, 0]})"}},
         kHat,
         "offset",
         "(each from -3.4e+38 to 3.4e+38)",
         "a list of 3"},
        // The parser would keep the last one; the file's reader would not know which was meant.
        {"a field given twice",
         {{kHat, R"({"price": 1, "weight": 2, "price": 3})"}},
         kHat,
         "price",
         "each field once",
         "a second time"},
        {"a field given twice, nested",
         {{kHat, R"({"price": 1, "variants": [{"size": 1}, {"size": 1, "label": "x", "size": 2}]})"}},
         kHat,
         "variants[1].size",
         "each field once",
         "a second time"},
        {"empty file", {{kHat, ""}}, kHat, "", "a JSON object", "an empty file"},
        {"blank file", {{kHat, " \n\t\n"}}, kHat, "", "a JSON object", "an empty file"},
        {"string for float",
         {{kHat, R"({"price": 1, "weight": "heavy"})"}},
         kHat,
         "weight",
         "a number",
         "a string"},
        {"number for bool",
         {{kHat, R"({"price": 1, "enabled": 1})"}},
         kHat,
         "enabled",
         "true or false",
         "a number"},
        {"short colour",
         {{kHat, R"({"price": 1, "tint": [1, 0]})"}},
         kHat,
         "tint",
         "[r, g, b, a]",
         "a list of 2"},
        {"bad curve key", {{kHat, R"({"price": 1, "curve": [[0, 0, 0]]})"}}, kHat, "curve", "key 0", ""},
        {"bad list item",
         {{kHat, R"({"price": 1, "tags": ["a", 3]})"}},
         kHat,
         "tags",
         "a list of strings",
         "item 1 is a number"},
        {"unknown enum name",
         {{kHat, R"({"price": 1, "size": "Huge"})"}},
         kHat,
         "size",
         "'Small', 'Large'",
         "'Huge'"},
        {"enum number out of range", {{kHat, R"({"price": 1, "size": 2})"}}, kHat, "size", "0..1", "2"},
        {"nested object field",
         {{kHat, R"({"price": 1, "variants": [{"size": 1}, {"size": "L"}]})"}},
         kHat,
         "variants[1].size",
         "a whole number",
         "a string"},
        {"asset's own validation", {{kHat, R"({"price": -3})"}}, kHat, "price", "0 or more", "-3"},
        {"dangling reference",
         {{kHat, R"({"price": 1, "tab": "Tabs/Nope"})"}},
         kHat,
         "tab",
         "an existing asset",
         "Tabs/Nope"},
        {"reference not a path",
         {{kHat, R"({"price": 1, "tab": 5})"}},
         kHat,
         "tab",
         "a resource path",
         "a number"},
        {"reference leaving the root",
         {{kHat, R"({"price": 1, "tab": "../secret"})"}},
         kHat,
         "tab",
         "a resource path",
         "../secret"},
        {"reference list item",
         {{kHat, R"({"price": 1, "bundle": ["Items/Hat", null]})"}},
         kHat,
         "bundle",
         "resource path",
         "item 1 is null"},
        {"reference to an asset loaded as another type",
         {{kHat, R"({"price": 1, "tab": "Tabs/Main"})"},
          {"Tabs/Main.json", R"({"categories": ["Items/Hat"]})"}},
         "Tabs/Main.json",
         "categories",
         "Category",
         "Items/Hat', which was loaded as engine::assets::testing::Item"},
        {"colour channel outside 0 to 1",
         {{kHat, R"({"price": 1, "palette": [[0, 0, 1, 1], [0, 1.5, 0]]})"}},
         kHat,
         "palette",
         "each channel from 0 to 1",
         "item 1"},
        {"field the asset does not have",
         {{kHat, R"({"price": 1, "prise": 2})"}},
         kHat,
         "prise",
         "only the fields of a engine::assets::testing::Item",
         "a field it does not have"},
        {"field a nested object does not have",
         {{kHat, R"({"price": 1, "variants": [{"size": 1, "colour": 2}]})"}},
         kHat,
         "variants[0].colour",
         "only the fields",
         "a field it does not have"},
        {"reference to a file of another kind names the file holding it",
         {{kHat, R"({"price": 1, "tab": "Items/Other"})"}, {"Items/Other.json", R"({"price": 2})"}},
         kHat,
         "tab",
         "loads as engine::assets::testing::Tab",
         "'Items/Other', which does not (assets: Items/Other.json: field 'price'"},
        {"a 5000-segment reference is reported short",
         {{kHat, "{\"price\": 1, \"tab\": \"" +
                     [] {
                         std::string p = "a";
                         // One character plus 4999 times two makes 9999, the length quoted in the
                         // message and far above the limit of 255.
                         for (int i = 1; i < 5000; ++i) p += "/a";
                         return p;
                     }() +
                     "\"}"}},
         kHat,
         "tab",
         "of at most 255 characters",
         "a path of 9999 characters ('a/a/a/a"},
        {"error inside a referenced asset",
         {{kHat, R"({"price": 1, "tab": "Tabs/Main"})"},
          {"Tabs/Main.json", R"({"categories": ["Categories/Brims"]})"},
          {"Categories/Brims.json", R"({"items": []})"}},
         "Categories/Brims.json",
         "title",
         "a string",
         "missing"},
    };
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new database for each case, because Items/Hat is reused as the path and an asset kept
        // from an earlier case would hide the error.
        auto db = AssetDatabase::inMemory(c.files);
        try {
            db->load<Item>("Items/Hat");
            // Records the failure without leaving the function, so the remaining cases still run;
            // FAIL would return here.
            ADD_FAILURE() << "expected an AssetError";
        } catch (const AssetError& e) {
            // Only an AssetError is caught, so an exception of another type, say one from the JSON
            // parser, would escape the loop and fail the test.
            EXPECT_EQ(e.file(), c.file);
            EXPECT_EQ(e.field(), c.field);
            EXPECT_NE(e.expected().find(c.expected), std::string::npos) << e.what();
            EXPECT_NE(e.got().find(c.got), std::string::npos) << e.what();
            const std::string prefix = "assets: " + std::string(c.file) + ": ";
            // Searching backwards from position 0 can only match at the start, so this asks
            // whether the message begins with the prefix, for example "assets: Items/Hat.json: ".
            EXPECT_EQ(std::string(e.what()).rfind(prefix, 0), 0u) << e.what();
            // The 9999-character reference is what puts this bound to the test: quoting it whole
            // would break the limit many times over.
            EXPECT_LT(std::string(e.what()).size(), 600u) << "a report stays one readable line";
        }
    }
}

// Compares the complete text, which the table's searches leave open: the order of the parts, the
// quotes around the field and the punctuation between them. A deliberate change of the message
// format has to be made here too.
TEST(AssetReader, MessageReadsAsOneLine) {
    // The type comes from the template argument of load and not from the folder, so a file under
    // Phases can be read as an Item.
    auto db = AssetDatabase::inMemory({{"Phases/00_Intro.json", R"({"price": 1, "weight": "x"})"}});
    try {
        db->load<Item>("Phases/00_Intro");
        FAIL() << "expected an AssetError";
    } catch (const AssetError& e) {
        EXPECT_STREQ(e.what(),
                     "assets: Phases/00_Intro.json: field 'weight': expected a number, got a string");
    }
}

}  // namespace
}  // namespace engine::assets::testing
