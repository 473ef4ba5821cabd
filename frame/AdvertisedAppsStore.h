// The advertised apps from the setting file assets/ads/advertised_apps.json, read once per
// process; their icons and store links.
#pragma once
#include "engine/media/render/ShapeDef.h"
#include "frame/rules/CrossPromotion.h"

namespace frame {

// The list (empty when the file is missing or unreadable; logged once).
const AdvertisedApps& Advertised();
// Opens the app's store page through the device; false when it was refused or is out of range.
bool OpenStorePage(int appIndex);
// The app's icon: a rounded square in its colour with its white mark, `size` texels.
eng::ShapeDef AppIconShape(const AdvertisedApp& app, float size);
// The mark alone (drawn over the icon), `size` texels.
eng::ShapeDef AppGlyphShape(const AdvertisedApp& app, float size);

}  // namespace frame
