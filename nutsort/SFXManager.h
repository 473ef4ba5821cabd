// The nut puzzle's sound player: one source per kind of sound, heard only while the app's sound
// switch is on.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/media/audio/AudioSource.h"

namespace nutsort {

enum class SoundTypeSpindar {
    Completion = 0,
    FailedLevels = 1,
    NewOpenPanel = 2,
    OpenNutBold = 3,
    ClosedNutBold = 4,
    TouchOtherArea = 5,
    completionClap = 6,
    Star = 7,
    SingleCoin = 8,  // no source: nothing plays
    // The boosters' own sounds.
    Hint = 9,
    Swap = 10,
    AutoSolve = 11,
};

class SFXManager : public eng::Component {
public:
    static SFXManager* instance() { return _instance.Get(); }
    static eng::Ref<SFXManager> _instance;

    eng::Ref<eng::AudioSource> _completion, _FailedLevels, _NewOpenPanel, _OpenNutBold, _ClosedNutBold,
        _TouchOtherArea, _completionClap, _Star, _Hint, _Swap, _AutoSolve;

    void Play(SoundTypeSpindar type);
    void Stop(SoundTypeSpindar type);
    // How often each kind has been played in this scene (for the dump).
    std::vector<int> played = std::vector<int>(12, 0);

    void Inspect(eng::Inspector& in) const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::AudioSource* SourceOf(SoundTypeSpindar type) const;
};

// Plays `type` when the scene has a sound player.
void PlaySound(SoundTypeSpindar type);

SFXManager* CreateSFXManager(eng::Engine& e);

}  // namespace nutsort
