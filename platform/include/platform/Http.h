// HTTP GET through libcurl: a timeout, TLS verification on, a size cap.
//
// Blocking: call it from a worker thread or at a loading moment, never in the
// middle of a frame. An HTTP status is an answer, not an error: a 404 comes
// back with error kNone and status 404; ok() is true only for 2xx.
#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

enum class HttpError {
    kNone,        // a response arrived (look at status)
    kInvalidUrl,  // not an http:// or https:// address curl accepts
    kConnect,     // the host was not found or refused the connection
    kTimeout,     // the whole request took longer than timeoutSeconds
    kTls,         // TLS handshake or certificate verification failed
    kProtocol,    // the server's answer was not valid HTTP, or broke off
    kTooLarge,    // the body is longer than maxBodyBytes
    kOther,
};

const char* HttpErrorName(HttpError error);

struct HttpOptions {
    double timeoutSeconds = 10;        // the whole request
    double connectTimeoutSeconds = 5;  // reaching the server
    std::size_t maxBodyBytes = 4 * 1024 * 1024;
    int maxRedirects = 5;  // followed only to http and https
};

struct HttpResult {
    long status = 0;   // HTTP status, 0 when no response arrived
    std::string body;  // empty unless a response arrived within the cap
    HttpError error = HttpError::kNone;
    std::string errorText;  // curl's words, for the log

    bool ok() const { return error == HttpError::kNone && status >= 200 && status < 300; }
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual HttpResult Get(const std::string& url, const HttpOptions& options) = 0;
    HttpResult Get(const std::string& url) { return Get(url, HttpOptions{}); }
};

// The real client. Loopback addresses never go through a proxy.
class CurlHttpClient final : public HttpClient {
public:
    CurlHttpClient();
    using HttpClient::Get;
    HttpResult Get(const std::string& url, const HttpOptions& options) override;
};

// The double: canned answers by exact URL; anything else fails with kConnect.
class ScriptedHttpClient final : public HttpClient {
public:
    using HttpClient::Get;
    HttpResult Get(const std::string& url, const HttpOptions& options) override;
    void SetResponse(const std::string& url, HttpResult result);
    std::vector<std::string> Requests() const;

private:
    mutable std::mutex mu_;
    std::map<std::string, HttpResult> responses_;
    std::vector<std::string> requests_;
};

}  // namespace platform
