// The promotional "video" of an advertised app: a short animated card drawn by the engine (its
// icon bouncing in over a field of its marks in its colour, a pulsing call to play), looping.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/media/ui/Image.h"

namespace frame {

class PromoClip : public eng::Component {
public:
    eng::Ref<eng::Image> background;
    eng::Ref<eng::GameObject> icon, cta;
    std::vector<eng::Ref<eng::GameObject>> marks;
    float loopSeconds = 4;  // one pass of the clip

    // Starts the clip of the app (an index into the advertised apps) from its beginning.
    void Play(int appIndex);
    int clip() const { return clip_; }
    bool isPlaying() const { return clip_ >= 0; }
    double time() const { return t_; }

    void Inspect(eng::Inspector& in) const override;

protected:
    void Update() override;

private:
    int clip_ = -1;
    double t_ = 0;
};

}  // namespace frame
