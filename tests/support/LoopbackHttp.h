// A tiny HTTP server on 127.0.0.1 for tests of code that talks HTTP (nothing leaves the machine):
// one connection at a time, a handler per path, every wait bounded, and canned answers.
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace testsupport {

using Clock = std::chrono::steady_clock;

inline void SendAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

// One-connection-at-a-time server on a loopback port. It stops by itself
// after `lifetime` even if the test forgets it; every wait inside is bounded.
class LoopbackServer {
public:
    // Gets the connection and the request's path; writes what it wants.
    using Handler = std::function<void(int fd, const std::string& path, const std::atomic<bool>& stop)>;

    explicit LoopbackServer(std::map<std::string, Handler> routes,
                            std::chrono::milliseconds lifetime = std::chrono::milliseconds(20000))
        : routes_(std::move(routes)), until_(Clock::now() + lifetime) {
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listen_, 8) != 0) {
            ADD_FAILURE() << "cannot listen on 127.0.0.1";
        }
        socklen_t len = sizeof addr;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Run(); });
    }

    ~LoopbackServer() {
        stop_ = true;
        thread_.join();
        ::close(listen_);
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int port() const { return port_; }
    int connections() const { return connections_; }

private:
    bool Over() const { return stop_ || Clock::now() > until_; }

    void Run() {
        while (!Over()) {
            pollfd p{listen_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            ++connections_;
            Serve(fd);
            ::close(fd);
        }
    }

    void Serve(int fd) {
        std::string request;
        const auto give_up = Clock::now() + std::chrono::seconds(2);
        while (request.find("\r\n\r\n") == std::string::npos && !Over() && Clock::now() < give_up) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            char buf[4096];
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return;
            request.append(buf, static_cast<std::size_t>(n));
            // A TLS handshake starts with record type 22: answer in plain HTTP at once.
            if (static_cast<unsigned char>(request[0]) == 0x16) {
                SendAll(fd, "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                return;
            }
        }
        const auto sp1 = request.find(' ');
        const auto sp2 = request.find(' ', sp1 + 1);
        std::string path = sp1 == std::string::npos ? "" : request.substr(sp1 + 1, sp2 - sp1 - 1);
        path = path.substr(0, path.find('?'));  // routes are paths; a query goes to the same handler
        auto it = routes_.find(path);
        if (it == routes_.end()) {
            SendAll(fd, "HTTP/1.1 500 No Route\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            return;
        }
        it->second(fd, path, stop_);
    }

    std::map<std::string, Handler> routes_;
    Clock::time_point until_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::thread thread_;
};

// Answers `response`, after `delayMs` unless the server stops first.
inline LoopbackServer::Handler Reply(std::string response, int delayMs = 0) {
    return [response, delayMs](int fd, const std::string&, const std::atomic<bool>& stop) {
        const auto until = Clock::now() + std::chrono::milliseconds(delayMs);
        while (!stop && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        SendAll(fd, response);
    };
}

// Holds the connection open, answering nothing, until the client leaves (or `seconds`).
inline LoopbackServer::Handler HoldOpen(int seconds) {
    return [seconds](int fd, const std::string&, const std::atomic<bool>& stop) {
        const auto until = Clock::now() + std::chrono::seconds(seconds);
        while (!stop && Clock::now() < until) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0) {
                char buf[256];
                if (::recv(fd, buf, sizeof buf, 0) <= 0) return;  // the client gave up
            }
        }
    };
}

// A complete 200 answer carrying `body`.
inline std::string HttpOk(const std::string& body, const std::string& contentType = "text/plain") {
    return "HTTP/1.1 200 OK\r\nContent-Type: " + contentType +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace testsupport
