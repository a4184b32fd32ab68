// The document store's own behaviour: its layout, what it does with a document it cannot use,
// and that a failed write or commit leaves the save as it was. (What every store shares is in
// StoreTest and TransactionTest.)

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TestDocument.h"
#include "engine/prefs/DocumentStore.h"
#include "engine/prefs/Transaction.h"

namespace engine::prefs {
namespace {

using testing::DocumentShelf;
using testing::openOnShelf;

// The shelf plays the part of the storage and outlives each store opened on it, so opening a
// second store on the same shelf stands for a restart.
class DocumentStoreTest : public ::testing::Test {
protected:
    std::shared_ptr<DocumentShelf> shelf_ = std::make_shared<DocumentShelf>();

    // Returns a reference to the live text, which changes with the next write, so a test that
    // needs the earlier text must copy it. The lookup also adds an empty "save" if there is none.
    const std::string& saved() { return shelf_->items["save"]; }
    // The names on the shelf other than the save itself.
    std::vector<std::string> copies() const {
        std::vector<std::string> out;
        for (const auto& [name, text] : shelf_->items)
            if (name != "save") out.push_back(name);
        return out;
    }
};

TEST_F(DocumentStoreTest, TheSaveIsLaidOutAsDocumented) {
    auto store = openOnShelf(shelf_);
    ASSERT_NE(store, nullptr);
    store->setInt("coins", 60);
    store->setFloat("volume", 0.5f);
    // JSON has no number for infinity, so it is written as the text "-inf" under the float tag.
    store->setFloat("far", -std::numeric_limits<float>::infinity());
    store->setString("name", "Ann");
    // These bytes are not valid UTF-8 and so cannot be a JSON string; they are stored as hex, FF
    // 01 becoming "ff01". The key on the next line has the same problem and goes under "byteKeys".
    store->setString("raw", "\xFF\x01");
    store->setInt("\xFF", 1);

    const auto expected = nlohmann::json::parse(R"({
        "format": 1,
        "values": {"coins": {"int": 60}, "far": {"float": "-inf"}, "name": {"text": "Ann"},
                   "raw": {"bytes": "ff01"}, "volume": {"float": 0.5}},
        "byteKeys": {"ff": {"int": 1}}
    })");
    // Both sides are parsed, so whitespace and the order of the keys do not matter.
    EXPECT_EQ(nlohmann::json::parse(saved()), expected) << saved();

    store->deleteAll();
    // With no byte keys left, "byteKeys" is absent altogether and not an empty object.
    EXPECT_EQ(nlohmann::json::parse(saved()), nlohmann::json::parse(R"({"format": 1, "values": {}})"));
}

TEST_F(DocumentStoreTest, ADocumentItCannotUseIsMovedAsideAndAFreshStoreStarts) {
    // In order: cut-off JSON, bytes that are not UTF-8, a top level that is no object, a format
    // that is missing, text, zero or negative, values missing or given as a list, a byte key that
    // is not hex, and a key given twice, since hex 61 is the letter "a" already under "values".
    const std::vector<std::string> bad = {
        "{\"format\": 1, \"values\": {",
        "\xFF\xFE{}",
        "[1, 2]",
        R"({"values": {}})",
        R"({"format": "1", "values": {}})",
        R"({"format": 0, "values": {}})",
        R"({"format": -3, "values": {}})",
        R"({"format": 1})",
        R"({"format": 1, "values": [["coins", 5]]})",
        R"({"format": 1, "values": {}, "byteKeys": {"zz": {"int": 1}}})",
        R"({"format": 1, "values": {"a": {"int": 1}}, "byteKeys": {"61": {"int": 2}}})",
    };
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        // Each case gets a new shelf, so the single copy counted below can only come from this
        // case.
        shelf_ = std::make_shared<DocumentShelf>();
        shelf_->items["save"] = text;
        std::string message;
        auto store = openOnShelf(shelf_, &message);
        ASSERT_NE(store, nullptr);
        EXPECT_NE(message.find("test document \"save\" could not be read ("), std::string::npos) << message;
        EXPECT_NE(message.find("and started with defaults"), std::string::npos) << message;

        const std::vector<std::string> aside = copies();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(aside[0].rfind("save.corrupt-", 0), 0u) << aside[0];
        // The time stamp varies, so only the length is compared: 13 characters of prefix and 15 of
        // stamp make 28.
        EXPECT_EQ(aside[0].size(), std::string("save.corrupt-YYYYmmdd-HHMMSS").size()) << aside[0];
        EXPECT_NE(message.find("moved it to " + aside[0]), std::string::npos) << message;
        EXPECT_EQ(shelf_->items[aside[0]], text) << "the copy keeps the bytes as they were";

        EXPECT_FALSE(store->hasKey("coins"));
        store->setInt("coins", 3);
        // The same message string is passed again: it still holds the first report, so finding it
        // empty shows that a clean open clears it.
        auto again = openOnShelf(shelf_, &message);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(message, "") << "the fresh save opens cleanly";
        EXPECT_EQ(again->getInt("coins"), 3);
    }
}

