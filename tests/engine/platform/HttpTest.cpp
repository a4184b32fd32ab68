// The HTTP client against a server the test starts on 127.0.0.1: answers, statuses, redirects,
// the body cap, time-outs, and addresses that must never be fetched. No test leaves the machine.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LocalHttpServer.h"
#include "engine/core/core.h"
#include "engine/platform/platform.h"

namespace engine::platform {
namespace {

using testing::httpAnswer;
using testing::LocalHttpServer;

// Checks what a caller of get() receives for each way a request can end. An answer of any status
// carries that status with an empty error, while a request that fails has status 0 and a reason.
// The address check and the time-out bounds come before the implementation, which RecordingHttp
// shows by listing the calls that get through. CurlHttp does real transfers against the local
// server, with small limits where a test needs to reach them. UnavailableHttp stands for a
// platform that makes no requests.
class HttpTest : public ::testing::Test {
protected:
    // Not passed to the clients, but their warnings are read from its log.
    engine::Runtime runtime;
};

TEST_F(HttpTest, GetReturnsStatusAndBodyForAnsweredAndMissingPages) {
    // One page is listed; any other path gets the server's own 404 with the body "no such page".
    LocalHttpServer server({{"/hello", httpAnswer(200, "hi there\n")}});
    CurlHttp http;

    const HttpResponse ok = http.get(server.url("/hello"), 5);
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "hi there\n");
    EXPECT_EQ(ok.error, "");

    // A 404 is an answer, not a failure: its status and body come back.
    const HttpResponse missing = http.get(server.url("/nothing?q=1"), 5);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "no such page");
    EXPECT_EQ(missing.error, "");
    // The query reaches the server in full; it is the log that leaves it out.
    EXPECT_EQ(server.paths(), (std::vector<std::string>{"/hello", "/nothing?q=1"}));
}

TEST_F(HttpTest, FollowsRedirectsWithinLimitsAndOnlyToWebAddresses) {
    LocalHttpServer server({
        {"/from", httpAnswer(302, "", "Location: /to\r\n")},
        {"/to", httpAnswer(200, "arrived")},
        {"/loop", httpAnswer(302, "", "Location: /loop\r\n")},
        {"/file", httpAnswer(302, "", "Location: file:///etc/passwd\r\n")},
    });
    // Two redirects are enough for /from, which needs one, and are soon used up by /loop, which
    // points at itself.
    CurlHttp http(CurlHttp::Limits{.maxRedirects = 2});

    const HttpResponse moved = http.get(server.url("/from"), 5);
    EXPECT_EQ(moved.status, 200);
    EXPECT_EQ(moved.body, "arrived");

    const HttpResponse loop = http.get(server.url("/loop"), 5);
    // Giving up is a failure, so the 302 that was received is not passed on as the status.
    EXPECT_EQ(loop.status, 0);
    EXPECT_EQ(loop.error, "more than 2 redirects");

    const HttpResponse file = http.get(server.url("/file"), 5);
    EXPECT_EQ(file.status, 0);
    // The target of a redirect has to be a web address as well, and the empty body shows no file
    // was read.
    EXPECT_EQ(file.body, "");
    EXPECT_NE(file.error.find("not http or https"), std::string::npos) << file.error;
}

TEST_F(HttpTest, BodyAboveTheCapIsAFailureWhetherAnnouncedOrNot) {
    const std::string big(4096, 'x');
    // With length=false the size is not announced, so the cap has to be enforced on the bytes as
    // they arrive.
    LocalHttpServer server({
        {"/announced", httpAnswer(200, big)},
        {"/streamed", httpAnswer(200, big, {}, /*length=*/false)},
        {"/fits", httpAnswer(200, std::string(1024, 'y'), {}, false)},
    });
    CurlHttp http(CurlHttp::Limits{.maxBodyBytes = 1024});

    for (const char* path : {"/announced", "/streamed"}) {
        SCOPED_TRACE(path);
        const HttpResponse r = http.get(server.url(path), 5);
        EXPECT_EQ(r.status, 0);
        // What arrived before the cap was hit is thrown away, so a caller cannot take a cut-off
        // body for a whole one.
        EXPECT_EQ(r.body, "");
        EXPECT_EQ(r.error, "the response body is larger than 1024 bytes");
    }
    // Exactly 1024 bytes still pass: the cap is the largest size allowed.
    EXPECT_EQ(http.get(server.url("/fits"), 5).body.size(), 1024u);
}

