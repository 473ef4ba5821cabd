// The store and social links the app opens, chosen by the build's store and the apps installed.
// The templates are settings (fields of MostUsedMethod with these defaults).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace home {

inline constexpr const char* kFacebookPackage = "com.facebook.katana";
inline constexpr const char* kAmazonStorePackage = "com.amazon.venezia";

struct LinkTemplates {
    std::string packageId = "com.torvixpuzzles.app";  // this app on the stores
    std::string amazonRateUsLink = "amzn://apps/android?p=";
    std::string amazonRateUsLinkHttp = "https://www.amazon.com/gp/mas/dl/android?p=";
    std::string playRateUsLinkHttp = "https://play.google.com/store/apps/details?id=";
    std::string fb = "fb://page/TorvixPuzzles";
    std::string facebook = "https://www.facebook.com/TorvixPuzzles";
};

// Amazon builds: the store app's link when it is installed, else its web page; Play builds:
// always the web page. Each followed by the package identifier.
std::string RateUsLink(const LinkTemplates& t, bool isAmazon, bool amazonStoreInstalled);
// The social app's deep link when it is installed, else the web page.
std::string LikeUsLink(const LinkTemplates& t, bool facebookInstalled);
// True when an installed package has exactly this name.
bool HasPackage(const std::vector<std::string>& installed, std::string_view name);

}  // namespace home