TEST_F(DocumentStoreTest, ADocumentThatCannotBeHandledIsLeftAsItIs) {
    // A readable document, used where the shelf is at fault and not the text.
    const std::string sound = R"({"format": 1, "values": {"coins": {"int": 10}}})";
    struct Case {
        const char* what;
        std::string text;
        void (*arrange)(DocumentShelf&);
        const char* says;
    };
    // A newer format is not treated as damage, so it is not moved aside. The "refuses writes" case
    // fails although its text is fine, which shows that opening an existing save also writes it.
    const std::vector<Case> cases = {
        {"unreadable", sound, [](DocumentShelf& s) { s.readError = "access denied"; },
         "could not read test document \"save\" (access denied); left it as it is"},
        {"refuses writes", sound, [](DocumentShelf& s) { s.failingWrites = 1; },
         "could not write test document \"save\" (the shelf is full); left it as it is"},
        {"newer", R"({"format": 2, "values": {}, "moreThings": []})", [](DocumentShelf&) {},
         "written by a newer version of the game (format 2; this one reads 1); left it as it is"},
        {"cannot be moved aside", "garbage", [](DocumentShelf& s) { s.moveAsideFails = true; },
         "could not be moved aside (the shelf is full)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shelf_ = std::make_shared<DocumentShelf>();
        shelf_->items["save"] = c.text;
        c.arrange(*shelf_);
        std::string message;
        // No store is returned in any of these cases, so the caller has to manage without one for
        // the session.
        EXPECT_EQ(openOnShelf(shelf_, &message), nullptr);
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_NE(message.find("will not be saved this session"), std::string::npos) << message;
        // The original text is still in place and no copy was made, so a later session can try
        // again with the same document.
        EXPECT_EQ(saved(), c.text);
        EXPECT_TRUE(copies().empty());
    }

    // This shelf is empty, so the failing write is the one that creates the document, and the
    // message differs from that for an existing save.
    shelf_ = std::make_shared<DocumentShelf>();
    shelf_->failingWrites = 1;
    std::string message;
    EXPECT_EQ(openOnShelf(shelf_, &message), nullptr) << "a first run where nothing can be written";
    EXPECT_NE(message.find("could not create test document \"save\""), std::string::npos) << message;
}

TEST_F(DocumentStoreTest, AFirstRunOrAnEmptyDocumentStartsWithDefaults) {
    // Starts out non-empty so that the check for "" proves that opening cleared it.
    std::string message = "not cleared";
    auto store = openOnShelf(shelf_, &message);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(message, "");
    EXPECT_EQ(shelf_->writes, 1) << "the fresh document is written at once";

    // Whitespace alone counts as empty, not as damaged: it is reported, but nothing is moved
    // aside.
    shelf_->items["save"] = " \n";
    store = openOnShelf(shelf_, &message);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(message, "prefs: test document \"save\" held no saved values; started with defaults");
    EXPECT_TRUE(copies().empty());
}

TEST_F(DocumentStoreTest, AFailedWriteOrCommitLeavesTheSaveAsItWas) {
    auto store = openOnShelf(shelf_);
    ASSERT_NE(store, nullptr);
    store->setInt("coins", 10);
    store->setString("name", "before");
    // A copy, because saved() returns a reference that would follow the very changes being
    // checked.
    const std::string before = saved();

    struct Case {
        const char* what;
        void (*act)(Store&);
    };
    // The last case commits an inner transaction first, which writes nothing; the armed failure
    // then hits the outer commit and must undo the changes of both levels.
    const std::vector<Case> cases = {
        {"set", [](Store& s) { s.setInt("coins", 99); }},
        {"new key", [](Store& s) { s.setFloat("new", 1.0f); }},
        {"change of type", [](Store& s) { s.setFloat("name", 2.0f); }},
        {"delete", [](Store& s) { s.deleteKey("coins"); }},
        {"delete all", [](Store& s) { s.deleteAll(); }},
        {"outermost commit",
         [](Store& s) {
             Transaction outer(s);
             s.setInt("coins", 60);
             Transaction inner(s);
             s.deleteKey("name");
             s.setInt("level", 2);
             inner.commit();
             outer.commit();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Arms one failure, which the case uses up; were it left over, the write after the loop
        // would fail too.
        shelf_->failingWrites = 1;
        c.act(*store);
        EXPECT_NE(store->lastError().find("(the shelf is full)"), std::string::npos) << store->lastError();
        // A failed outermost commit still ends the transaction, so no level stays open for the
        // next case.
        EXPECT_EQ(store->transactionDepth(), 0);
        EXPECT_EQ(saved(), before);
        EXPECT_EQ(store->getInt("coins"), 10) << "the store reads what the save holds";
        EXPECT_EQ(store->getString("name"), "before");
        EXPECT_FALSE(store->hasKey("new"));
        EXPECT_FALSE(store->hasKey("level"));
    }

    store->setInt("coins", 11);  // the next write goes through again
    auto again = openOnShelf(shelf_);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getInt("coins"), 11);
}

TEST_F(DocumentStoreTest, OnlyTheOutermostCommitWritesTheDocument) {
    auto store = openOnShelf(shelf_);
    ASSERT_NE(store, nullptr);
    // Opening writes as well, so the count is taken afterwards and compared as a difference.
    const int writes = shelf_->writes;
    {
        Transaction outer(*store);
        store->setInt("coins", 60);
        {
            Transaction inner(*store);
            store->setInt("level", 2);
            inner.commit();
        }
        store->deleteKey("coins");
        store->setInt("coins", 70);
        // Neither the four changes nor the inner commit has touched the shelf yet.
        EXPECT_EQ(shelf_->writes, writes);
        outer.commit();
    }
    EXPECT_EQ(shelf_->writes, writes + 1);
    auto again = openOnShelf(shelf_);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getInt("coins"), 70);
    EXPECT_EQ(again->getInt("level"), 2);
}

TEST_F(DocumentStoreTest, ValuesOfAnotherShapeAreKeptAndShownButNotRead) {
    using Kind = StoredValue::Kind;
    // "big" is beyond 32 bits but fits 64, "beyond" is the largest unsigned 64-bit number, "twice"
    // carries two types at once, and 1e300 is far above the largest float, about 3.4e38.
    shelf_->items["save"] = R"({"format": 1, "later": {"x": 1}, "values": {
        "big": {"int": 5000000000}, "beyond": {"int": 18446744073709551615},
        "half": {"int": 1.5}, "blob": {"blob": "00"}, "twice": {"int": 1, "text": "1"},
        "badHex": {"bytes": "zz"}, "huge": {"float": 1e300}, "whole": {"float": 2}}})";
    std::string message;
    auto store = openOnShelf(shelf_, &message);
    ASSERT_NE(store, nullptr);
    // An odd value does not make the document unusable: it opens without a message and nothing is
    // moved aside.
    EXPECT_EQ(message, "");

    // 5000000000 is above the int limit of 2147483647, so getInt gives the default instead of a
    // truncated number, while inspect still shows the full value.
    EXPECT_EQ(store->getInt("big", -1), -1);
    const StoredValue big = store->inspect("big");
    EXPECT_EQ(big.kind, Kind::Int);
    EXPECT_EQ(big.integer, 5000000000);
    // These exist as keys, yet read as the default through either getter, and inspect reports them
    // as Other.
    for (const char* key : {"beyond", "half", "blob", "twice", "badHex"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(store->hasKey(key));
        EXPECT_EQ(store->getInt(key, -1), -1);
        EXPECT_EQ(store->getString(key, "d"), "d");
        EXPECT_EQ(store->inspect(key).kind, Kind::Other);
    }
    EXPECT_EQ(store->inspect("half").text, R"(the value {"int":1.5})");
    // A float too large for the type reads as infinity, and a whole number such as 2 is accepted
    // as a float.
    EXPECT_EQ(store->getFloat("huge"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->getFloat("whole"), 2.0f);

    // Setting an unrelated key rewrites the whole document, which would drop whatever the store
    // failed to carry along, including the unknown top-level "later".
    store->setInt("coins", 1);
    const auto doc = nlohmann::json::parse(saved());
    EXPECT_EQ(doc["later"], nlohmann::json::parse(R"({"x": 1})"));
    EXPECT_EQ(doc["values"]["half"], nlohmann::json::parse(R"({"int": 1.5})"));
    EXPECT_EQ(doc["values"]["beyond"]["int"], nlohmann::json(18446744073709551615ull));
    EXPECT_EQ(doc["values"]["blob"], nlohmann::json::parse(R"({"blob": "00"})"));
    EXPECT_EQ(doc["values"]["big"]["int"], 5000000000);
}

}  // namespace
}  // namespace engine::prefs
