// Opening addresses in the browser: what is refused, what the opener is handed, and that the
// real launcher reports a missing program and collects its children.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/core.h"
#include "engine/platform/platform.h"

namespace engine::platform {
namespace {

// Drives address opening end to end without starting a real browser. An address goes through the
// check in open(); a refused one leaves a warning in the runtime's log, while an accepted one goes
// on to a launcher. That launcher is a recording lambda, the small programs `true` and `false`, or
// RecordingBrowser, depending on what the test needs to see. Failures found after a successful
// start surface later, through beginFrame() and onCouldNotOpen. The plain tests at the end
// exercise the process launcher and the log form of an address on their own.
class BrowserTest : public ::testing::Test {
protected:
    // A desktop browser whose opener only records the argument vectors it would start.
    DesktopBrowser recordingDesktop(bool spawnSucceeds = true) {
        // The lambda writes into this fixture's `spawned`, so the browser must not outlive the
        // fixture.
        return DesktopBrowser(
            [this, spawnSucceeds](const std::vector<std::string>& argv, std::string* error) {
                // Recorded before the outcome is decided, so a launch that is made to fail still
                // leaves its argument vector here.
                spawned.push_back(argv);
                if (!spawnSucceeds && error) *error = "\"xdg-open\" was not found on PATH";
                return spawnSucceeds;
            });
    }

