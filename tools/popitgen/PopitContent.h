// Everything the pop-it game ships under "assets/Bubblix Set": the 36 toy templates
// (Prefabs/<n>.json), their menu pictures (Images/<n>.png), 20 stickers (Stickers/<i>.png) and 20
// surface materials (ProjectionShaders/<i>.json with <i>.png). Deterministic, so a test can
// regenerate it in memory and compare it with the committed files byte for byte.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "popit/rules/ToyDesign.h"

namespace popitgen {

struct ContentFile {
    std::string path;  // inside "Bubblix Set", '/' separated
    std::vector<std::uint8_t> bytes;
};

// Toy n as the game reads it back from its template (numbers at the file's precision).
popit::rules::ToyDesign ShippedToy(int n);
std::vector<ContentFile> AllContent();

}  // namespace popitgen
