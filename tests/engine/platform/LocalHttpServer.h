#pragma once
// A tiny HTTP server on 127.0.0.1 for tests: answers each connection's request with a canned
// response chosen by path, or (silent) accepts and never answers. It serves on its own thread,
// stops when destroyed, and in any case after ten seconds, so a test can never hang on it.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace engine::platform::testing {

/// A complete response with Content-Length (or, with length false, a body that ends when the
/// connection closes).
inline std::string httpAnswer(int status, const std::string& body, const std::string& headers = {},
                              bool length = true) {
    std::string out = "HTTP/1.1 " + std::to_string(status) + " Canned\r\nConnection: close\r\n" + headers;
    if (length) out += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return out + "\r\n" + body;
}

class LocalHttpServer {
public:
    /// Answers by request path; a path with no entry gets a 404.
    explicit LocalHttpServer(std::map<std::string, std::string> answers) : answers_(std::move(answers)) {
        start();
    }
    /// Accepts connections and reads the requests but never answers.
    struct Silent {};
    explicit LocalHttpServer(Silent) : silent_(true) { start(); }

    ~LocalHttpServer() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        ::close(listener_);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    /// Request paths in the order they arrived; a request is here before its answer is sent, so
    /// once the client call has returned its path is in the list.
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (int i = 0; i < served_.load(); ++i) out.push_back(paths_[static_cast<size_t>(i)]);
        return out;
    }

private:
    static constexpr int kMaxConnections = 16;

    void start() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (listener_ < 0) throw std::runtime_error("test server: no socket");
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        socklen_t len = sizeof addr;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listener_, kMaxConnections) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            ::close(listener_);
            throw std::runtime_error("test server: cannot listen on 127.0.0.1");
        }
        port_ = ntohs(addr.sin_port);
        paths_.resize(kMaxConnections);
        thread_ = std::thread([this] { serve(); });
    }

    void serve() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::vector<int> held;  // silent mode keeps its connections open until the end
        while (!stop_ && std::chrono::steady_clock::now() < deadline && served_ < kMaxConnections) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            const std::string request = readRequest(fd, deadline);
            const size_t start = request.find(' ') + 1;
            const std::string path =
                start == 0 ? "" : request.substr(start, request.find(' ', start) - start);
            // The path is counted before the answer goes out: the client can return as soon as it
            // has the answer, and a test that then reads paths() must find this request there.
            paths_[static_cast<size_t>(served_.load())] = path;
            ++served_;
            if (silent_) {
                held.push_back(fd);
            } else {
                auto it = answers_.find(path);
                writeAll(fd, it != answers_.end() ? it->second : httpAnswer(404, "no such page"));
                ::close(fd);
            }
        }
        while (silent_ && !stop_ && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        for (int fd : held) ::close(fd);
    }

    std::string readRequest(int fd, std::chrono::steady_clock::time_point deadline) {
        std::string request;
        char buf[4096];
        while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536 && !stop_ &&
               std::chrono::steady_clock::now() < deadline) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) break;
            request.append(buf, static_cast<size_t>(n));
        }
        return request;
    }

    static void writeAll(int fd, const std::string& data) {
        size_t sent = 0;
        while (sent < data.size()) {
            const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;  // the client hung up (it may stop reading on purpose)
            sent += static_cast<size_t>(n);
        }
    }

    std::map<std::string, std::string> answers_;
    bool silent_ = false;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> served_{0};
    std::vector<std::string> paths_;
    std::thread thread_;
};

}  // namespace engine::platform::testing
