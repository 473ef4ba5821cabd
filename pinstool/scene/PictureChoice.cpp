// One pending picture number, tied to the engine that asked for it so another run never sees it.
#include "pinstool/scene/PictureChoice.h"

namespace pinstool {

namespace {
struct Pending {
    const eng::Engine* engine = nullptr;
    int imageNumber = kFirstPicture;
};
Pending& pending() {
    static Pending p;
    return p;
}
}  // namespace

void ReloadCreatorOn(eng::Engine& engine, int imageNumber) {
    pending() = {&engine, imageNumber};
    engine.LoadScene(kCreatorSceneName);
}

int TakeCreatorPicture(const eng::Engine& engine) {
    Pending p = pending();
    pending() = {};
    return p.engine == &engine ? p.imageNumber : kFirstPicture;
}

}  // namespace pinstool
