/*
 * Checks an address and its time-out before a request reaches the implementation's fetch, so each
 * fetch can count on both. A refusal or a failure comes back as a response with status 0 and an
 * error text, not as an exception.
 */
#include "engine/platform/Http.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Runtime.h"
#include "engine/platform/WebAddress.h"

namespace engine::platform {

HttpResponse Http::get(std::string_view url, float timeoutSeconds) {
    const std::string problem = webAddressProblem(url);
    if (!problem.empty()) {
        engine::log().warning("http: refused to fetch \"" + webAddressForLog(url) + "\": " + problem);
        return {0, {}, "refused: " + problem};
    }
    // Written as a negated comparison so that NaN is caught too. Infinity needs its own test, else
    // it would pass for a very long wait and be cut to the maximum.
    if (!(timeoutSeconds > 0.0f) || std::isinf(timeoutSeconds)) {
        char buf[160];
        std::snprintf(buf, sizeof buf, "http: time-out %g s is not a positive number of seconds; using %g s",
                      static_cast<double>(timeoutSeconds), static_cast<double>(kDefaultHttpTimeoutSeconds));
        engine::log().warning(buf);
        timeoutSeconds = kDefaultHttpTimeoutSeconds;
    }
    if (timeoutSeconds > kMaxHttpTimeoutSeconds) timeoutSeconds = kMaxHttpTimeoutSeconds;
    return fetch(std::string(url), timeoutSeconds);
}

HttpResponse UnavailableHttp::fetch(const std::string& url, float) {
    // The flag belongs to this object and silences the log only; the caller gets the reason each
    // time.
    if (!said_) {
        engine::log().warning("http: GET \"" + webAddressForLog(url) + "\" not made: " + reason_);
        said_ = true;
    }
    return {0, {}, reason_};
}

HttpResponse RecordingHttp::fetch(const std::string& url, float timeoutSeconds) {
    calls_.push_back({url, timeoutSeconds});
    auto it = responses_.find(url);
    if (it != responses_.end()) return it->second;
    return {0, {}, "no canned response for this address"};
}

}  // namespace engine::platform
