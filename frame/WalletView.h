// Builds the coins wallet: a coin counter at the top right of the screen and its coin burst.
#pragma once
#include "engine/core/Engine.h"
#include "frame/CoinsManager.h"

namespace frame {

// A root object with its own canvas (the wallet keeps it across scene loads). A second call
// while a wallet lives builds a copy that removes itself, leaving the first.
CoinsWrapper::CoinsManager* CreateCoinsWallet(eng::Engine& e);

// Shows or hides the wallet (if one lives); it stays so across scene loads until changed.
void ShowCoinsWallet(eng::Engine& e, bool shown);

}  // namespace frame
