// HTTP GET over libcurl (phones, without curl, fetch through Java: src/android).
#include <curl/curl.h>

#include <cmath>
#include <mutex>

#include "platform/Http.h"
#include "platform/Log.h"

namespace platform {

namespace {

// Fetches a web address into memory with libcurl, under limits on time, redirects and body size.
// Get checks the scheme, sets up a handle of its own for the call and runs it; curl hands the body
// piece by piece to OnData, which appends to the result through a Sink. Sink holds a pointer to
// the body in Get's result, so it is valid only during that call. Afterwards the overflow flag and
// Classify turn curl's outcome into an HttpError. The constructor must have run first, since it
// sets up curl for the process.
struct Sink {
    std::string* body;
    std::size_t cap;
    bool overflow = false;
};

std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<Sink*>(user);
    const std::size_t n = size * count;
    // A body of exactly cap bytes is accepted. The flag tells this stop apart from other write
    // errors, which curl reports with the same code.
    if (sink->body->size() + n > sink->cap) {
        sink->overflow = true;
        return 0;  // makes curl stop with CURLE_WRITE_ERROR
    }
    sink->body->append(data, n);
    return n;
}

HttpError Classify(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return HttpError::kNone;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:  // before a request; after one, see Get
            return HttpError::kInvalidUrl;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
            return HttpError::kConnect;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::kTimeout;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
        case CURLE_SSL_ENGINE_NOTFOUND:
        case CURLE_SSL_ENGINE_SETFAILED:
        case CURLE_SSL_ENGINE_INITFAILED:
        case CURLE_SSL_CRL_BADFILE:
        case CURLE_SSL_SHUTDOWN_FAILED:
        case CURLE_USE_SSL_FAILED:
            return HttpError::kTls;
        // curl reports this when the size exceeds CURLOPT_MAXFILESIZE_LARGE, possibly before any
        // body arrives.
        case CURLE_FILESIZE_EXCEEDED:
            return HttpError::kTooLarge;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_SEND_ERROR:
        case CURLE_HTTP2:
        case CURLE_HTTP2_STREAM:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_TOO_MANY_REDIRECTS:
        case CURLE_HTTP3:
            return HttpError::kProtocol;
        default:
            return HttpError::kOther;
    }
}

bool IsWebAddress(const std::string& url) {
    auto starts = [&](const char* prefix) {
        const std::size_t n = std::char_traits<char>::length(prefix);
        if (url.size() < n) return false;
        for (std::size_t i = 0; i < n; ++i) {
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        }
        return true;
    };
    return starts("http://") || starts("https://");
}

long Millis(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0) return 1;
    return static_cast<long>(std::ceil(seconds * 1000.0));
}

}  // namespace

CurlHttpClient::CurlHttpClient() {
    static std::once_flag once;
    // Runs once per process, even if clients are built on several threads. A failure is logged but
    // not tried again, because the lambda returns normally.
    std::call_once(once, [] {
        const CURLcode rc = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (rc != CURLE_OK) LogError(std::string("http: curl_global_init failed: ") + curl_easy_strerror(rc));
    });
}

HttpResult CurlHttpClient::Get(const std::string& url, const HttpOptions& options) {
    HttpResult result;
    if (!IsWebAddress(url)) {
        result.error = HttpError::kInvalidUrl;
        result.errorText = "only http:// and https:// addresses are fetched";
        return result;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = HttpError::kOther;
        result.errorText = "curl_easy_init failed";
        return result;
    }
    // Must outlive the handle, which writes to it. Starting empty shows later whether curl gave a
    // message.
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    Sink sink{&result.body, options.maxBodyBytes};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    // Keeps curl from using signals for timeouts, which is unsuitable in a program with threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // IsWebAddress saw only the first address; this holds redirects to the same two schemes.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // With redirects off, a 3xx answer comes back as an ordinary result with its status.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, options.maxRedirects > 0 ? 1L : 0L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, static_cast<long>(options.maxRedirects));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, Millis(options.timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, Millis(options.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Loopback addresses are reached directly even when the environment names a proxy.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");  // the cap applies to the decoded body
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "TorvixPuzzles/1");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);

    const CURLcode rc = curl_easy_perform(curl);
    long status = 0;
    // Has to come before the cleanup, which frees the handle.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    // Success means that an answer arrived: a 404 also lands here, with its status and body, so
    // callers must check status.
    if (rc == CURLE_OK) {
        result.status = status;
        return result;
    }
    // The flag goes first, since Classify would turn the write error caused by OnData into kOther.
    result.error = sink.overflow ? HttpError::kTooLarge : Classify(rc);
    // After the request went out, "unsupported protocol" means the answer was
    // not HTTP (curl refuses HTTP/0.9): a protocol error, not a bad address.
    if (rc == CURLE_UNSUPPORTED_PROTOCOL) result.error = HttpError::kProtocol;
    result.errorText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc);
    if (result.error == HttpError::kTooLarge) {
        result.errorText = "the body is larger than " + std::to_string(options.maxBodyBytes) + " bytes";
    }
    result.status = 0;
    // Drops what OnData had already appended, so a failed result never carries a partial body.
    result.body.clear();
    LogInfo(std::string("http: GET failed (") + HttpErrorName(result.error) + "): " + result.errorText);
    return result;
}

}  // namespace platform
