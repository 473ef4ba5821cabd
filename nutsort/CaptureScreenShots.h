// A development tool for the nut scene: photographs every level in turn (level 0 first), one
// PNG a level, reloading the scene between shots without end. Reached only from the app's
// command line (--capture-nut-levels PREFIX), never from the game's own screens.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace nutsort {

class captureScreenShots : public eng::Component {
public:
    std::string prePath;  // the file path prefix: prePath + level + ".png"
    static inline bool isFirstTime = true;

protected:
    void Start() override;

private:
    eng::Routine Cycle();
};

// Turns the tool on for this process: every "Spindar" scene built from now on carries it.
void EnableLevelCapture(const std::string& prefix);
// The prefix given, or empty while the tool is off.
const std::string& LevelCapturePrefix();

}  // namespace nutsort
