// The toy template file ("Bubblix Set/Prefabs/" + n, JSON): the outline, the bubbles with their
// group, the bubble radius and the toy's settings (`angle`, `gameMode`, `colors`,
// `isSimpleDimpleSound`, `PosAngle`). Reading checks every field and the toy's soundness, so a
// damaged file is refused with a reason instead of building half a toy.
#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "popit/rules/ToyDesign.h"

namespace popit::rules {

// Readable text: one outline corner row or bubble a line, numbers to 4 decimals.
std::string WriteToyTemplate(const ToyDesign& toy);
std::optional<ToyDesign> ReadToyTemplate(const nlohmann::json& doc, std::string* error = nullptr);

}  // namespace popit::rules
