// The country lookup's answer: the geolocation service's JSON object (`Root`) and what the
// lookup does with it. Pure, so the retry rule is tested without a network.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace colouring {

// Every field is text; a number in the answer (lat, lon) is kept as its JSON text.
struct Root {
    std::string businessName, businessWebsite, city, continent, country, countryCode, ipName, ipType, isp,
        lat, lon, org, query, region, status;
};

// nullopt when the body is not one JSON object.
std::optional<Root> ParseRoot(const std::string& body);

enum class CountryStep {
    Store,    // store "userContry" <- country and use it
    Default,  // use "Default" for this run, store nothing
    Retry,    // wait kCountryRetrySeconds of real time and ask again
    End,      // no country from this lookup
};

struct CountryDecision {
    CountryStep step = CountryStep::Default;
    std::string country;  // for Store: the code, or "Default" when it is not supported
};

inline constexpr float kCountryRetrySeconds = 100;

// `transportFailed`: no answer, or an answer with an HTTP error status. A body that is not a
// JSON object counts as a failed answer too, so it falls back instead of stopping the lookup.
CountryDecision DecideCountry(bool transportFailed, const std::string& body,
                              const std::vector<std::string>& supportedCodes);

}  // namespace colouring
