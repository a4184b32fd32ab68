/*
 * Makes blocking HTTP GET requests through a libcurl that is loaded on first use. fetch() opens
 * the library, runs the global set-up once, configures a fresh handle and performs the transfer,
 * while writeBody() gathers the answer in a size-capped BodySink. A completed transfer returns its
 * status and body; any failure returns status 0 and an error text.
 */
#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "engine/core/Runtime.h"
#include "engine/platform/Http.h"
#include "engine/platform/LateLibrary.h"
#include "engine/platform/WebAddress.h"

namespace engine::platform {
namespace {

// libcurl (and the TLS, name and compression libraries it brings) is opened at the first request:
// most runs make none.
LateLibrary& curlLibrary() {
    // Constructed on the first call and shared by every curl call below.
    static LateLibrary library(THIMBLE_CURL_SONAME);
    return library;
}

}  // namespace
}  // namespace engine::platform

// Through the library opened late; this gives up curl's own type-checking wrappers of these two.
#undef curl_easy_setopt
#undef curl_easy_getinfo
// From here on, a plain curl_easy_... call in this file goes through curlLibrary(). The full ::
// path lets the macros work inside any namespace. The library has to be opened before one of them
// runs, which fetch() sees to.
#define curl_easy_cleanup(...) \
    THIMBLE_LATE_CALL(::engine::platform::curlLibrary(), curl_easy_cleanup)(__VA_ARGS__)
#define curl_easy_getinfo(...) \
    THIMBLE_LATE_CALL(::engine::platform::curlLibrary(), curl_easy_getinfo)(__VA_ARGS__)
#define curl_easy_init(...) THIMBLE_LATE_CALL(::engine::platform::curlLibrary(), curl_easy_init)(__VA_ARGS__)
#define curl_easy_perform(...) \
    THIMBLE_LATE_CALL(::engine::platform::curlLibrary(), curl_easy_perform)(__VA_ARGS__)
#define curl_easy_setopt(...) \
    THIMBLE_LATE_CALL(::engine::platform::curlLibrary(), curl_easy_setopt)(__VA_ARGS__)
#define curl_easy_strerror(...) \
    THIMBLE_LATE_CALL(::engine::platform::curlLibrary(), curl_easy_strerror)(__VA_ARGS__)
#define curl_global_init(...) \
    THIMBLE_LATE_CALL(::engine::platform::curlLibrary(), curl_global_init)(__VA_ARGS__)

