// The app's scenes by name.
#include "app/Scenes.h"

#include "app/demo/DemoScene.h"

namespace app {

void RegisterScenes(eng::Engine& engine) { engine.RegisterScene("Demo", BuildDemoScene); }

}  // namespace app
