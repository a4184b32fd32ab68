#pragma once
// A small synchronous HTTP client: GET an address, get the status and the body.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"

namespace engine::platform {

struct HttpResponse {
    /// The HTTP status (200, 404, ...); 0 when no complete response arrived. Always 0 when error
    /// is set.
    int status = 0;
    std::string body{};
    /// Empty when a response arrived (whatever its status); else one line saying what failed.
    std::string error{};
};

/// Fallback and bounds for the time-out of get(), in seconds.
inline constexpr float kDefaultHttpTimeoutSeconds = 10.0f;
inline constexpr float kMaxHttpTimeoutSeconds = 120.0f;

class Http : public engine::Service {
public:
    /// GETs url and waits for the answer, at most timeoutSeconds in all (connecting included).
    /// Only http:// and https:// addresses are fetched; others come back refused with status 0.
    /// A time-out that is not a positive number becomes kDefaultHttpTimeoutSeconds (with a
    /// warning); one above kMaxHttpTimeoutSeconds is cut to it. Blocks the calling thread.
    HttpResponse get(std::string_view url, float timeoutSeconds = kDefaultHttpTimeoutSeconds);

protected:
    /// Fetches a checked address with a time-out already in bounds.
    virtual HttpResponse fetch(const std::string& url, float timeoutSeconds) = 0;
};

/// libcurl underneath. Redirects are followed (a few, and to http or https only); TLS
/// certificates and host names are verified; the body is capped. A failed request is logged as
/// a warning without the query part of the address.
class CurlHttp : public Http {
public:
    struct Limits {
        size_t maxBodyBytes = 4u << 20;
        long maxRedirects = 5;
        /// Longest wait for the connection itself (the total time-out still applies).
        float maxConnectSeconds = 10.0f;
    };

    CurlHttp();
    explicit CurlHttp(Limits limits);

protected:
    HttpResponse fetch(const std::string& url, float timeoutSeconds) override;

private:
    Limits limits_;
};

/// For a platform whose requests cannot keep get()'s promise (a browser page, where a synchronous
/// request can have no time-out and would stall every frame until it ends): every request fails
/// at once with `reason` as its error, said once in the log.
class UnavailableHttp : public Http {
public:
    explicit UnavailableHttp(std::string reason) : reason_(std::move(reason)) {}

protected:
    HttpResponse fetch(const std::string& url, float timeoutSeconds) override;

private:
    std::string reason_;
    bool said_ = false;
};

struct HttpCall {
    std::string url{};
    float timeoutSeconds = 0.0f;  ///< as passed to fetch, after bounds
};

/// Test stand-in: answers from canned responses by exact address and records each fetch.
/// An address with no canned response gets status 0 and an error.
class RecordingHttp : public Http {
public:
    void respond(std::string url, HttpResponse response) { responses_[std::move(url)] = std::move(response); }
    const std::vector<HttpCall>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }

protected:
    HttpResponse fetch(const std::string& url, float timeoutSeconds) override;

private:
    std::map<std::string, HttpResponse, std::less<>> responses_;
    std::vector<HttpCall> calls_;
};

}  // namespace engine::platform
