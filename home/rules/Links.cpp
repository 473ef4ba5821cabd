// Link choice for rate and like.
#include "home/rules/Links.h"

namespace home {

// Pure choices between link templates, with the store and the installed apps passed in as flags;
// the package identifier is appended to rate links only, as the social addresses are already
// complete.
std::string RateUsLink(const LinkTemplates& t, bool isAmazon, bool amazonStoreInstalled) {
    const std::string& prefix = isAmazon
                                    ? (amazonStoreInstalled ? t.amazonRateUsLink : t.amazonRateUsLinkHttp)
                                    : t.playRateUsLinkHttp;
    return prefix + t.packageId;
}

std::string LikeUsLink(const LinkTemplates& t, bool facebookInstalled) {
    return facebookInstalled ? t.fb : t.facebook;
}

bool HasPackage(const std::vector<std::string>& installed, std::string_view name) {
    for (const std::string& p : installed)
        if (p == name) return true;
    return false;
}

}  // namespace home
