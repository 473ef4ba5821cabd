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
#include "tests/support/LoopbackHttp.h"
#include "TestSupport.h"

using platform::CurlHttpClient;
using platform::HttpError;
using platform::HttpOptions;
using platform_test::LogCapture;

using testsupport::Clock;
using testsupport::HttpOk;
using testsupport::LoopbackServer;
using testsupport::Reply;

namespace {

// Checks CurlHttpClient against canned and deliberately broken answers from a local server, and
// ScriptedHttpClient without a network. The fixture's server table maps paths to replies; a test
// fetches one through Url and looks at error, status, body and errorText. An HTTP status such as
// 404 counts as an answer with error kNone, while failures of transport, protocol, size or address
// are told by error. Stall is the handler behind /stall, used for the timeout.
const LoopbackServer::Handler Stall = testsupport::HoldOpen(3);

std::string Ok(const std::string& body) { return HttpOk(body); }

// Chunk sizes are written in hex: Chunked(50, 2000) repeats "7d0" and 2000 bytes fifty times,
// 100000 in total, then ends with the zero chunk. A chunkSize of 0 would end the body at the first
// chunk.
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
    // GoogleTest builds the fixture anew for each test, so each has its own server. The replies
    // spell out their lengths: /missing declares its exact 9 bytes, while /cut declares 1000 and
    // sends 13.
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
    // Bytes that are no status line, a status code that is not a number, no bytes at all, and a
    // body shorter than declared.
    for (const char* path : {"/garbage", "/bad-status", "/nothing", "/cut"}) {
        const auto r = client_.Get(server_.Url(path));
        EXPECT_EQ(r.error, HttpError::kProtocol)
            << path << ": " << platform::HttpErrorName(r.error) << " " << r.errorText;
        EXPECT_FALSE(r.errorText.empty());
        // Holds for /cut too, whose status line did say 200: a failed answer keeps no status.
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
    // The lower bound shows that the client waited for its 0.3 s limit and did not fail early; 50
    // ms are left for timer slack.
    EXPECT_GE(took, std::chrono::milliseconds(250));
}

TEST_F(PlatformHttp, BodyOverTheCapIsRefused) {
    HttpOptions o;
    // The cap is inclusive: the 1000 bytes of /exact pass, the 100000 of the other two do not.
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
    // With default options the same 100000 bytes fit, so the refusal above came from the cap and
    // not from the chunked form.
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
    // The TCP connection succeeds, so the failure falls in the handshake and must not be told as
    // kConnect.
    const auto r = client_.Get("https://127.0.0.1:" + std::to_string(server_.port()) + "/ok");
    EXPECT_EQ(r.error, HttpError::kTls) << platform::HttpErrorName(r.error) << " " << r.errorText;
}

TEST_F(PlatformHttp, ClosedPortIsAConnectError) {
    int port = 0;
    {
        // Take a free port, then let it go: nobody listens there.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        // The port stays 0 from the initializer, which makes bind pick a free one; getsockname
        // then tells which.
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
    // The bracket opens an IPv6 address that is never closed: the scheme is fine, but the host
    // cannot be parsed.
    EXPECT_EQ(client_.Get("http://[bad").error, HttpError::kInvalidUrl);
}

TEST(PlatformHttpScripted, CannedAnswersAndCap) {
    platform::ScriptedHttpClient http;
    platform::HttpResult ok;
    ok.status = 200;
    ok.body = "orders";
    http.SetResponse("https://example.com/orders.json", ok);
    EXPECT_TRUE(http.Get("https://example.com/orders.json").ok());
    // An address without a set response answers like a server that cannot be reached.
    EXPECT_EQ(http.Get("https://example.com/other").error, HttpError::kConnect);
    HttpOptions small;
    small.maxBodyBytes = 3;
    EXPECT_EQ(http.Get("https://example.com/orders.json", small).error, HttpError::kTooLarge);
    // The count takes in the unknown address and the answer over the cap.
    EXPECT_EQ(http.Requests().size(), 3u);
}
