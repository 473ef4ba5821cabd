// Driver commands over the app frame: the toast a player is reading.
#pragma once
#include "app/driver/Driver.h"

namespace app {
void AddFrameCommands(Driver& driver);
}