TEST_F(HttpTest, ServerThatNeverAnswersTimesOut) {
    LocalHttpServer server{LocalHttpServer::Silent{}};
    CurlHttp http;
    const HttpResponse r = http.get(server.url("/slow?token=secret"), 0.25f);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.error, "no answer within 0.25 s");
    // Takes the newest line, so earlier log output does not matter.
    const auto& last = runtime.log().lines().back();
    EXPECT_EQ(last.level, LogLevel::Warning);
    EXPECT_NE(last.text.find("/slow"), std::string::npos) << last.text;
    EXPECT_EQ(last.text.find("secret"), std::string::npos) << "the query may carry secrets: " << last.text;
}

TEST_F(HttpTest, NobodyListeningIsAFailureWithAReason) {
    std::string url;
    {
        LocalHttpServer gone(std::map<std::string, std::string>{});
        // The address is taken while the server still holds its port, then used after the inner
        // block has closed it.
        url = gone.url("/");
    }  // the port is closed again
    const HttpResponse r = CurlHttp().get(url, 2);
    EXPECT_EQ(r.status, 0);
    // The wording is left open; a caller just needs some reason to show.
    EXPECT_FALSE(r.error.empty());
}

TEST_F(HttpTest, AddressesOtherThanHttpAreRefusedBeforeAnyRequest) {
    RecordingHttp http;
    CurlHttp curl;
    // The address with a newline matters because the text after it would become a header line of
    // its own in the request.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/", "",
                            "http://127.0.0.1/a\nHost: evil", "dict://127.0.0.1:11211/stat"}) {
        SCOPED_TRACE(url);
        const HttpResponse r = http.get(url, 1);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.error.rfind("refused: ", 0), 0u) << r.error;
        // Both clients must give the same text, since the check sits in front of either
        // implementation.
        EXPECT_EQ(curl.get(url, 1).error, r.error);
    }
    EXPECT_TRUE(http.calls().empty()) << "a refused address must not reach the implementation";
}

TEST_F(HttpTest, TimeOutsOutsideTheirBoundsAreBroughtIntoThem) {
    RecordingHttp http;
    http.respond("https://example.test/", {200, "canned", ""});
    // A negative time-out does not fail the request. It becomes the default, as NaN does, while
    // 1e6 is cut to the maximum.
    EXPECT_EQ(http.get("https://example.test/", -1).body, "canned");
    http.get("https://example.test/", std::nanf(""));
    http.get("https://example.test/", 1e6f);
    ASSERT_EQ(http.calls().size(), 3u);
    EXPECT_EQ(http.calls()[0].timeoutSeconds, kDefaultHttpTimeoutSeconds);
    EXPECT_EQ(http.calls()[1].timeoutSeconds, kDefaultHttpTimeoutSeconds);
    EXPECT_EQ(http.calls()[2].timeoutSeconds, kMaxHttpTimeoutSeconds);
    // Asked after the calls were counted, so it does not disturb the expected three.
    EXPECT_EQ(http.get("https://other.test/", 1).error, "no canned response for this address");
}

TEST_F(HttpTest, AnUnavailableClientFailsEveryRequestAtOnceAndSaysSoOnce) {
    UnavailableHttp http("not made in the browser");
    for (const char* url : {"https://example.test/a?token=secret", "http://127.0.0.1:1/"}) {
        const HttpResponse r = http.get(url, 5);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.body, "");
        EXPECT_EQ(r.error, "not made in the browser");
    }
    // The refusal wins over "not made in the browser", so the address is checked first here too.
    EXPECT_EQ(http.get("file:///etc/passwd").error.rfind("refused: ", 0), 0u)
        << "the address rule still holds";
    // Three requests leave two lines: being unavailable is logged for the first alone, and the
    // refused address adds its own.
    ASSERT_EQ(runtime.log().lines().size(), 2u);
    EXPECT_EQ(runtime.log().lines()[0].text,
              "http: GET \"https://example.test/a\" not made: not made in the browser");
}

}  // namespace
}  // namespace engine::platform
