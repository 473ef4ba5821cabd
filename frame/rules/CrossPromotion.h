// The cross-promotion's rules: the advertised apps' setting file, store links, how many list
// cells advertise, and the step of a tapped cell to the next app no other cell shows.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace frame {

struct AdvertisedApp {
    std::string package;  // the store's package identifier
    std::string name;     // display name
    unsigned color = 0x8f7bff;
    std::string glyph;  // the icon's mark: star, circle, hexagon, diamond, heart, ring, triangle, square
};

struct AdvertisedApps {
    std::string storeLink;  // the store's details link, ending in "id="
    std::vector<AdvertisedApp> apps;
};

// Reads the setting file's JSON text. Entries whose package is not a plain identifier (letters,
// digits, '_' and '.') are left out with a note in `errors`, so no entry can change the link.
AdvertisedApps ParseAdvertisedApps(std::string_view jsonText, std::vector<std::string>* errors = nullptr);
bool IsPackageIdentifier(std::string_view package);
// The store page of one app: the details link with the package as the value of "id".
std::string StoreLink(const AdvertisedApps& apps, std::string_view package);

// ((totalImages + totalImages div adsOffset + 1) div adsOffset) + 1; 15 for 102 and 8.
int AdsCellCount(int totalImages, int adsOffset);
// The next app after `current` (wrapping at linkTrack's size) whose flag is clear; `current` itself
// when every other one is taken.
int NextFreeApp(const std::vector<bool>& linkTrack, int current);

}  // namespace frame
