// `Pop`: one bubble of a toy. A press or a finger sliding onto it pushes it through to the other
// face, once per face.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/render/Mesh3D.h"

namespace popit {

class PopitGame;

class Pop : public eng::Component {
public:
    eng::Ref<PopitGame> gameController;
    int side = 1;
    float weight = 0;
    int group = 0;
    eng::Ref<eng::MeshRenderer3D> renderer;
    int presses = 0;  // how often it was pressed (for the dump)

    void BlendAnim();
    void PopAnimation(float amount);
    void OnAnimationComplete();

    bool WantsPointerEvents() const override { return true; }
    void OnPointerDown(const eng::PointerEvent& e) override;
    void OnPointerEnter(const eng::PointerEvent& e) override;
    std::string TypeName() const override { return "Pop"; }
    void Inspect(eng::Inspector& in) const override;

protected:
    void Start() override;

private:
    bool CanPress() const;
};

}  // namespace popit
