// The app's scenes by name.
#include "app/Scenes.h"

#include "app/demo/DemoScene.h"
#ifdef APP_WITH_COLOURING
#include "colouring/ColoringScene.h"
#endif
#include "frame/PersistentObjects.h"
#include "screwsort/TorvixScene.h"
#ifdef APP_WITH_HOME
#include "home/Home.h"
#include "home/HomeScene.h"
#include "home/TorvixShell.h"
#endif
#ifdef APP_WITH_PINSTOOL
#include "pinstool/scene/CreatorScene.h"
#endif
#ifdef APP_WITH_NUTSORT
#include "nutsort/SpindarScene.h"
#endif
#ifdef APP_WITH_POPIT
#include "popit/BubblixScene.h"
#endif

namespace app {

void RegisterScenes(eng::Engine& engine) {
    engine.RegisterScene("Demo", BuildDemoScene);
#ifdef APP_WITH_HOME
    // The app opens here; its first visit brings up the shell's persistent objects.
    engine.RegisterScene(home::kHomeSceneName, home::BuildHomeScene);
#endif
    // A run that opens on the puzzle (--scene Torvix) brings them up there instead; later calls
    // do nothing.
    engine.RegisterScene(screwsort::kTorvixSceneName, [](eng::Engine& e) {
        frame::EnsurePersistentObjects(e);
        screwsort::BuildTorvixScene(e);
#ifdef APP_WITH_HOME
        home::AddTorvixShellButtons(e);
#endif
    });
#ifdef APP_WITH_COLOURING
    engine.RegisterScene(colouring::kColoringSceneName, [](eng::Engine& e) {
        frame::EnsurePersistentObjects(e);
        colouring::BuildColoringScene(e);
    });
#endif
#ifdef APP_WITH_NUTSORT
    engine.RegisterScene(nutsort::kSpindarSceneName, [](eng::Engine& e) {
        frame::EnsurePersistentObjects(e);
        nutsort::BuildSpindarScene(e);
    });
#endif
#ifdef APP_WITH_POPIT
    engine.RegisterScene(popit::kBubblixSceneName, [](eng::Engine& e) {
        frame::EnsurePersistentObjects(e);
        popit::BuildBubblixScene(e);
    });
#endif
#ifdef APP_WITH_PINSTOOL
    pinstool::RegisterScenes(engine);
#endif
}

}  // namespace app
