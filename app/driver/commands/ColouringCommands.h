// Driver commands over the colouring screen (its loaded picture's regions, colouring one by its
// label, saving) and the app's lifecycle (going to the background and back).
#pragma once
#include "app/driver/Driver.h"
#include "engine/core/Engine.h"

namespace app {
void AddColouringCommands(Driver& driver, eng::Engine& engine);
}
