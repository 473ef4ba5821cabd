// Praise: a random praise picture pops in with its spoken word and a sparkle, then pops out.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/media/audio/AudioClip.h"
#include "engine/media/render/ShapeDef.h"
#include "engine/media/ui/Image.h"

namespace frame {

// One praise picture: its badge shape and the word written on it.
struct PraisePicture {
    std::string word;
    eng::ShapeDef badge;
};

class Appreciation : public eng::Component {
public:
    std::vector<PraisePicture> sprites;
    std::vector<eng::AudioClipPtr> AppreciationClip;  // parallel to sprites
    eng::Ref<eng::Image> image;                       // first child; its label shows the word
    eng::Ref<eng::GameObject> particleSystem;         // second child: the sparkle

    void Appreciate();

    int lastIndex() const { return last_; }
    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;

private:
    int last_ = -1;
};

// The standard praise under `canvas`: eight badges with their spoken words, hidden until used.
Appreciation* CreateAppreciation(eng::Engine& e, eng::GameObject* canvas);

}  // namespace frame