    // The browsers are not handed this runtime, yet their log lines are read from it, so it has to
    // be alive while they work.
    engine::Runtime runtime;
    std::vector<std::vector<std::string>> spawned;
};

// `reason` is matched as a substring, so the rest of the message may be reworded without touching
// the table.
struct Refusal {
    std::string url;
    std::string reason;  // part of the logged reason
};

TEST_F(BrowserTest, RefusesEverythingButHttpAndHttpsAndSaysWhat) {
    const std::vector<Refusal> cases = {
        {"", "empty"},
        {"file:///etc/passwd", "scheme \"file\""},
        {"javascript:alert(1)", "scheme \"javascript\""},
        {"JavaScript://%0aalert(1)", "scheme \"javascript\""},
        {"mailto:someone@example.com", "scheme \"mailto\""},
        {"www.example.com", "no scheme"},
        {"/usr/bin/xterm", "no scheme"},
        {"-e sh", "no scheme"},
        {"https:example.com", "\"//\""},
        {"https://", "no host"},
        {"http://user@/path", "no host"},
        {"https://example.com/\nrm -rf /", "byte 0x0A at 20"},
        {"https://example.com/\r", "byte 0x0D"},
        {std::string("https://example.com/\0x", 22), "byte 0x00"},
        {"https://example.com/\x7f", "byte 0x7F"},
        {"https://example.com/" + std::string(kMaxWebAddressBytes, 'a'), "bytes long"},
    };
    DesktopBrowser browser = recordingDesktop();
    for (const Refusal& c : cases) {
        // Cutting to 40 bytes keeps the over-long case from flooding a failure message, and
        // PrintToString escapes the control bytes.
        SCOPED_TRACE(testing::PrintToString(c.url.substr(0, 40)));
        // Without clearing, the second case would already see two lines and fail the count below.
        runtime.log().clear();
        EXPECT_FALSE(browser.open(c.url));
        ASSERT_EQ(runtime.log().lines().size(), 1u);
        const LogLine& line = runtime.log().lines()[0];
        EXPECT_EQ(line.level, LogLevel::Warning);
        // rfind with position 0 matches at the start alone, so this is a "starts with" test.
        EXPECT_EQ(line.text.rfind("browser: refused to open \"", 0), 0u) << line.text;
        EXPECT_NE(line.text.find(c.reason), std::string::npos) << line.text;
        for (char ch : line.text) {
            // Where char is signed, bytes from 0x80 up are negative and would count as control
            // characters without the cast.
            EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20) << "the log line carries a control character";
        }
    }
    EXPECT_TRUE(spawned.empty()) << "a refused address must never reach the opener";
}

TEST_F(BrowserTest, HandsTheAddressToXdgOpenAsOneUntouchedArgument) {
    // Spaces, semicolons, backticks, $(...), quotes and pipes would all mean something to a shell.
    // They must arrive as plain bytes of one argument, with the upper-case scheme and the raw
    // UTF-8 bytes unchanged too.
    const std::vector<std::string> good = {
        "https://x; rm -rf /",
        "http://example.com",
        "HTTPS://Example.com:8443/privacy/?a=1&b=$(id)#top",
        "https://user:pw@[::1]:8080/`reboot`",
        "https://example.com/caf\xc3\xa9 'quoted' \"double\" | tee",
    };
    DesktopBrowser browser = recordingDesktop();
    for (const std::string& url : good) EXPECT_TRUE(browser.open(url)) << url;
    // Fatal on a mismatch, because the loop below indexes both vectors with the same i.
    ASSERT_EQ(spawned.size(), good.size());
    for (size_t i = 0; i < good.size(); ++i) {
        EXPECT_EQ(spawned[i], (std::vector<std::string>{"xdg-open", good[i]}));
    }
    EXPECT_TRUE(runtime.log().lines().empty());
}

TEST_F(BrowserTest, ReportsAnOpenerThatCannotStart) {
    DesktopBrowser browser = recordingDesktop(/*spawnSucceeds=*/false);
    // The address passes the check, so the false comes from the opener. The query is there to show
    // that the log drops it.
    EXPECT_FALSE(browser.open("https://example.com/privacy?id=secret"));
    ASSERT_EQ(runtime.log().lines().size(), 1u);
    const std::string& text = runtime.log().lines()[0].text;
    EXPECT_NE(text.find("xdg-open"), std::string::npos) << text;
    EXPECT_NE(text.find("https://example.com/privacy"), std::string::npos) << text;
    EXPECT_EQ(text.find("secret"), std::string::npos) << text;
}

TEST_F(BrowserTest, AnOpenerThatGivesUpIsReportedWithTheAddress) {
    // `false` stands for an xdg-open that found no browser willing to run; `true` for one that did.
    for (const bool opens : {false, true}) {
        SCOPED_TRACE(opens ? "an opener that succeeds" : "an opener that gives up");
        // A real child process runs here: `true` exits with 0 and `false` with 1, whatever address
        // they are given.
        DesktopBrowser browser(opens ? "true" : "false");
        std::vector<std::string> failed;
        browser.onCouldNotOpen.add(
            [&](const std::string& url, const std::string&) { failed.push_back(url); });
        runtime.log().clear();
        // True means the program started, not that a page opened; the exit code is learned later.
        ASSERT_TRUE(browser.open("https://example.com/privacy?id=secret")) << "it started";
        // The opener ends on its own; poll the frame hook (bounded) as the frames would.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // No frames run in this test, so beginFrame() is called by hand to notice the child's end.
        // The deadline turns a hang into a failed assertion below.
        while (browser.openersRunning() > 0 && std::chrono::steady_clock::now() < deadline) {
            browser.beginFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Must hold before the results are read: with the opener still running, "nothing failed"
        // would prove nothing.
        ASSERT_EQ(browser.openersRunning(), 0u);
        if (opens) {
            EXPECT_TRUE(failed.empty());
            EXPECT_TRUE(runtime.log().lines().empty());
            continue;
        }
        // Listeners get the full address, query included, whereas the log line checked below must
        // not contain it.
        EXPECT_EQ(failed, std::vector<std::string>{"https://example.com/privacy?id=secret"});
        ASSERT_EQ(runtime.log().lines().size(), 1u);
        const std::string& text = runtime.log().lines()[0].text;
        EXPECT_NE(text.find("exit code 1"), std::string::npos) << text;
        EXPECT_NE(text.find("https://example.com/privacy"), std::string::npos) << text;
        EXPECT_EQ(text.find("secret"), std::string::npos) << text;
    }
}

TEST_F(BrowserTest, ARefusedOrUnstartedAddressIsReportedToo) {
    RecordingBrowser browser;
    std::vector<std::string> why;
    browser.onCouldNotOpen.add([&](const std::string&, const std::string& w) { why.push_back(w); });
    EXPECT_TRUE(browser.open("https://example.com/a"));
    EXPECT_FALSE(browser.open("file:///a"));
    browser.launchSucceeds = false;
    EXPECT_FALSE(browser.open("https://example.com/b"));
    // The first open succeeded and added nothing, so the two entries are the refused scheme and
    // the failed launch, in that order.
    ASSERT_EQ(why.size(), 2u);
    EXPECT_NE(why[0].find("scheme"), std::string::npos) << why[0];
    EXPECT_EQ(why[1], "no browser could be started");
}

TEST_F(BrowserTest, RecordingBrowserKeepsWhatPassedTheCheck) {
    RecordingBrowser browser;
    EXPECT_TRUE(browser.open("https://example.com/a"));
    EXPECT_FALSE(browser.open("file:///a"));
    browser.launchSucceeds = false;
    EXPECT_FALSE(browser.open("https://example.com/b"));
    // The second address is kept although its open() returned false: passing the check is what
    // counts, not the launch.
    EXPECT_EQ(browser.opened(), (std::vector<std::string>{"https://example.com/a", "https://example.com/b"}));
}

TEST(ChildProcessesTest, MissingProgramIsReportedAndNothingIsLeftRunning) {
    ChildProcesses children;
    std::string error;
    EXPECT_FALSE(children.spawn({"thimble-test-no-such-program", "https://example.com"}, &error));
    EXPECT_EQ(error, "\"thimble-test-no-such-program\" was not found on PATH");
    EXPECT_EQ(children.running(), 0u);
    // An empty argument vector names no program and is answered with false.
    EXPECT_FALSE(children.spawn({}, &error));
}

TEST(ChildProcessesTest, FinishedChildrenAreCollectedWithoutWaiting) {
    ChildProcesses children;
    ASSERT_TRUE(children.spawn({"true"}));
    ASSERT_TRUE(children.spawn({"false"}));
    // The children end on their own; reap() never blocks, so poll it (bounded).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The result of reap() serves as the number of children still running, so the loop ends once
    // both are collected.
    while (children.reap() > 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(children.running(), 0u) << "a finished child was left as a zombie";
}

TEST(WebAddressTest, LogFormLeavesOutCredentialsQueryAndControlCharacters) {
    EXPECT_EQ(webAddressForLog("https://user:pw@example.com/p?token=abc#frag"), "https://example.com/p");
    EXPECT_EQ(webAddressForLog("file:///etc/passwd"), "file:///etc/passwd");
    // The newline becomes \x0A and each quote \x22, so the text can neither break the log line nor
    // close the quotes around it.
    EXPECT_EQ(webAddressForLog("javascript:x\n\"y\""), "javascript:x\\x0A\\x22y\\x22");
    EXPECT_EQ(webAddressForLog(std::string(300, 'a')).size(), 120u);
}

}  // namespace
}  // namespace engine::platform
