// The app's scenes by name.
#include "app/Scenes.h"

#include "app/demo/DemoScene.h"
#include "screwsort/TorvixScene.h"
#ifdef APP_WITH_PINSTOOL
#include "pinstool/scene/CreatorScene.h"
#endif

namespace app {

void RegisterScenes(eng::Engine& engine) {
    engine.RegisterScene("Demo", BuildDemoScene);
    engine.RegisterScene(screwsort::kTorvixSceneName, screwsort::BuildTorvixScene);
#ifdef APP_WITH_PINSTOOL
    pinstool::RegisterScenes(engine);
#endif
}

}  // namespace app
