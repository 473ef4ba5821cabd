// The first level's cheers: the player's first and third screw taps are praised with a spoken
// word and a burst of particle text ("Amazing!", "Wow!").
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/media/audio/AudioSource.h"
#include "engine/media/ui/Text.h"
#include "screwsort/ParticleBurst.h"

namespace screwsort::scene {

// A word that pops in over the board inside a sparkle burst, then pops out.
class ParticleText : public eng::Component {
public:
    eng::Ref<eng::Text> label;        // the word, hidden between bursts
    eng::Ref<ParticleBurst> sparkle;  // the particles around it
    float holdSeconds = 0.7f;

    void Play();
    bool showing() const { return label && label->gameObject().activeSelf(); }
    void Inspect(eng::Inspector& in) const override;
};

class Level1Screw : public eng::Component {
public:
    eng::Ref<ParticleText> amazingParticle, wowParticle;
    eng::Ref<eng::AudioSource> amazing, wow;
    int screwTapCount = 0;

    void OnScrewTap();
    void Inspect(eng::Inspector& in) const override;

protected:
    void Start() override;
};

// The cheers object "Level1Screw" with its two words, under the HUD's "Canvas"; only the
// first level (currLevel 0) gets one.
Level1Screw* CreateLevel1Screw(eng::Engine& e);

}  // namespace screwsort::scene
