// A PNG picture of a level for eyeballing layouts (dev aid; the game draws its own).
#pragma once

#include <string>
#include <vector>

#include "screwsort/rules/LevelTemplate.h"

namespace levelgen {

bool WritePreviewPng(const screwsort::LevelTemplate& level, const std::string& path);
// All levels on one contact sheet, five to a row.
bool WritePreviewSheet(const std::vector<screwsort::LevelTemplate>& levels, const std::string& path);

}  // namespace levelgen
