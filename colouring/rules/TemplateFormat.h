// Reading and writing picture templates ("Prefabs/" + number), a JSON format of our own described
// in TEMPLATE_FORMAT.md. Reading checks every index and count, so a damaged file is refused with a
// message instead of being half loaded.
#pragma once
#include <optional>
#include <string>

#include "colouring/rules/PictureTemplate.h"

namespace colouring {

inline constexpr int kTemplateFormatVersion = 1;

std::string WriteTemplate(const PictureTemplate& tpl);
std::optional<PictureTemplate> ReadTemplate(const std::string& text, std::string* error = nullptr);

}  // namespace colouring
