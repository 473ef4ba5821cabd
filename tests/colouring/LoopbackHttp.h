// A tiny HTTP server on 127.0.0.1 for the country lookup's tests (nothing leaves the machine):
// one connection at a time, a handler per path, every wait bounded.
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

namespace colouringtest {

using Clock = std::chrono::steady_clock;

// send() may take only part of the data, so the loop continues from the bytes already sent. An
// error ends it silently, and MSG_NOSIGNAL keeps a client that has hung up from killing the test
// process with SIGPIPE.
inline void SendAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

// One worker thread accepts and answers. The routes are filled before it starts and not changed
// afterwards; the stop flag and the connection count are atomic because both threads use them.
class LoopbackServer {
public:
    using Handler = std::function<void(int fd, const std::atomic<bool>& stop)>;

    explicit LoopbackServer(std::map<std::string, Handler> routes) : routes_(std::move(routes)) {
        listen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // The port is still zero here, so the system picks a free one; getsockname() then reads it
        // back for Url().
        if (::bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            ::listen(listen_, 8) != 0)
            ADD_FAILURE() << "cannot listen on 127.0.0.1";
        socklen_t len = sizeof addr;
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Run(); });
    }
    // The thread must have ended before the listening socket is closed, as it polls that
    // descriptor. A handler that ignores the stop flag would delay the join.
    ~LoopbackServer() {
        stop_ = true;
        thread_.join();
        ::close(listen_);
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int connections() const { return connections_; }

private:
    void Run() {
        const auto until = Clock::now() + std::chrono::seconds(20);
        while (!stop_ && Clock::now() < until) {
            pollfd p{listen_, POLLIN, 0};
            // The short poll lets the loop notice the stop flag within about 20 ms when idle.
            if (::poll(&p, 1, 20) <= 0) continue;
            const int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            // Counted on accept, so a connection that never sends a full request counts too.
            ++connections_;
            Serve(fd);
            ::close(fd);
        }
    }
    void Serve(int fd) {
        std::string request;
        const auto giveUp = Clock::now() + std::chrono::seconds(2);
        // Reads up to the blank line that ends the headers; a body is not waited for.
        while (request.find("\r\n\r\n") == std::string::npos && !stop_ && Clock::now() < giveUp) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            char buf[4096];
            const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return;
            request.append(buf, static_cast<std::size_t>(n));
        }
        // "GET /json/?a=1 HTTP/1.1" has spaces at 3 and 14, giving "/json/?a=1" and, without the
        // query, "/json/". Routes match that path exactly.
        const auto sp1 = request.find(' ');
        const auto sp2 = request.find(' ', sp1 + 1);
        std::string path = sp1 == std::string::npos ? "" : request.substr(sp1 + 1, sp2 - sp1 - 1);
        path = path.substr(0, path.find('?'));
        auto it = routes_.find(path);
        if (it == routes_.end()) {
            SendAll(fd, "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            return;
        }
        it->second(fd, stop_);
    }

    std::map<std::string, Handler> routes_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    std::thread thread_;
};

inline std::string HttpOk(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// The response is captured by value because the handler runs later on the server's thread.
// Stopping cuts the delay short, but the response is still sent.
inline LoopbackServer::Handler Reply(std::string response, int delayMs = 0) {
    return [response, delayMs](int fd, const std::atomic<bool>& stop) {
        const auto until = Clock::now() + std::chrono::milliseconds(delayMs);
        while (!stop && Clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        SendAll(fd, response);
    };
}

// Holds the connection open and answers nothing, until the client leaves (or 8 s).
inline void Silent(int fd, const std::atomic<bool>& stop) {
    const auto until = Clock::now() + std::chrono::seconds(8);
    while (!stop && Clock::now() < until) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) > 0) {
            char buf[256];
            // Zero means the client has closed its end; anything it sends before that is read and
            // dropped.
            if (::recv(fd, buf, sizeof buf, 0) <= 0) return;
        }
    }
}

}  // namespace colouringtest
