// Phones have no libcurl: the desktop client exists so shared code links, and answers that it
// cannot fetch. The phone's services use AndroidHttpClient instead.
#include "platform/Http.h"

namespace platform {

CurlHttpClient::CurlHttpClient() = default;

HttpResult CurlHttpClient::Get(const std::string&, const HttpOptions&) {
    HttpResult r;
    r.error = HttpError::kOther;
    r.errorText = "curl is not part of this build";
    return r;
}

}  // namespace platform
