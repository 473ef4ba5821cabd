// HTTP error names and the canned double, shared by every build.
#include <mutex>

#include "platform/Http.h"

namespace platform {

// Names HTTP errors for logs and answers requests from a table of prepared results instead of the
// network. SetResponse fills the table, Get looks up the exact url and notes each request, and
// Requests returns that list. One mutex guards both the table and the list.
const char* HttpErrorName(HttpError error) {
    switch (error) {
        case HttpError::kNone:
            return "none";
        case HttpError::kInvalidUrl:
            return "invalid url";
        case HttpError::kConnect:
            return "connect";
        case HttpError::kTimeout:
            return "timeout";
        case HttpError::kTls:
            return "tls";
        case HttpError::kProtocol:
            return "protocol";
        case HttpError::kTooLarge:
            return "too large";
        case HttpError::kOther:
            return "other";
    }
    return "other";
}

HttpResult ScriptedHttpClient::Get(const std::string& url, const HttpOptions& options) {
    std::lock_guard<std::mutex> lock(mu_);
    // Noted before the lookup, so requests without a prepared answer are listed too.
    requests_.push_back(url);
    auto it = responses_.find(url);
    if (it == responses_.end()) {
        HttpResult r;
        r.error = HttpError::kConnect;
        r.errorText = "no scripted response for " + url;
        return r;
    }
    // A copy, so that applying the cap below leaves the stored answer whole for a later call with
    // a larger limit.
    HttpResult r = it->second;
    if (r.error == HttpError::kNone && r.body.size() > options.maxBodyBytes) {
        r = HttpResult{};
        r.error = HttpError::kTooLarge;
        r.errorText = "the body is larger than " + std::to_string(options.maxBodyBytes) + " bytes";
    }
    return r;
}

void ScriptedHttpClient::SetResponse(const std::string& url, HttpResult result) {
    std::lock_guard<std::mutex> lock(mu_);
    // A second answer for the same url replaces the first.
    responses_[url] = std::move(result);
}

std::vector<std::string> ScriptedHttpClient::Requests() const {
    std::lock_guard<std::mutex> lock(mu_);
    return requests_;
}

}  // namespace platform