namespace engine::platform {
namespace {

struct CurlDeleter {
    // Lets the unique_ptr in fetch() release the handle on every return path.
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

// Receives the body during a transfer. body never grows beyond cap, and overflowed records that a
// chunk was turned down for its size.
struct BodySink {
    std::string body;
    size_t cap = 0;
    bool overflowed = false;
};

size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const size_t bytes = size * count;
    // Written as a subtraction so that no sum can overflow; it cannot wrap either, since
    // body.size() stays within cap. With cap 10 and 8 bytes held, a chunk of 3 is refused because
    // 3 > 2.
    if (bytes > sink->cap - sink->body.size()) {
        sink->overflowed = true;
        return 0;  // makes libcurl stop with CURLE_WRITE_ERROR
    }
    sink->body.append(data, bytes);
    return bytes;
}

// libcurl wants this once per process, before any handle; it is never undone.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The loopback address never goes through a proxy; the user's own exceptions are kept.
std::string noProxyList() {
    const char* env = std::getenv("no_proxy");
    if (!env || !*env) env = std::getenv("NO_PROXY");
    std::string list = env && *env ? std::string(env) + "," : std::string();
    return list + "localhost,127.0.0.1,::1";
}

// Rounds to whole milliseconds but never below 1, because libcurl reads 0 as "use the default",
// which for the whole transfer means no limit. So 1.5 s becomes 1500, and 0.0002 s becomes 1
// instead of 0.
long millis(float seconds) {
    return std::max(1L, std::lround(static_cast<double>(seconds) * 1000.0));
}

// Three significant digits for the error text: 2.5 gives "2.5 s" and 10 gives "10 s".
std::string seconds(float s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3g s", static_cast<double>(s));
    return buf;
}

}  // namespace

CurlHttp::CurlHttp() : CurlHttp(Limits{}) {}

CurlHttp::CurlHttp(Limits limits) : limits_(limits) {}

// Blocks the calling thread until the transfer ends or times out. An HTTP error such as 404 still
// counts as an answer: it comes back with its status and body and an empty error.
HttpResponse CurlHttp::fetch(const std::string& url, float timeoutSeconds) {
    if (std::string error; !curlLibrary().open(error)) {
        engine::log().warning("http: GET \"" + webAddressForLog(url) + "\" failed: " + error);
        return {0, {}, std::move(error)};
    }
    // Must follow the successful open above, since curl_global_init is itself called through the
    // loaded library.
    initCurlOnce();
    std::unique_ptr<CURL, CurlDeleter> handle(curl_easy_init());
    if (!handle) return {0, {}, "libcurl could not make a request handle"};
    CURL* h = handle.get();

    BodySink sink;
    sink.cap = limits_.maxBodyBytes;
    char detail[CURL_ERROR_SIZE] = {};
    const std::string noProxy = noProxyList();
    // Connecting may not take longer than the whole request: a time-out of 3 s with a connect
    // limit of 10 s gives 3 s.
    const float connectSeconds = std::min(timeoutSeconds, limits_.maxConnectSeconds);

    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects have a protocol list of their own, so that a server cannot send the request on to
    // a file: address, for example.
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, limits_.maxRedirects);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, millis(timeoutSeconds));
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, millis(connectSeconds));
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // time-outs without SIGALRM; safe beside threads
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 makes libcurl check that the certificate was issued for the host being
    // contacted.
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // Stops early when the server announces too large a body. The cap in writeBody() covers
    // answers that announce no length.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits_.maxBodyBytes));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Thimble");
    // This option overrides the no_proxy environment variable, which is why noProxyList() copies
    // the user's entries into it.
    curl_easy_setopt(h, CURLOPT_NOPROXY, noProxy.c_str());

    const CURLcode rc = curl_easy_perform(h);
    if (rc == CURLE_OK) {
        // libcurl writes a long through this pointer, so the variable must be a long. After
        // redirects it holds the status of the last response.
        long status = 0;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
        return {static_cast<int>(status), std::move(sink.body), {}};
    }

    std::string error;
    switch (rc) {
        case CURLE_OPERATION_TIMEDOUT:
            error = "no answer within " + seconds(timeoutSeconds);
            break;
        case CURLE_WRITE_ERROR:
        case CURLE_FILESIZE_EXCEEDED:
            // A write error can have causes other than the cap, so the size message is used only
            // if writeBody() set overflowed or libcurl itself reported the file size.
            error =
                sink.overflowed || rc == CURLE_FILESIZE_EXCEEDED
                    ? "the response body is larger than " + std::to_string(limits_.maxBodyBytes) + " bytes"
                    : std::string(curl_easy_strerror(rc));
            break;
        case CURLE_UNSUPPORTED_PROTOCOL:
            error = "a redirect led to an address that is not http or https";
            break;
        case CURLE_TOO_MANY_REDIRECTS:
            error = "more than " + std::to_string(limits_.maxRedirects) + " redirects";
            break;
        default:
            error = curl_easy_strerror(rc);
            // The buffer starts out empty and is added only if libcurl put a more specific message
            // in it.
            if (detail[0]) error += std::string(" (") + detail + ")";
            break;
    }
    engine::log().warning("http: GET \"" + webAddressForLog(url) + "\" failed: " + error);
    return {0, {}, std::move(error)};
}

}  // namespace engine::platform
