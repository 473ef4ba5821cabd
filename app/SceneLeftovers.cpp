#include "app/SceneLeftovers.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cstdint>
#include <memory>

#include "engine/media/render/Mesh3D.h"
#include "engine/media/render/RenderSystem.h"
#include "engine/media/render/ShapeDef.h"

namespace app {
namespace {

// Hands the heap's free pages back to the system (glibc keeps them otherwise).
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

class LeftoverRelease : public eng::EngineSystem {
public:
    explicit LeftoverRelease(eng::Engine& engine) : engine_(engine) {}
    // Shapes asked for from here on are the new scene's (its builder runs after the unload).
    void BeforeSceneUnload() override { mark_ = eng::ShapeCache::UseMark(); }
    void AfterSceneLoad() override { pending_ = true; }
    // The load's frame has run the new scene's starts and drawn it once.
    void EndFrame() override {
        if (!pending_) return;
        pending_ = false;
        eng::ShapeCache::DropUnusedSince(mark_);
        if (auto* render = engine_.GetSystem<eng::RenderSystem>()) render->renderer().ReleaseSpareCapacity();
        eng::MeshRenderer3D::ReleaseScratch();
        ReturnFreedMemory();
    }

private:
    eng::Engine& engine_;
    uint64_t mark_ = 0;
    bool pending_ = false;
};

}  // namespace

void InstallSceneLeftoverRelease(eng::Engine& engine) {
    engine.AddSystem(std::make_unique<LeftoverRelease>(engine));
}

}  // namespace app
