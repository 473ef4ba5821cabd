// The app's scenes by name.
#include "app/Scenes.h"

#include "app/demo/DemoScene.h"
#ifdef APP_WITH_COLOURING
#include "colouring/ColoringScene.h"
#endif
#ifdef APP_WITH_COLOURING_LIST
#include "colouring/list/CountryLookup.h"
#include "colouring/list/ListManager.h"
#include "colouring/list/ListScene.h"
#endif
#include "frame/PersistentObjects.h"
#include "screwsort/TorvixScene.h"
#ifdef APP_WITH_HOME
#include "home/Home.h"
#include "home/HomeScene.h"
#include "home/MostUsedMethod.h"
#include "home/ShellActions.h"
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
    engine.RegisterScene(home::kHomeSceneName, [](eng::Engine& e) {
        home::BuildHomeScene(e);
#ifdef APP_WITH_COLOURING_LIST
        // The country is looked up while the player is on the home screen, ready for the list.
        colouring::EnsureCountryLookup(e);
#endif
    });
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
#ifdef APP_WITH_COLOURING_LIST
    engine.RegisterScene(colouring::kListSceneName, [](eng::Engine& e) {
        frame::EnsurePersistentObjects(e);
        colouring::BuildListScene(e);
    });
#ifdef APP_WITH_HOME
    colouring::ListHooks::openLikeUsLink = [] {
        if (home::MostUsedMethod* m = home::MostUsedMethod::Instance()) home::OpenLink(m->getlikeUsLink());
    };
#endif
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
