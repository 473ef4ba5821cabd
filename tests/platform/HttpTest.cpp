// HTTP client against a tiny server thread on 127.0.0.1 (nothing leaves the machine).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <thread>

#include <gtest/gtest.h>

#include "platform/Http.h"
#include "TestSupport.h"

using platform::CurlHttpClient;
using platform::HttpError;
using platform::HttpOptions;
using platform_test::LogCapture;

namespace {

using Clock = std::chrono::steady_clock;

void SendAll(int fd, const std::string& data) {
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
                            std::chrono::milliseconds lifetime = std::chrono::milliseconds(8000))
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
        const std::string path = sp1 == std::string::npos ? "" : request.substr(sp1 + 1, sp2 - sp1 - 1);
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

LoopbackServer::Handler Reply(std::string response) {
    return [response](int fd, const std::string&, const std::atomic<bool>&) { SendAll(fd, response); };
}

// Holds the connection open, answering nothing, until the client leaves (or 3 s).
void Stall(int fd, const std::string&, const std::atomic<bool>& stop) {
    const auto until = Clock::now() + std::chrono::seconds(3);
    while (!stop && Clock::now() < until) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) > 0) {
            char buf[256];
            if (::recv(fd, buf, sizeof buf, 0) <= 0) return;  // the client gave up
        }
    }
}

std::string Ok(const std::string& body) {
    return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

std::string Chunked(std::size_t chunks, std::size_t chunkSize) {
    std::string out = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
    char hex[16];
    std::snprintf(hex, sizeof hex, "%zx", chunkSize);
    for (std::size_t i = 0; i < chunks; ++i)
        out += std::string(hex) + "\r\n" + std::string(chunkSize, 'c') + "\r\n";
    return out + "0\r\n\r\n";
}

}  // namespace

class PlatformHttp : public ::testing::Test {
protected:
    LogCapture log_;
    CurlHttpClient client_;
    LoopbackServer server_{{
        {"/ok", Reply(Ok("hello, torvix"))},
        {"/missing",
         Reply("HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found")},
        {"/garbage", Reply("this is not http at all\r\n\r\n")},
        {"/bad-status", Reply("HTTP/1.1 abc\r\n\r\n")},
        {"/nothing", Reply("")},
        {"/cut", Reply("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\nonly a little")},
        {"/stall", Stall},
        {"/big", Reply(Ok(std::string(100000, 'b')))},
        {"/big-chunked", Reply(Chunked(50, 2000))},
        {"/exact", Reply(Ok(std::string(1000, 'e')))},
        {"/redirect",
         Reply("HTTP/1.1 302 Found\r\nLocation: /ok\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")},
        {"/redirect-file",
         Reply("HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n")},
    }};
};

TEST_F(PlatformHttp, OkAnswerBringsStatusAndBody) {
    const auto r = client_.Get(server_.Url("/ok"));
    EXPECT_EQ(r.error, HttpError::kNone) << r.errorText;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "hello, torvix");
    EXPECT_TRUE(r.ok());
}

TEST_F(PlatformHttp, NotFoundIsAnAnswerNotAnError) {
    const auto r = client_.Get(server_.Url("/missing"));
    EXPECT_EQ(r.error, HttpError::kNone) << r.errorText;
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.body, "not found");
    EXPECT_FALSE(r.ok());
}

TEST_F(PlatformHttp, MalformedAnswersAreProtocolErrors) {
    for (const char* path : {"/garbage", "/bad-status", "/nothing", "/cut"}) {
        const auto r = client_.Get(server_.Url(path));
        EXPECT_EQ(r.error, HttpError::kProtocol)
            << path << ": " << platform::HttpErrorName(r.error) << " " << r.errorText;
        EXPECT_FALSE(r.errorText.empty());
        EXPECT_EQ(r.status, 0);
        EXPECT_FALSE(r.ok());
    }
}

TEST_F(PlatformHttp, SilentServerTimesOutByItself) {
    HttpOptions o;
    o.timeoutSeconds = 0.3;
    const auto start = Clock::now();
    const auto r = client_.Get(server_.Url("/stall"), o);
    const auto took = Clock::now() - start;
    EXPECT_EQ(r.error, HttpError::kTimeout) << r.errorText;
    EXPECT_LT(took, std::chrono::milliseconds(2000));
    EXPECT_GE(took, std::chrono::milliseconds(250));
}

TEST_F(PlatformHttp, BodyOverTheCapIsRefused) {
    HttpOptions o;
    o.maxBodyBytes = 1000;
    const auto declared = client_.Get(server_.Url("/big"), o);  // Content-Length says too much
    EXPECT_EQ(declared.error, HttpError::kTooLarge) << declared.errorText;
    EXPECT_TRUE(declared.body.empty());
    const auto streamed = client_.Get(server_.Url("/big-chunked"), o);  // no length: cut while reading
    EXPECT_EQ(streamed.error, HttpError::kTooLarge) << streamed.errorText;
    EXPECT_TRUE(streamed.body.empty());
    const auto exact = client_.Get(server_.Url("/exact"), o);
    EXPECT_TRUE(exact.ok()) << exact.errorText;
    EXPECT_EQ(exact.body.size(), 1000u);
    const auto fits = client_.Get(server_.Url("/big-chunked"));
    EXPECT_TRUE(fits.ok()) << fits.errorText;
    EXPECT_EQ(fits.body.size(), 100000u);
}

TEST_F(PlatformHttp, RedirectsAreFollowedOnlyToTheWeb) {
    const auto r = client_.Get(server_.Url("/redirect"));
    EXPECT_TRUE(r.ok()) << r.errorText;
    EXPECT_EQ(r.body, "hello, torvix");
    const auto file = client_.Get(server_.Url("/redirect-file"));
    EXPECT_NE(file.error, HttpError::kNone);
    EXPECT_EQ(file.body.find("root:"), std::string::npos);
}

TEST_F(PlatformHttp, TlsHandshakeWithAPlainServerIsATlsError) {
    const auto r = client_.Get("https://127.0.0.1:" + std::to_string(server_.port()) + "/ok");
    EXPECT_EQ(r.error, HttpError::kTls) << platform::HttpErrorName(r.error) << " " << r.errorText;
}

TEST_F(PlatformHttp, ClosedPortIsAConnectError) {
    int port = 0;
    {
        // Take a free port, then let it go: nobody listens there.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        port = ntohs(addr.sin_port);
        ::close(fd);
    }
    const auto r = client_.Get("http://127.0.0.1:" + std::to_string(port) + "/");
    EXPECT_EQ(r.error, HttpError::kConnect) << r.errorText;
}

TEST_F(PlatformHttp, OnlyWebAddressesAreFetched) {
    for (const char* url :
         {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/", "not a url", ""}) {
        const auto r = client_.Get(url);
        EXPECT_EQ(r.error, HttpError::kInvalidUrl) << url;
    }
    EXPECT_EQ(client_.Get("http://[bad").error, HttpError::kInvalidUrl);
}

TEST(PlatformHttpScripted, CannedAnswersAndCap) {
    platform::ScriptedHttpClient http;
    platform::HttpResult ok;
    ok.status = 200;
    ok.body = "orders";
    http.SetResponse("https://example.com/orders.json", ok);
    EXPECT_TRUE(http.Get("https://example.com/orders.json").ok());
    EXPECT_EQ(http.Get("https://example.com/other").error, HttpError::kConnect);
    HttpOptions small;
    small.maxBodyBytes = 3;
    EXPECT_EQ(http.Get("https://example.com/orders.json", small).error, HttpError::kTooLarge);
    EXPECT_EQ(http.Requests().size(), 3u);
}
