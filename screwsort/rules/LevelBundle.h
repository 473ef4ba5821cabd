// Loads the level bundle "torvixlevels": one JSON object keyed by template name ("1".."20").
// Outside data: every failure becomes an error string; nothing throws past these calls.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "frame/rules/Outcome.h"
#include "screwsort/rules/LevelTemplate.h"

namespace screwsort {

inline constexpr std::string_view kLevelBundleFileName = "torvixlevels";

// ok() exactly when level is set.
struct TemplateLoad : frame::Outcome {
    std::optional<LevelTemplate> level;
    static TemplateLoad Loaded(LevelTemplate level);
    static TemplateLoad Failed(std::string why);
};

class LevelBundle;

// ok() exactly when bundle is set.
struct BundleOpen : frame::Outcome {
    std::shared_ptr<const LevelBundle> bundle;
    static BundleOpen Failed(std::string why);
};

class LevelBundle {
public:
    static BundleOpen OpenFile(const std::string& path);
    static BundleOpen FromText(std::string_view text);

    std::vector<std::string> Names() const;  // in the file's key order (sorted by the parser)
    bool Contains(std::string_view name) const;
    // Parses and validates one template; an error names the template and the faulty field.
    TemplateLoad Load(std::string_view name) const;

    explicit LevelBundle(std::shared_ptr<const nlohmann::json> root);

private:
    std::shared_ptr<const nlohmann::json> root_;
};

// Parses one template object (already extracted from a bundle) and validates it.
TemplateLoad ParseTemplate(const nlohmann::json& value, std::string_view name);

// Deepest nesting of arrays and objects in a JSON text (strings skipped); checked before
// parsing so hostile input cannot recurse the parser deep.
int JsonNestingDepth(std::string_view text);

inline constexpr int kMaxBundleNesting = 16;
inline constexpr std::size_t kMaxBundleBytes = 16u << 20;

}  // namespace screwsort
