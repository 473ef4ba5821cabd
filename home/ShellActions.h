// Small actions the home screen and the settings panel share: the click sound, a scene change
// that tells the player when a mode is not there yet, opening a link and sharing a picture.
#pragma once

#include <memory>
#include <string>

#include "engine/media/render/Sprite.h"

namespace home {

inline constexpr const char* kComingSoon = "Coming soon";
inline constexpr const char* kProductName = "Torvix Puzzles";

// The shell's click (silent while music is off, as every shell sound).
void PlayClick();
// ChangeScene(scene, right, 0) when the app has that scene, else the toast "Coming soon".
void OpenScene(const std::string& scene, bool right);
// Hands the address to the device; false when it refused it (logged).
bool OpenLink(const std::string& address);
// Shares the picture as "screenshot.png" with the app's share text and its store page.
bool SharePicture(const std::shared_ptr<eng::Sprite>& picture);

}  // namespace home
