// Loads the generated sound clips by file name ("click.wav") from the assets' sounds folder.
#pragma once
#include <string>

#include "engine/media/audio/AudioClip.h"

namespace frame {

// The clip, or null with a logged error when it is missing or unreadable.
eng::AudioClipPtr LoadSound(const std::string& fileName);

}  // namespace frame
