// The text, hashing, device and network helpers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/Runtime.h"
#include "engine/platform/platform.h"
#include "game/util/DeviceHelpers.h"

namespace thimble {
namespace {

using engine::platform::HttpResponse;

class DeviceHelpersTest : public ::testing::Test {
protected:
    // Each test gets its own runtime with recording services installed in it, so answers and call
    // counts never carry over between tests.
    DeviceHelpersTest() : fakes(engine::platform::installRecordingServices(runtime)) {}
    // Members are built in the order declared, and fakes is made from runtime, so runtime has to
    // stay first.
    engine::Runtime runtime{3};
    engine::platform::RecordingServices fakes;
};

// The digest is 32 lower-case hex digits. Empty text has a digest too, and the two-byte character
// in the last case is hashed as its two bytes.
TEST_F(DeviceHelpersTest, Md5SumIsTheDigestOfTheUtf8Bytes) {
    EXPECT_EQ(TorvelUtils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(TorvelUtils::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(TorvelUtils::Md5Sum("Thimble \xC3\xA9"), "c488fdb5ea2fe8330ce7963d1fcc1d16");
}

TEST_F(DeviceHelpersTest, AdvertisingIdIsTheUpperCaseDigestOfTheDeviceId) {
    fakes.deviceInfo->id = "00000000-0000-4000-8000-000000000000";
    EXPECT_EQ(TorvelUtils::GetAndroidAdMobID(), "6E9036F9D52B7AC8FAEA061C38033FFE");
    // One call asks the device for its id once.
    EXPECT_EQ(fakes.deviceInfo->idRequests, 1);
}

TEST_F(DeviceHelpersTest, GetHtmlFromUriGivesEightyCharactersOnSuccessOnly) {
    const std::string site = "https://thimble.example/hello";
    fakes.http->respond(site, {200, "short", ""});
    const std::string shortBody = TorvelUtils::GetHtmlFromUri(site);
    // A short page is filled up with NUL characters: 5 letters and 75 NULs make 80. Callers that
    // compare or print the text must allow for this tail.
    EXPECT_EQ(shortBody, "short" + std::string(75, '\0'));
    EXPECT_EQ(shortBody.size(), 80u);
    ASSERT_EQ(fakes.http->calls().size(), 1u);
    EXPECT_FLOAT_EQ(fakes.http->calls()[0].timeoutSeconds, TorvelUtils::kHtmlTimeoutSeconds);

    fakes.http->respond(site, {298, std::string(100, 'x'), ""});
    EXPECT_EQ(TorvelUtils::GetHtmlFromUri(site), std::string(80, 'x'));

    // Characters, not bytes: 79 letters and a two-byte one make 80, the rest is cut.
    fakes.http->respond(site, {200, std::string(79, 'a') + "\xC3\xA9" + "tail", ""});
    // The result is 80 characters but 81 bytes, as the last character takes two.
    EXPECT_EQ(TorvelUtils::GetHtmlFromUri(site), std::string(79, 'a') + "\xC3\xA9");
    // A byte that starts no character reads as U+FFFD.
    fakes.http->respond(site, {200,
                               "a\xFF"
                               "b",
                               ""});
    // Three characters are read, so 77 NULs follow; the replacement character alone takes three
    // bytes.
    EXPECT_EQ(TorvelUtils::GetHtmlFromUri(site),
              "a\xEF\xBF\xBD"
              "b" +
                  std::string(77, '\0'));

    // 298 passed above and 299 fails here, so the accepted statuses stop short of the full 2xx
    // range.
    for (int status : {404, 199, 299, 500}) {
        fakes.http->respond(site, {status, "page", ""});
        EXPECT_EQ(TorvelUtils::GetHtmlFromUri(site), "") << status;
    }
    // Status 0 with an error text stands for a request that got no answer; the caller sees the
    // same empty string as for a 404.
    fakes.http->respond(site, {0, "", "could not connect"});
    EXPECT_EQ(TorvelUtils::GetHtmlFromUri(site), "");
    // Only the web: nothing else reaches the client.
    fakes.http->clearCalls();
    EXPECT_EQ(TorvelUtils::GetHtmlFromUri("file:///etc/passwd"), "");
    EXPECT_EQ(TorvelUtils::GetHtmlFromUri("ftp://thimble.example/"), "");
    // A refused address and a failed fetch both return an empty string, so only the call list,
    // cleared just before, can tell them apart.
    EXPECT_TRUE(fakes.http->calls().empty());
}

TEST_F(DeviceHelpersTest, MyEscapeUrlWritesSpacesAsPercentTwenty) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"hello world", "hello%20world"},     {"a+b", "a%2Bb"},
        {"safe-_.~AZaz09", "safe-_.~AZaz09"}, {"q=1&r=2/#", "q%3D1%26r%3D2%2F%23"},
        {"caf\xC3\xA9", "caf%C3%A9"},         {"", ""},
    };
    // Escaping works byte by byte with upper-case hex, so the two-byte character becomes two
    // escapes. A plus sign turns into %2B, which keeps it distinct from a space.
    for (const Case& c : cases) EXPECT_EQ(TorvelUtils::MyEscapeURL(c.in), c.out) << c.in;
}

TEST_F(DeviceHelpersTest, GetLinesFromFileSplitsAtCrLfAndDropsEmptyLines) {
    runtime.addService(engine::assets::AssetDatabase::inMemory({
        {"Texts/Tips.txt", "first\r\n\r\nsecond line\r\nthird\nstill third\r\n"},
        {"Texts/Empty.txt", ""},
    }));
    // Assets are named without their extension. Only the CR LF pair ends a line, so the lone LF
    // stays inside the third entry, and the empty piece after the last pair is dropped.
    EXPECT_EQ(TorvelUtils::GetLinesFromFile("Texts/Tips"),
              (std::vector<std::string>{"first", "second line", "third\nstill third"}));
    EXPECT_TRUE(TorvelUtils::GetLinesFromFile("Texts/Empty").empty());
    runtime.log().clear();
    EXPECT_TRUE(TorvelUtils::GetLinesFromFile("Texts/Missing").empty());
    EXPECT_TRUE(TorvelUtils::GetLinesFromFile("../outside").empty());
    // An absent file and a path outside the assets each log one line and return an empty list; the
    // log was cleared first so that nothing earlier counts.
    EXPECT_EQ(runtime.log().lines().size(), 2u);
}

TEST_F(DeviceHelpersTest, HooksShowNothing) {
    // No HTTP answer has been set up, yet the result is true.
    EXPECT_TRUE(TorvelUtils::CheckInternet());
    EXPECT_EQ(TorvelUtils::GetTextFromSmartLoc("menu.title"), "");
    runtime.log().clear();
    TorvelUtils::ShowMessage("Title", "Message");
    TorvelUtils::ShowNoAdAvailable();
    EXPECT_TRUE(runtime.log().lines().empty());
}

}  // namespace
}  // namespace thimble
