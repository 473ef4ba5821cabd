// Writes level templates as the bundle's JSON, laid out for reading and diffing:
// points and small records on one line, everything else indented.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "screwsort/rules/LevelTemplate.h"

namespace screwsort {

nlohmann::ordered_json TemplateToJson(const LevelTemplate& level);

// One JSON object keyed by template name, in the order given; ends with a newline.
std::string WriteBundleText(const std::vector<LevelTemplate>& levels);

// The layout printer on its own (used for any ordered_json value).
std::string PrettyPrintCompact(const nlohmann::ordered_json& value);

}  // namespace screwsort
