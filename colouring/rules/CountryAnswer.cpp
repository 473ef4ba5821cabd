/*
 * Turns the reply to a country lookup into a decision for the caller to carry out. DecideCountry
 * rules out a failed transport, has ParseRoot read the body into text fields, then picks the step
 * from the status. No waiting or storing happens here, and no state is kept between calls.
 */
#include "colouring/rules/CountryAnswer.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace colouring {

namespace {
// A missing or null key gives empty text, a string comes back without its quotes, and a number
// such as 51.5 becomes "51.5".
std::string Text(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}
}  // namespace

std::optional<Root> ParseRoot(const std::string& body) {
    // The false turns exceptions off: malformed JSON gives a discarded value, tested on the next
    // line.
    const auto j = nlohmann::json::parse(body, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    Root r;
    r.businessName = Text(j, "businessName");
    r.businessWebsite = Text(j, "businessWebsite");
    r.city = Text(j, "city");
    r.continent = Text(j, "continent");
    r.country = Text(j, "country");
    r.countryCode = Text(j, "countryCode");
    r.ipName = Text(j, "ipName");
    r.ipType = Text(j, "ipType");
    r.isp = Text(j, "isp");
    r.lat = Text(j, "lat");
    r.lon = Text(j, "lon");
    r.org = Text(j, "org");
    r.query = Text(j, "query");
    r.region = Text(j, "region");
    r.status = Text(j, "status");
    return r;
}

CountryDecision DecideCountry(bool transportFailed, const std::string& body,
                              const std::vector<std::string>& supportedCodes) {
    if (transportFailed) return {CountryStep::Default, "Default"};
    const auto root = ParseRoot(body);
    if (!root) return {CountryStep::Default, "Default"};
    if (root->status == "success") {
        // The match is exact, so "gb" is not found in a list holding "GB". An unknown code still
        // leads to Store, with "Default" as the country.
        const bool known = std::find(supportedCodes.begin(), supportedCodes.end(), root->countryCode) !=
                           supportedCodes.end();
        return {CountryStep::Store, known ? root->countryCode : "Default"};
    }
    if (root->status == "fail") return {CountryStep::Retry, {}};
    // Any other status ends up here, including a missing one, which Text returned as empty.
    return {CountryStep::End, {}};
}

}  // namespace colouring
